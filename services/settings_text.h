// The text of the settings file. An entry is a line "Sheet!A1|value"; a value's further lines follow as they are.
#pragma once

#include "services/excel.h"

#include <vector>

namespace zelvano {

/// How the two numeric cells become text.
using NumberRule = std::wstring(const Variant&);
NumberRule twoDecimals;

/// All stored cells of `workbook`.
std::wstring settingsTextOf(const Workbook& workbook, NumberRule& numberText = twoDecimals);

/// Any text at all, taken apart into its entries.
class SettingsText {
public:
    explicit SettingsText(std::wstring_view text);

    /// Entry by entry, up to the first that fails.
    void writeInto(const Workbook& workbook) const;

    /// Whether it has an entry for every stored cell.
    bool isComplete() const { return missing_.empty(); }
    /// Its notes and list entries, each with its key, and whatever in a garbled text might be one.
    std::vector<std::wstring> usersEntries() const;
    /// Stands for `usersEntries` alone: no option, size, position or stamp changes it.
    std::wstring fingerprint() const;
    /// All its entries but who saved them and when.
    std::wstring withoutStamps() const;

private:
    struct Entry {
        std::wstring sheet, address, value;
    };

    bool startsEntry(std::wstring_view key) const;
    void begin(std::wstring_view key, std::wstring_view value);
    std::wstring_view ownValue(const Entry& entry) const;

    /// What stands before the first entry.
    std::wstring preamble_;
    std::vector<Entry> entries_;
    /// The keys of the stored cells that have not come yet.
    std::vector<std::wstring> missing_;
};

} // namespace zelvano
