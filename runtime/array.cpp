/*
 * Reads and writes the elements of a one-dimensional SAFEARRAY that a VARIANT holds directly or by
 * reference. The constructor settles the element type once, and reading and writing depend on it.
 * Anything that is not such an array ends in a type mismatch.
 */
#include "runtime/array.h"

namespace vex {
namespace {

const VARIANT& resolved(const VARIANT& value) {
    return value.vt == (VT_BYREF | VT_VARIANT) && value.pvarVal ? *value.pvarVal : value;
}

SAFEARRAY* arrayIn(const VARIANT& value) {
    if (!(value.vt & VT_ARRAY))
        return nullptr;
    if (value.vt & VT_BYREF)
        return value.pparray ? *value.pparray : nullptr;
    return value.parray;
}

} // namespace

Array::Array(SAFEARRAY* array) : array_{array} {
    if (!array_ || array_->cDims != 1)
        throw Error{DISP_E_TYPEMISMATCH};
    // The fixed arrays of a macro may carry no type, only these flags.
    if (array_->fFeatures & FADF_VARIANT)
        type_ = VT_VARIANT;
    else if (array_->fFeatures & FADF_BSTR)
        type_ = VT_BSTR;
    else
        check(SafeArrayGetVartype(array_, &type_));
    if (type_ == VT_DISPATCH || type_ == VT_UNKNOWN || type_ == VT_RECORD || type_ == VT_DECIMAL)
        throw Error{DISP_E_TYPEMISMATCH};
}

Array::Array(const VARIANT& value) : Array{arrayIn(resolved(value))} {}

Variant Array::create(int size) {
    // Elements count from 1 to size and start out empty.
    SAFEARRAY* array = SafeArrayCreateVector(VT_VARIANT, 1, static_cast<ULONG>(size));
    if (!array)
        throw std::bad_alloc{};
    Variant holder;
    VARIANT& raw = *holder.put();
    raw.vt = VT_ARRAY | VT_VARIANT;
    raw.parray = array;
    return holder;
}

Variant Array::operator[](Index index) const {
    LONG position = static_cast<LONG>(index);
    VARIANT element{};
    // Describes the element as a reference into the array, from which copyOf makes the result. An
    // index out of bounds fails in the call below.
    element.vt = static_cast<VARTYPE>(VT_BYREF | type_);
    check(SafeArrayPtrOfIndex(array_, &position, &element.byref));
    return Variant::copyOf(element);
}

void Array::set(Index index, const Variant& value) const {
    // The conversion works on a copy, so the caller's value keeps its type.
    Variant converted = value;
    auto& raw = const_cast<VARIANT&>(converted.raw());
    if (type_ != VT_VARIANT)
        check(VariantChangeType(&raw, &raw, 0, type_));
    // SafeArrayPutElement wants the address of a plain value, which any member of the union gives,
    // but for a BSTR the string pointer itself and for a VARIANT the whole structure.
    void* element = &raw.llVal;
    if (type_ == VT_VARIANT)
        element = &raw;
    else if (type_ == VT_BSTR)
        element = raw.bstrVal;
    LONG position = static_cast<LONG>(index);
    check(SafeArrayPutElement(array_, &position, element));
}

} // namespace vex
