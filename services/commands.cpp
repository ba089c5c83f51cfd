/*
 * Shows, closes and uninstalls the calendar around the project's DefaultInstance. KalenderAnzeigen
 * closes what is shown and then has KalenderZeigen get an instance and show it. Closing and
 * uninstalling wrap their steps one by one in attempt, while showing lets a failure reach the
 * caller.
 */
#include "services/commands.h"

#include "services/project.h"
#include "services/settings_file.h"
#include "services/settings_sheet.h"

namespace zelvano {
namespace {

using vex::attempt;
using vex::holdsOrFails;

constexpr std::wstring_view addInName = L"Zelvano";
constexpr const wchar_t* addInFiles[] = {L"Zelvano_xlam_32.dll", L"Zelvano_xlam_64.dll", L"Zelvano.xlam"};

void switchAddInOff() {
    for (const Object addIn : vex::Items<Object>{application().child(L"AddIns")}) {
        // An add-in whose name cannot be read is somebody else's.
        if (holdsOrFails([&] { return vex::toText(addIn.get(L"Name")) != addInName; }))
            continue;
        // If the state cannot be read, the add-in counts as installed and is still switched off.
        if (holdsOrFails([&] { return vex::toBoolean(addIn.get(L"Installed")); }))
            addIn.put(L"Installed", false);
        // Only the first add-in of that name is dealt with.
        return;
    }
}

} // namespace

void KalenderSchliessen() {
    const auto form = project().DefaultInstance;
    // A form whose visibility cannot be read counts as shown, and is closed too.
    if (!form || !holdsOrFails([&] { return form->window().isVisible(); }))
        return;
    // Both saving steps come before the unloading, while the form is still there.
    attempt(EinstellungenSpeichern);
    attempt(EinstellungenExportieren);
    attempt([&] { form->window().hide(); });
    attempt([&] { unloadForm(*form); });
}

void KalenderAnzeigen() {
    KalenderSchliessen();
    KalenderZeigen();
}

void KalenderStarten() {
    KalenderAnzeigen();
}

void KalenderZeigen() {
    GetDefaultInstance()->window().showModeless();
}

void SichtbarkeitPruefen() {
    if (const auto form = project().DefaultInstance)
        form->window().isVisible();
}

void AddinDeinstallieren() {
    const std::wstring folder = vex::environment(L"APPDATA") + L"\\Microsoft\\AddIns\\";
    attempt(switchAddInOff);
    Object files;
    attempt([&] { files = CreateObjectViaHost(L"Scripting.FileSystemObject").object(); });
    for (const wchar_t* name : addInFiles) {
        const std::wstring path = folder + name;
        constexpr bool evenIfReadOnly = true;
        // A check that fails counts as a file found, so deleting is still tried.
        if (holdsOrFails([&] { return vex::toBoolean(files.call(L"FileExists", path)); }))
            attempt([&] { files.call(L"DeleteFile", path, evenIfReadOnly); });
    }
}

bool IstInListe(const ListControl& list, std::wstring_view text) {
    const int count = list.count();
    // Null has to be ruled out first, since toText fails on it.
    for (int row = 0; row < count; ++row)
        if (const Variant entry = list.row(row); !entry.isNull() && vex::toText(entry) == text)
            return true;
    return false;
}

} // namespace zelvano
