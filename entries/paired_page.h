// The address page and the file page: lists whose rows need both a value and an info text.
#pragma once

#include "entries/eintragsliste.h"

namespace zelvano {

/// One row's boxes and their trimmed texts.
struct PairedRow {
    PairedRow(const Eintragsliste& list, const KalenderForm& form, int row);

    bool isEmpty() const { return value.empty() && info.empty(); }

    int number;
    Control valueBox, infoBox;
    std::wstring value, info;
};

struct PairedPage {
    const Eintragsliste& list;
    /// What the messages call a value and an info box.
    std::wstring noun, infoNoun;
    void (*align)();
    bool (*isValid)(const std::wstring& value);
    ListSort* sort;

    /// Refuses a half-filled row.
    bool checkPair(const PairedRow& row) const;
    /// Refuses a row that is about to be stored with a value that is not valid; `missing` is what it lacks.
    bool checkValue(const PairedRow& row, const std::wstring& missing) const;

    /// The page's rows checked, merged and sorted; nothing when that stopped at a message.
    std::optional<Draft> normalise(const KalenderForm& form) const;
};

} // namespace zelvano
