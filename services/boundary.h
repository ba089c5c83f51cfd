// What the generated export wrappers are made of.
#pragma once

#include "runtime/array.h"
#include "runtime/binding.h"
#include "services/form.h"

#include <type_traits>

namespace zelvano::boundary {

/// One call from the host. It keeps the runtime's code loaded, should a TearDown nest inside it.
class ProcedureFrame {
public:
    bool isBound() const { return runtime_ != nullptr; }

private:
    std::shared_ptr<const vex::Runtime> runtime_ = vex::boundRuntime();
};

/// Excel shows it as #VALUE!.
inline constexpr SCODE errorValue2015 = static_cast<SCODE>(0x800A07DF);

/// What the host gets from a call that failed.
template <class Result>
Result failure() noexcept {
    if constexpr (std::is_same_v<Result, VARIANT>)
        return Variant::error(errorValue2015).detach();
    else
        return Result();
}

/// The one place that catches everything.
template <class Result, class Body>
Result ErrorTrap(Body body) noexcept {
    try {
        return body();
    } catch (...) {
        return failure<Result>();
    }
}

template <class Result, class Body>
Result ExportWrapper(Body body) noexcept {
    const ProcedureFrame frame;
    return frame.isBound() ? ErrorTrap<Result>(body) : failure<Result>();
}

// Arguments. A null pointer or Nothing fails before the body runs.

template <class T>
T& at(T* pointer) {
    if (!pointer)
        throw vex::Error{E_POINTER};
    return *pointer;
}

inline Object object(IDispatch** cell) {
    return Object{&at(at(cell))};
}

/// Also takes the record itself in place of the caller's cell, since a record begins with its object.
template <class Record>
std::shared_ptr<Record> record(IDispatch** cell) {
    return recordOf<Record>(at(cell));
}

inline std::wstring text(const VARIANT& value) {
    return value.vt == VT_BSTR ? std::wstring{vex::view(value.bstrVal)} : vex::toText(Variant::copyOf(value));
}

// Results.

inline VARIANT variant(Variant result) {
    return result.detach();
}

inline VARIANT_BOOL boolean(bool result) {
    return result ? VARIANT_TRUE : VARIANT_FALSE;
}

/// Ends an instance's record. This needs no runtime and so works after TearDown as well: a record left
/// behind then would point at a freed object once the library starts again.
template <class Record>
void release(IDispatch** cell) noexcept {
    ErrorTrap<void>([&] { endRecord(*record<Record>(cell)); });
}

} // namespace zelvano::boundary
