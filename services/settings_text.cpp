#include "services/settings_text.h"

#include "runtime/text.h"
#include "services/settings_sheet.h"

#include <algorithm>
#include <cmath>

namespace zelvano {
namespace {

constexpr std::wstring_view booleanCells[] = {L"C8", L"C9", L"C11", L"C12"};
constexpr std::wstring_view numberCells[] = {L"C10", L"C15"};

std::wstring keyOf(std::wstring_view sheet, std::wstring_view address) {
    return std::wstring{sheet}.append(L"!").append(address);
}

std::wstring lineOf(std::wstring_view sheet, std::wstring_view address, std::wstring_view value) {
    return keyOf(sheet, address).append(L"|").append(value).append(vex::lineBreak);
}

bool isAmong(const auto& texts, std::wstring_view text) {
    return std::ranges::find(texts, text) != std::ranges::end(texts);
}

std::vector<Block> storedBlocks() {
    std::vector<Block> blocks{optionBlock};
    blocks.insert(blocks.end(), std::begin(listBlocks), std::end(listBlocks));
    return blocks;
}

bool holdsFreeText(std::wstring_view sheet, std::wstring_view address) {
    if (sheet == notesSheetName)
        return isAmong(noteCells, address);
    return sheet == settingsSheetName && address.starts_with(infoColumn) &&
           std::ranges::any_of(listBlocks, [&](const Block& block) { return block.contains(address); });
}

std::wstring booleanText(const Variant& value) {
    if (value.type() == VT_BOOL)
        return vex::toBoolean(value) ? L"True" : L"False";
    const std::wstring text = vex::joinText(value);
    return text == L"Wahr" || text == L"True" ? L"True" : L"False";
}

/// Cuts the first line off `text`. A carriage return ends a line, with or without a line feed.
std::wstring_view takeLine(std::wstring_view& text) {
    const std::wstring_view line = text.substr(0, text.find(L'\r'));
    text.remove_prefix(line.size());
    if (!text.empty())
        text.remove_prefix(text.starts_with(vex::lineBreak) ? vex::lineBreak.size() : 1);
    return line;
}

} // namespace

std::wstring twoDecimals(const Variant& value) {
    const double hundredths = vex::toNumber(value) * 100;
    return vex::format(std::nearbyint(hundredths) / 100, L"0.00");
}

std::wstring settingsTextOf(const Workbook& workbook, NumberRule& numberText) {
    std::wstring text;
    const Worksheet settings = workbook.sheet(settingsSheetName);
    const std::wstring settingsName = settings.name();
    for (const Block& block : storedBlocks())
        for (const Range cell : settings.range(block.address()).cells()) {
            const Variant value = cell.value();
            const std::wstring address = cell.address();
            text += lineOf(settingsName, address,
                           isAmong(booleanCells, address)  ? booleanText(value)
                           : isAmong(numberCells, address) ? numberText(value)
                                                           : vex::joinText(value));
        }

    const Worksheet notes = workbook.sheet(notesSheetName);
    for (const std::wstring_view address : noteCells)
        text += lineOf(notes.name(), address, vex::joinText(notes.range(address).value()));
    return text.append(vex::lineBreak);
}

SettingsText::SettingsText(std::wstring_view text) {
    for (const Block& block : storedBlocks())
        for (int row = 0; row < Block::rows; ++row)
            missing_.push_back(keyOf(settingsSheetName, block.cell(row)));
    for (const std::wstring_view address : noteCells)
        missing_.push_back(keyOf(notesSheetName, address));

    while (!text.empty()) {
        const std::wstring_view line = takeLine(text);
        const auto bar = line.find(L'|');
        if (bar != line.npos && startsEntry(line.substr(0, bar)))
            begin(line.substr(0, bar), line.substr(bar + 1));
        else if (entries_.empty())
            preamble_.append(line);
        else
            entries_.back().value.append(vex::lineBreak).append(line);
    }
}

// The format has no escape for "|", and a note or an info text may hold any line at all.
bool SettingsText::startsEntry(std::wstring_view key) const {
    const bool inFreeText = !entries_.empty() && holdsFreeText(entries_.back().sheet, entries_.back().address);
    return inFreeText ? isAmong(missing_, key) : key.find(L'!') != key.npos;
}

void SettingsText::begin(std::wstring_view key, std::wstring_view value) {
    std::erase(missing_, key);
    const std::wstring_view sheet = key.substr(0, key.find(L'!'));
    const std::wstring_view address = key.substr(sheet.size() + 1);
    entries_.push_back({std::wstring{sheet}, std::wstring{address.substr(0, address.find(L'!'))}, std::wstring{value}});
}

/// The last entry has taken on the file's empty last line, and any form that loads it trims its blank end.
std::wstring_view SettingsText::ownValue(const Entry& entry) const {
    const std::wstring_view value = entry.value;
    return &entry == &entries_.back() ? value.substr(0, value.find_last_not_of(L" \r\n") + 1) : value;
}

void SettingsText::writeInto(const Workbook& workbook) const {
    for (const Entry& entry : entries_) {
        std::wstring_view value = entry.value;
        // The file's empty last line must not make a note that fills its cell too long for it.
        if (value.size() > Range::longestText)
            value = vex::withoutTrailingLineBreaks(value);
        workbook.sheet(entry.sheet).range(entry.address).setValue(value);
    }
}

std::vector<std::wstring> SettingsText::usersEntries() const {
    std::vector<std::wstring> found;
    if (!preamble_.empty())
        found.push_back(preamble_);
    for (const Entry& entry : entries_) {
        const std::wstring_view value = ownValue(entry);
        // An option of several lines has swallowed others, as in a file with bare line feeds.
        const bool isOption =
            entry.sheet == settingsSheetName && optionBlock.contains(entry.address) && value.find(L'\n') == value.npos;
        if (!isOption && !value.empty())
            found.push_back(lineOf(entry.sheet, entry.address, value));
    }
    return found;
}

std::wstring SettingsText::fingerprint() const {
    // FNV-1a, which unlike std::hash is the same in both widths. The letter keeps a cell from making a number of it.
    std::uint64_t hash = 0xCBF29CE484222325;
    for (const std::wstring& entry : usersEntries())
        for (const wchar_t c : entry)
            hash = (hash ^ c) * 0x100000001B3;
    return L'Z' + std::to_wstring(hash);
}

std::wstring SettingsText::withoutStamps() const {
    std::wstring text;
    for (const Entry& entry : entries_)
        if (entry.sheet != settingsSheetName || !isAmong(stampCells, entry.address))
            text += lineOf(entry.sheet, entry.address, entry.value);
    return text;
}

} // namespace zelvano
