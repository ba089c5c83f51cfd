// Nothing replaces what it has not read.
//
// What the user stored goes from the settings file to the sheets to the form, and back the same way. Any step
// inwards can fail, so each step outwards first asks its guard. Where that says no:
//
//   an option   its cell stays as it is                      writeSettings
//   a note      what was typed is added to the stored note   storeNotes
//   a list      it is not stored, and the user is told       Eintragsliste::mayStore
//   the file    it is kept under another name                EinstellungenExportieren
#pragma once

#include <set>
#include <string>

namespace zelvano {

/// A form's guard knows options, notes and lists by name. The file's knows entries by their whole text,
/// since others change the file at any time.
class ReadGuard {
public:
    void noteRead(std::wstring_view what) { read_.emplace(what); }
    bool mayReplace(std::wstring_view what) const { return read_.contains(what); }

private:
    std::set<std::wstring, std::less<>> read_;
};

} // namespace zelvano
