// What the whole library shares, and the calls back into the workbook.
#pragma once

#include "services/form.h"

namespace zelvano {

/// The settings file as it was when it last held nothing unread. The sheets are at least as new.
struct KnownFile {
    ReadGuard guard;
    /// Empty while there is none.
    std::wstring fingerprint;
};

struct Project {
    Application ApplicationObject;
    std::shared_ptr<KalenderForm> DefaultInstance;
    /// The workbook's own functions and values, by type.
    std::array<void*, 9> HostCallbackTable{};
    std::array<std::intptr_t, 7> HostValueTable{};
    /// The width to go back to when a page button closes the side panel, or 0.
    std::int16_t g_KompaktModus = 0;
    /// The connected `clsArbeitsmappe`.
    Object g_Ereignisse;
    KnownFile knownFile;
};

Project& project();

inline Application application() {
    return project().ApplicationObject;
}

/// The calendar form, which the workbook creates when there is none.
std::shared_ptr<KalenderForm> GetDefaultInstance();

/// A record does not keep its object alive, so a new instance comes with its first reference.
struct NewInstance {
    Object object;
    std::shared_ptr<clsArbeitsmappe> record;
};
NewInstance NewInstanceFromHost();

void unloadForm(const KalenderForm& form);
Variant CreateObjectViaHost(std::wstring_view classId, std::wstring_view server = {});
void DebugAusgabe(const Variant& value);

} // namespace zelvano
