// What the three list pages of the side panel have in common.
#pragma once

#include "runtime/array.h"
#include "services/form.h"
#include "services/settings_sheet.h"

#include <ranges>

namespace zelvano {

/// Twelve rows of a value and an info text. The stem "url" names the boxes url1 and urlInfo1
/// and the cells rng_url1 and rng_urlInfo1.
struct Eintragsliste {
    Page page;
    std::wstring_view stem;
    Variant KalenderForm::*lastEntered;

    Control valueBox(const KalenderForm& form, int row) const;
    Control infoBox(const KalenderForm& form, int row) const;
    Range valueCell(const Worksheet& sheet, int row) const;
    Range infoCell(const Worksheet& sheet, int row) const;

    /// Copies the cells into the boxes.
    void load(KalenderForm& form) const;
    /// False, and the user is told why, unless that form has loaded the list.
    bool mayStore(const KalenderForm& form) const;
    /// The end of a save: `store` rewrites the cells, and the settings file follows. Should `store` fail,
    /// the cells get their rows back and the user is told.
    void commit(const KalenderForm& form, void (&store)(const KalenderForm&)) const;
    void storeRow(const Worksheet& sheet, int row, std::wstring_view value, std::wstring_view info) const;
    void clearRow(const Worksheet& sheet, int row) const;
};

inline constexpr auto listRows = std::views::iota(1, Block::rows + 1);

inline constexpr Eintragsliste dateList{Page::dates, L"dat", &KalenderForm::m_FeldDatum};
inline constexpr Eintragsliste addressList{Page::addresses, L"url", &KalenderForm::m_FeldUrl};
inline constexpr Eintragsliste fileList{Page::files, L"file", &KalenderForm::m_FeldDatei};

inline constexpr const wchar_t* questionTitle = L"ZVN";

/// Says what is wrong, asks the user to correct it, and puts the focus into `box`.
void refuse(const std::wstring& complaint, const Control& box);

using ListSort = void(const vex::Array& values, const vex::Array& infos);

/// A list on its way from the boxes back into them. Until then nothing that the user sees changes.
class Draft {
public:
    Draft();

    void set(int row, std::wstring_view value, std::wstring_view info);
    /// Sets the row, unless an earlier one has the same value: then `question` is asked, and on Yes
    /// the info joins that row's. False when the user said No or no cell could hold both, which ends the save.
    bool setOrMerge(int row, const std::wstring& value, const std::wstring& info, const Control& infoBox,
                    const std::wstring& question);

    void sort(ListSort& sorter) { sorter(vex::Array{values_.raw()}, vex::Array{infos_.raw()}); }
    void show(const Eintragsliste& list, const KalenderForm& form) const;

private:
    Variant values_, infos_;
};

} // namespace zelvano
