// The functions behind the table; runtime/vexrun.h says what each does.
#pragma once

#include "runtime/vexrun.h"

namespace vexrun {

// Null, error values and arrays answer DISP_E_TYPEMISMATCH before OLE is asked.
HRESULT convert(const VARIANT* value, VARTYPE type, VARIANT* result);
HRESULT format(const VARIANT* value, const wchar_t* pattern, BSTR* result);
HRESULT shortDate(DATE date, BSTR* result);
HRESULT monthName(int32_t month, BSTR* result);

// Hidden and system files count as absent.
BOOL exists(const wchar_t* path, BOOL orFolder);
HRESULT readTextFile(const wchar_t* path, BSTR* result);
// Writes no byte order mark; readTextFile takes files with or without one.
HRESULT writeTextFile(const wchar_t* path, BSTR text);
HRESULT copyFile(const wchar_t* from, const wchar_t* to);
HRESULT moveFile(const wchar_t* from, const wchar_t* to);
HRESULT deleteFile(const wchar_t* path);

DATE now();
// Only the difference between two readings means anything.
double steadySeconds();
// A variable that is not set gives the empty text, not a failure.
HRESULT environment(const wchar_t* name, BSTR* result);
int32_t messageBox(const wchar_t* text, uint32_t buttons, const wchar_t* title);
HRESULT shell(const wchar_t* program, const wchar_t* argument, int32_t windowStyle);
void doEvents();

} // namespace vexrun
