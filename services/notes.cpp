#include "services/notes.h"

#include "runtime/text.h"
#include "services/project.h"
#include "services/settings_sheet.h"
#include "services/utilities.h"

namespace zelvano {
namespace {

struct Note {
    std::size_t index;
    Page page;
    std::wstring_view boxName;
    /// The second note is the settings file's last entry and comes back with a line break more.
    bool dropsTrailingBreaks;

    Control box(const KalenderForm& form) const { return form.sidePanel().page(page).control(boxName); }
    Range cell(const Worksheet& sheet) const { return sheet.range(noteCells[index]); }
    std::wstring tidy(std::wstring_view text) const {
        return dropsTrailingBreaks ? ZeilenumbruecheEntfernen(vex::trim(text)) : vex::trim(text);
    }
};

constexpr Note notes[] = {{0, Page::firstNote, L"txtNotiz1", false}, {1, Page::secondNote, L"txtNotiz2", true}};

/// Puts `typed` on a new line after the cell's text, in place of what an earlier save put there.
void append(const Note& note, const Range& cell, std::wstring typed, std::wstring& added) {
    if (typed.empty() && added.empty())
        return;
    std::wstring stored = vex::toText(cell.value());
    if (note.dropsTrailingBreaks) {
        stored.resize(vex::withoutTrailingLineBreaks(stored).size());
        typed.resize(vex::withoutTrailingLineBreaks(typed).size());
    }
    if (stored.ends_with(added))
        stored.resize(stored.size() - added.size());
    const bool needsNewLine = !typed.empty() && !stored.empty() && !stored.ends_with(L'\n');
    std::wstring addition = needsNewLine ? std::wstring{vex::lineBreak} + typed : typed;
    cell.setValue(stored + addition);
    added = std::move(addition);
}

} // namespace

void LadeNotizen() {
    vex::attempt([] { GetDefaultInstance()->sidePanel().show(Page::dates); });
    for (const Note& note : notes)
        vex::attempt([&] {
            const auto form = GetDefaultInstance();
            const Variant stored = note.cell(dataWorkbook().sheet(notesSheetName)).value();
            note.box(*form).setText(note.tidy(vex::toText(stored)));
            form->guard.noteRead(note.boxName);
        });
}

void storeNotes() {
    const auto form = GetDefaultInstance();
    form->sidePanel().show(Page::dates);
    const Worksheet sheet = dataWorkbook().sheet(notesSheetName);
    for (const Note& note : notes) {
        const std::wstring typed = note.tidy(note.box(*form).text());
        if (form->guard.mayReplace(note.boxName))
            note.cell(sheet).setValue(typed);
        else
            append(note, note.cell(sheet), typed, form->addedToNote[note.index]);
    }
}

} // namespace zelvano
