#include "services/settings_file.h"

#include "runtime/files.h"
#include "runtime/text.h"
#include "services/messages.h"
#include "services/project.h"
#include "services/settings_sheet.h"
#include "services/settings_text.h"

#include <algorithm>

namespace zelvano {
namespace {

using namespace std::chrono_literals;

std::wstring Einstellungsdatei(const std::wstring& suffix = {}) {
    return vex::environment(L"USERPROFILE") + L"\\Documents\\ZVNEinstellungen" + suffix + L".txt";
}

std::wstring randomCode() {
    return vex::randomName().substr(0, 8);
}

std::wstring nameForCopy() {
    return Einstellungsdatei(L'-' + vex::format(vex::now(), L"yyyy-mm-dd-HHnnss") + L'-' + randomCode());
}

bool isInUse(const vex::Error& error) {
    constexpr DWORD reasons[] = {ERROR_SHARING_VIOLATION, ERROR_LOCK_VIOLATION, ERROR_ACCESS_DENIED,
                                 ERROR_USER_MAPPED_FILE};
    return std::ranges::any_of(reasons, [&](DWORD reason) { return error.code() == HRESULT_FROM_WIN32(reason); });
}

vex::Error noAccess(const std::wstring& path, const vex::Error& reason) {
    return vex::Error{reason.code(), L"Kein Zugriff auf die Datei " + path + L". " + reason.description()};
}

/// Tries `work` on the file for a moment, since scanners and sync clients soon let go of it. A failure names the file.
auto patiently(const std::wstring& path, auto work) {
    constexpr DWORD pauseInMilliseconds = 40;
    for (const auto end = vex::steadyTime() + 700ms;; Sleep(pauseInMilliseconds))
        try {
            return work();
        } catch (const vex::Error& error) {
            if (!isInUse(error) || vex::steadyTime() >= end)
                throw noAccess(path, error);
        }
}

/// The files that an export makes on its way. They hold the user's notes, so those not spared are deleted in the end.
class ScratchFiles {
public:
    ScratchFiles() = default;
    ScratchFiles(const ScratchFiles&) = delete;
    ~ScratchFiles() {
        for (const std::wstring& path : paths_)
            vex::attempt([&] { patiently(path, [&] { vex::deleteFile(path); }); });
    }

    std::wstring add(std::wstring path) { return paths_.emplace_back(std::move(path)); }
    void spare(const std::wstring& path) { std::erase(paths_, path); }

private:
    std::vector<std::wstring> paths_;
};

void noteKnown(const SettingsText& file) {
    KnownFile known{{}, file.fingerprint()};
    for (const std::wstring& entry : file.usersEntries())
        known.guard.noteRead(entry);
    project().knownFile = std::move(known);
}

/// Whether replacing `old` by `fresh` would lose notes or list entries that nobody here has seen.
bool holdsUnread(const SettingsText& old, const SettingsText& fresh) {
    const auto staying = fresh.usersEntries();
    return std::ranges::any_of(old.usersEntries(), [&](const std::wstring& entry) {
        return !old.isComplete() ||
               !(project().knownFile.guard.mayReplace(entry) || std::ranges::count(staying, entry));
    });
}

Range outdatedMark() {
    return application().thisWorkbook().sheet(settingsSheetName).range(outdatedFileCell);
}

std::wstring outdatedFingerprint() {
    const Variant mark = outdatedMark().value();
    return std::wstring{mark.isText() ? mark.text() : L""};
}

/// The mark is for the next Excel too, so a change of it is saved.
void setOutdated(const std::wstring& fingerprint) {
    if (outdatedFingerprint() == fingerprint)
        return;
    outdatedMark().setValue(fingerprint);
    application().thisWorkbook().save();
}

void markKnownFileOutdated() {
    if (const std::wstring known = project().knownFile.fingerprint; !known.empty())
        setOutdated(known);
}

/// Writes the next file under a name of its own, which it answers.
std::wstring writeBeside(const std::wstring& path, const std::wstring& text, ScratchFiles& scratch) {
    const std::wstring name = scratch.add(path + L'.' + randomCode() + L".tmp");
    try {
        vex::writeTextFile(name, text);
    } catch (const vex::Error& error) {
        throw noAccess(path, error);
    }
    return name;
}

/// Answers the name under which the old file was kept, if it had to be.
std::optional<std::wstring> replaceFile(const std::wstring& text) {
    const std::wstring path = Einstellungsdatei(), outdated = outdatedFingerprint();
    const SettingsText fresh{vex::wellFormed(text)}; // what the file will really hold
    ScratchFiles scratch;
    const std::wstring replacement = writeBeside(path, text, scratch);
    std::optional<std::wstring> copy, copiedText;
    // Each try looks anew, for whoever held the file may have changed it. But it writes nothing twice,
    // for a scanner would hold each new file in turn.
    patiently(path, [&] {
        if (const auto oldText = vex::readTextFile(path)) {
            const SettingsText old{*oldText};
            if (old.fingerprint() == outdated || !holdsUnread(old, fresh)) {
                noteKnown(old);
            } else if (oldText != copiedText) {
                const std::wstring name = scratch.add(nameForCopy());
                vex::copyFile(path, name);
                copy = name;
                copiedText = oldText;
            }
        }
        vex::moveFile(replacement, path);
    });
    scratch.spare(replacement);
    if (copy)
        scratch.spare(*copy);
    noteKnown(fresh);
    vex::attempt([] { setOutdated({}); });
    return copy;
}

void exportWith(NumberRule& numberText, void (&onFailure)()) {
    std::optional<std::wstring> copy;
    reportingFailure([&] {
        vex::withRemedy([&] { copy = replaceFile(settingsTextOf(application().thisWorkbook(), numberText)); },
                        onFailure);
    });
    if (copy)
        vex::tell(L"Die Einstellungsdatei enthielt Notizen oder Listeneinträge, die der Kalender nicht gelesen hat. "
                  L"Sie wurde neu geschrieben. Die bisherige Datei finden Sie hier:\r\n" +
                      *copy,
                  vex::Message::exclamation);
}

void markAndSave() {
    vex::attempt(markKnownFileOutdated);
    dataWorkbook().save();
}

} // namespace

void EinstellungenExportieren() {
    exportWith(twoDecimals, markKnownFileOutdated);
}

void EinstellungenExportierenAlt() {
    exportWith(vex::joinText, markKnownFileOutdated);
}

void exportUnsavedCells() {
    exportWith(twoDecimals, markAndSave);
}

void EinstellungenImportieren() {
    const std::wstring path = Einstellungsdatei();
    if (!vex::exists(path, vex::Find::files))
        return;
    const SettingsText file{patiently(path, [&] { return vex::readTextFile(path); }).value_or(L"")};
    if (const std::wstring outdated = outdatedFingerprint(); outdated != file.fingerprint()) {
        project().knownFile = {}; // an import that ends half-way leaves the sheets like no file
        if (!outdated.empty())
            outdatedMark().clearContents();
        file.writeInto(application().thisWorkbook());
    }
    if (file.isComplete())
        noteKnown(file);
}

} // namespace zelvano
