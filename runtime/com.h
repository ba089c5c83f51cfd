#pragma once

#include "runtime/error.h"

#include <oleauto.h>

#include <string_view>

namespace vex {

/// Owns one counted reference to a COM object.
template <class T>
class Ref {
public:
    Ref() = default;
    /// Takes a reference of its own.
    Ref(T* object) : object_{object} {
        if (object_)
            object_->AddRef();
    }
    Ref(const Ref& other) : Ref{other.object_} {}
    Ref(Ref&& other) noexcept : object_{other.detach()} {}
    ~Ref() {
        if (object_)
            object_->Release();
    }
    /// The old object goes last: its release may call back and must find the new one in place.
    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    /// Takes over a reference that is already counted.
    static Ref adopt(T* object) {
        Ref ref;
        ref.object_ = object;
        return ref;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    T* detach() { return std::exchange(object_, nullptr); }
    /// For an output parameter.
    T** put() {
        *this = {};
        return &object_;
    }

    /// Empty where the object lacks the interface.
    template <class Other>
    Ref<Other> query() const {
        Ref<Other> other;
        if (object_ && FAILED(object_->QueryInterface(__uuidof(Other), reinterpret_cast<void**>(other.put()))))
            other.detach();
        return other;
    }

private:
    T* object_ = nullptr;
};

inline std::wstring_view view(BSTR text) {
    return {text ? text : L"", SysStringLen(text)};
}

/// Owns an automation string.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(std::wstring_view text) : text_{SysAllocStringLen(text.data(), static_cast<UINT>(text.size()))} {
        if (!text_)
            throw std::bad_alloc{};
    }
    Bstr(Bstr&& other) noexcept : text_{other.detach()} {}
    ~Bstr() { SysFreeString(text_); }

    static Bstr adopt(BSTR text) {
        Bstr owner;
        owner.text_ = text;
        return owner;
    }

    BSTR get() const { return text_; }
    std::wstring str() const { return std::wstring{view(text_)}; }
    BSTR detach() { return std::exchange(text_, nullptr); }
    BSTR* put() {
        SysFreeString(detach());
        return &text_;
    }

private:
    BSTR text_ = nullptr;
};

} // namespace vex
