#include "services/settings_sheet.h"

#include "runtime/text.h"
#include "services/project.h"

#include <algorithm>
#include <ranges>

namespace zelvano {

std::wstring Block::cell(int row) const {
    return vex::numbered(column, firstRow + row);
}

bool Block::contains(std::wstring_view address) const {
    return std::ranges::any_of(std::views::iota(0, rows), [&](int row) { return cell(row) == address; });
}

bool IstAddinDatei() {
    return vex::lowerCase(application().thisWorkbook().fullName()).ends_with(L".xlam");
}

Workbook dataWorkbook() {
    return IstAddinDatei() ? application().workbook(L"Zelvano.xlam") : application().thisWorkbook();
}

Workbook writeSettings() {
    Workbook workbook = dataWorkbook();
    const Worksheet sheet = workbook.sheet(settingsSheetName);
    const auto form = GetDefaultInstance();
    // After a start-up that ended early the form shows its design's values, not the user's.
    const auto store = [&](const wchar_t* cell, const Variant& value) {
        if (form->guard.mayReplace(cell))
            sheet.range(cell).setValue(value);
    };

    store(stateSetting.cell, form->member(stateSetting.source).value());
    sheet.range(L"rngE_User").setValue(vex::environment(L"username"));
    sheet.range(L"rngE_Logout").setValue(vex::format(vex::now(), L"yyyy-mm-dd HH:MM:ss"));
    for (const auto& [cell, control] : optionSettings)
        store(cell, form->member(control).value());
    for (const auto& [cell, property] : geometrySettings)
        store(cell, vex::toInteger(form->window().get(property)));
    return workbook;
}

void EinstellungenSpeichern() {
    writeSettings().save();
}

void EintraegeLoeschen() {
    const Workbook workbook = dataWorkbook();
    const Worksheet settings = workbook.sheet(settingsSheetName);
    const Worksheet notes = workbook.sheet(notesSheetName);
    for (const Block& block : listBlocks)
        settings.range(block.address()).clearContents();
    for (const std::wstring_view cell : noteCells)
        notes.range(cell).setValue(L"");
}

} // namespace zelvano
