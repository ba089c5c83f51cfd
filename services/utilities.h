// Web addresses, files and texts, for the pages of the side panel.
#pragma once

#include "services/controls.h"

namespace zelvano {

bool IstGueltigeUrl(const std::wstring& address);
/// Opens the address in the default form's box of that name, or tells the user why not.
void LinkOeffnen(const std::wstring& controlName);

void UrlFelderAusrichten();
void DateiFelderAusrichten();

/// Whether what stands before the last backslash of `path` exists.
bool OrdnerVorhanden(const std::wstring& path);
bool DateiVorhanden(const std::wstring& path);
/// Opens the file that the box names; where there is none, lets the user pick one for the box.
void DateiOeffnenOderWaehlen(const Control& box);

/// Without the line breaks at its end, and trimmed after that.
std::wstring ZeilenumbruecheEntfernen(std::wstring_view text);

} // namespace zelvano
