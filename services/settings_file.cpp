#include "services/settings_file.h"

#include "runtime/text.h"
#include "services/messages.h"
#include "services/project.h"
#include "services/settings_sheet.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zelvano {
namespace {

constexpr std::wstring_view booleanCells[] = {L"C8", L"C9", L"C11", L"C12"};
constexpr std::wstring_view numberCells[] = {L"C10", L"C15"};

std::wstring Einstellungsdatei() {
    return vex::environment(L"USERPROFILE") + L"\\Documents\\ZVNEinstellungen.txt";
}

std::wstring keyOf(std::wstring_view sheet, std::wstring_view address) {
    return std::wstring{sheet}.append(L"!").append(address);
}

bool isAmong(const auto& texts, std::wstring_view text) {
    return std::ranges::find(texts, text) != std::ranges::end(texts);
}

std::vector<Block> storedBlocks() {
    std::vector<Block> blocks{optionBlock};
    blocks.insert(blocks.end(), std::begin(listBlocks), std::end(listBlocks));
    return blocks;
}

std::wstring booleanText(const Variant& value) {
    if (value.type() == VT_BOOL)
        return vex::toBoolean(value) ? L"True" : L"False";
    const std::wstring text = vex::joinText(value);
    return text == L"Wahr" || text == L"True" ? L"True" : L"False";
}

std::wstring twoDecimals(const Variant& value) {
    const double hundredths = vex::toNumber(value) * 100;
    return vex::format(std::nearbyint(hundredths) / 100, L"0.00");
}

using NumberRule = std::wstring(const Variant&);

std::wstring fileText(NumberRule& numberText) {
    std::wstring text;
    const auto addEntry = [&](std::wstring_view sheet, std::wstring_view address, std::wstring_view value) {
        text.append(keyOf(sheet, address)).append(L"|").append(value).append(vex::lineBreak);
    };
    const Workbook workbook = application().thisWorkbook();

    const Worksheet settings = workbook.sheet(settingsSheetName);
    const std::wstring settingsName = settings.name();
    for (const Block& block : storedBlocks())
        for (const Range cell : settings.range(block.address()).cells()) {
            const Variant value = cell.value();
            const std::wstring address = cell.address();
            addEntry(settingsName, address,
                     isAmong(booleanCells, address)  ? booleanText(value)
                     : isAmong(numberCells, address) ? numberText(value)
                                                     : vex::joinText(value));
        }

    const Worksheet notes = workbook.sheet(notesSheetName);
    for (const std::wstring_view address : noteCells)
        addEntry(notes.name(), address, vex::joinText(notes.range(address).value()));
    return text.append(vex::lineBreak);
}

void exportWith(NumberRule& numberText) {
    reportingFailure([&] { vex::writeTextFile(Einstellungsdatei(), fileText(numberText)); });
}

/// Cuts the first line off `text`. A carriage return ends a line, with or without a line feed.
std::wstring_view takeLine(std::wstring_view& text) {
    const std::wstring_view line = text.substr(0, text.find(L'\r'));
    text.remove_prefix(line.size());
    if (!text.empty())
        text.remove_prefix(text.starts_with(vex::lineBreak) ? vex::lineBreak.size() : 1);
    return line;
}

/// Takes the file line by line and writes each entry when its last line has come.
class Importer {
public:
    Importer() {
        for (const Block& block : storedBlocks())
            for (int row = 0; row < Block::rows; ++row)
                unread_.push_back(keyOf(settingsSheetName, block.cell(row)));
        for (const std::wstring_view address : noteCells)
            unread_.push_back(keyOf(notesSheetName, address));
    }

    void read(std::wstring_view line) {
        const auto bar = line.find(L'|');
        if (bar != line.npos && startsEntry(line.substr(0, bar))) {
            writePending();
            begin(line.substr(0, bar), line.substr(bar + 1));
        } else if (pending_) {
            pending_->value.append(vex::lineBreak).append(line);
        }
    }

    void writePending() {
        if (!pending_)
            return;
        std::wstring_view value = pending_->value;
        // The file's empty last line must not make a note that fills its cell too long for it.
        if (value.size() > Range::longestText)
            value = vex::withoutTrailingLineBreaks(value);
        pending_->sheet.range(pending_->address).setValue(value);
    }

private:
    struct Entry {
        Worksheet sheet;
        std::wstring address;
        std::wstring value;
        bool isNote;
    };

    // The format has no escape for "|", and a note may hold any line at all.
    bool startsEntry(std::wstring_view key) const {
        return pending_ && pending_->isNote ? isAmong(unread_, key) : key.find(L'!') != key.npos;
    }

    void begin(std::wstring_view key, std::wstring_view value) {
        std::erase(unread_, key);
        const std::wstring_view sheet = key.substr(0, key.find(L'!'));
        std::wstring_view address = key.substr(sheet.size() + 1);
        address = address.substr(0, address.find(L'!'));
        pending_ = Entry{application().thisWorkbook().sheet(sheet), std::wstring{address}, std::wstring{value},
                         sheet == notesSheetName && isAmong(noteCells, address)};
    }

    std::vector<std::wstring> unread_;
    std::optional<Entry> pending_;
};

} // namespace

void EinstellungenExportieren() {
    exportWith(twoDecimals);
}

void EinstellungenExportierenAlt() {
    exportWith(vex::joinText);
}

void EinstellungenImportieren() {
    const std::wstring path = Einstellungsdatei();
    if (!vex::exists(path, vex::Find::files))
        return;
    const std::wstring text = vex::readTextFile(path);
    Importer importer;
    for (std::wstring_view rest = text; !rest.empty();)
        importer.read(takeLine(rest));
    importer.writePending();
}

} // namespace zelvano
