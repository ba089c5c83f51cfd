#pragma once

#include "runtime/variant.h"

namespace vex {

/// A view of a one-dimensional automation array with any bounds, of Variants, texts, numbers or dates.
class Array {
public:
    /// Fails for anything else, and for an array that was never given a size.
    explicit Array(SAFEARRAY* array);
    /// The array that `value` holds or refers to.
    explicit Array(const VARIANT& value);

    /// A new array of Variants numbered from 1.
    static Variant create(int size);

    // Wider than the bounds themselves, so that a loop can step past the last index.
    using Index = std::int64_t;
    Index lower() const { return array_->rgsabound[0].lLbound; }
    Index upper() const { return lower() + array_->rgsabound[0].cElements - 1; }
    VARTYPE elementType() const { return type_; }

    Variant operator[](Index index) const;
    /// Stores `value`, converted to the type of the elements.
    void set(Index index, const Variant& value) const;

private:
    SAFEARRAY* array_;
    VARTYPE type_ = VT_EMPTY;
};

} // namespace vex
