#include "entries/eintragsliste.h"

#include "runtime/text.h"
#include "services/messages.h"
#include "services/project.h"
#include "services/settings_file.h"

#include <vector>

namespace zelvano {
namespace {

using vex::Array;

std::wstring valueName(const Eintragsliste& list, int row) {
    return vex::numbered(list.stem, row);
}

std::wstring infoName(const Eintragsliste& list, int row) {
    return vex::numbered(std::wstring{list.stem} + L"Info", row);
}

/// Excel's Match reads "?" and "*" as wildcards, and "~" as their escape.
std::wstring literalPattern(std::wstring_view text) {
    std::wstring pattern;
    for (const wchar_t c : text) {
        if (c == L'?' || c == L'*' || c == L'~')
            pattern += L'~';
        pattern += c;
    }
    return pattern;
}

} // namespace

Control Eintragsliste::valueBox(const KalenderForm& form, int row) const {
    return form.control(valueName(*this, row));
}

Control Eintragsliste::infoBox(const KalenderForm& form, int row) const {
    return form.control(infoName(*this, row));
}

Range Eintragsliste::valueCell(const Worksheet& sheet, int row) const {
    return sheet.range(L"rng_" + valueName(*this, row));
}

Range Eintragsliste::infoCell(const Worksheet& sheet, int row) const {
    return sheet.range(L"rng_" + infoName(*this, row));
}

void Eintragsliste::load(KalenderForm& form) const {
    const Worksheet sheet = settingsSheet();
    for (const int row : listRows) {
        valueBox(form, row).setValue(vex::toText(valueCell(sheet, row).value()));
        infoBox(form, row).setValue(vex::toText(infoCell(sheet, row).value()));
    }
    form.guard.noteRead(stem);
}

bool Eintragsliste::mayStore(const KalenderForm& form) const {
    if (form.guard.mayReplace(stem))
        return true;
    reportFailure(L"Die gespeicherte Liste wurde nicht geladen und wird deshalb nicht ersetzt. "
                  L"Bitte öffnen Sie den Kalender neu.");
    return false;
}

void Eintragsliste::commit(const KalenderForm& form, void (&store)(const KalenderForm&)) const {
    const Worksheet sheet = settingsSheet();
    std::vector<std::pair<Range, Variant>> before;
    for (const int row : listRows)
        for (const Range& cell : {valueCell(sheet, row), infoCell(sheet, row)})
            before.emplace_back(cell, cell.value());
    const auto restore = [&] {
        for (const auto& [cell, value] : before)
            vex::attempt([&] { cell.setValue(value); });
    };
    reportingFailure([&] {
        vex::withRemedy([&] { store(form); }, restore);
        exportUnsavedCells();
    });
}

void Eintragsliste::storeRow(const Worksheet& sheet, int row, std::wstring_view value, std::wstring_view info) const {
    valueCell(sheet, row).setValue(value);
    infoCell(sheet, row).setValue(info);
}

void Eintragsliste::clearRow(const Worksheet& sheet, int row) const {
    valueCell(sheet, row).clearContents();
    infoCell(sheet, row).clearContents();
}

void refuse(const std::wstring& complaint, const Control& box) {
    vex::tell(complaint + L" Bitte korrigieren Sie Ihre Eingabe.", vex::Message::exclamation);
    box.setFocus();
}

Draft::Draft() : values_{Array::create(Block::rows)}, infos_{Array::create(Block::rows)} {
    for (const int row : listRows)
        set(row, {}, {});
}

void Draft::set(int row, std::wstring_view value, std::wstring_view info) {
    Array{values_.raw()}.set(row, value);
    Array{infos_.raw()}.set(row, info);
}

bool Draft::setOrMerge(int row, const std::wstring& value, const std::wstring& info, const Control& infoBox,
                       const std::wstring& question) {
    constexpr int exactMatch = 0;
    const Variant position = application().call(L"Match", literalPattern(value), values_, exactMatch);
    if (position.isError()) {
        set(row, value, info);
        return true;
    }
    if (!vex::ask(question, questionTitle)) {
        vex::tell(L"Kein neuer Infotext hinzugefügt.", vex::Message::information);
        return false;
    }
    const Array infos{infos_.raw()};
    const int earlier = vex::toLong(position);
    const std::wstring merged = vex::toText(infos[earlier]) + L" | " + info;
    if (merged.size() > Range::longestText) {
        refuse(L"Die beiden Infotexte sind zusammen zu lang.", infoBox);
        return false;
    }
    infos.set(earlier, merged);
    return true;
}

void Draft::show(const Eintragsliste& list, const KalenderForm& form) const {
    const Array values{values_.raw()}, infos{infos_.raw()};
    for (const int row : listRows) {
        list.valueBox(form, row).setValue(values[row]);
        list.infoBox(form, row).setValue(infos[row]);
    }
}

} // namespace zelvano
