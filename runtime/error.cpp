#include "runtime/error.h"

#include "runtime/text.h"

#include <cwchar>
#include <iterator>

namespace vex {

std::wstring Error::description() const {
    if (!description_.empty())
        return description_;
    switch (code_) {
    case DISP_E_TYPEMISMATCH:
        return L"Typen unverträglich";
    case DISP_E_OVERFLOW:
        return L"Überlauf";
    case DISP_E_BADINDEX:
        return L"Index außerhalb des gültigen Bereichs";
    case E_POINTER:
        return L"Objektvariable nicht festgelegt";
    }
    wchar_t text[512];
    if (!FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, static_cast<DWORD>(code_),
                        0, text, std::size(text), nullptr))
        std::swprintf(text, std::size(text), L"Automatisierungsfehler 0x%08lX", static_cast<unsigned long>(code_));
    return std::wstring{withoutTrailingLineBreaks(text)};
}

std::wstring describe(const std::exception& failure) {
    if (const auto* error = dynamic_cast<const Error*>(&failure))
        return error->description();
    return Error{dynamic_cast<const std::bad_alloc*>(&failure) ? E_OUTOFMEMORY : E_FAIL}.description();
}

} // namespace vex
