#pragma once

#include "runtime/com.h"
#include "runtime/date.h"

#include <cstdint>

namespace vex {

class Object;

/// Owns a VARIANT, and is laid out as one. Conversions that depend on the region are in operations.h.
class Variant {
public:
    Variant() = default;
    Variant(bool value) { set(VT_BOOL).boolVal = value ? VARIANT_TRUE : VARIANT_FALSE; }
    Variant(std::int16_t value) { set(VT_I2).iVal = value; }
    Variant(int value) { set(VT_I4).lVal = value; }
    Variant(double value) { set(VT_R8).dblVal = value; }
    Variant(Date value) { set(VT_DATE).date = value.serial(); }
    Variant(Bstr text) { set(VT_BSTR).bstrVal = text.detach(); }
    Variant(std::wstring_view text) : Variant{Bstr{text}} {}
    Variant(const std::wstring& text) : Variant{Bstr{text}} {}
    Variant(const wchar_t* text) : Variant{Bstr{text}} {}
    Variant(const Object& object);
    Variant(const void*) = delete; // or any pointer would become a Boolean

    Variant(const Variant& other) : Variant{copyOf(other.raw_)} {}
    Variant(Variant&& other) noexcept : raw_{other.detach()} {}
    ~Variant() { clear(); }
    Variant& operator=(Variant other) noexcept {
        std::swap(raw_, other.raw_);
        return *this;
    }

    static Variant null();
    static Variant error(SCODE code);
    /// A copy of the value, also where `value` only refers to it.
    static Variant copyOf(const VARIANT& value);

    VARTYPE type() const { return raw_.vt; }
    bool isEmpty() const { return type() == VT_EMPTY; }
    bool isNull() const { return type() == VT_NULL; }
    bool isError() const { return type() == VT_ERROR; }
    bool isText() const { return type() == VT_BSTR; }

    /// The text of a text value; fails for any other.
    std::wstring_view text() const;
    /// The object of an object value, which may be Nothing; fails for any other.
    Object object() const;

    const VARIANT& raw() const { return raw_; }
    VARIANT detach() { return std::exchange(raw_, VARIANT{}); }
    /// For an output parameter.
    VARIANT* put() {
        clear();
        return &raw_;
    }

private:
    // Most values own nothing, and are not worth a call into OLE.
    void clear() {
        if (type() > VT_DATE && type() != VT_BOOL)
            VariantClear(&raw_);
        raw_.vt = VT_EMPTY;
    }

    VARIANT& set(VARTYPE type) {
        raw_.vt = type;
        return raw_;
    }

    VARIANT raw_{};
};

static_assert(sizeof(Variant) == sizeof(VARIANT));

} // namespace vex
