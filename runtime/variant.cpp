/*
 * Holds the parts of Variant that need Object, OLE calls or errors; the cheap constructors stay
 * inline in the header.
 */
#include "runtime/variant.h"

#include "runtime/object.h"

namespace vex {

Variant::Variant(const Object& object) {
    set(VT_DISPATCH).pdispVal = Ref<IDispatch>{object.dispatch()}.detach();
}

Variant Variant::null() {
    Variant value;
    value.set(VT_NULL);
    return value;
}

Variant Variant::error(SCODE code) {
    Variant value;
    value.set(VT_ERROR).scode = code;
    return value;
}

Variant Variant::copyOf(const VARIANT& value) {
    Variant copy;
    // Follows VT_BYREF, so the copy owns its value after the caller's variable is gone. The target
    // must be a valid VARIANT, since OLE clears it first.
    check(VariantCopyInd(&copy.raw_, const_cast<VARIANT*>(&value)));
    return copy;
}

std::wstring_view Variant::text() const {
    if (!isText())
        throw Error{DISP_E_TYPEMISMATCH};
    return view(raw_.bstrVal);
}

Object Variant::object() const {
    if (type() == VT_DISPATCH)
        return Object{raw_.pdispVal};
    // Such an object has to be asked for IDispatch first.
    if (type() == VT_UNKNOWN)
        return Object{Ref<IUnknown>{raw_.punkVal}.query<IDispatch>()};
    throw Error{DISP_E_TYPEMISMATCH};
}

} // namespace vex
