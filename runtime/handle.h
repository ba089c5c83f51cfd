#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace vex {

template <auto close>
struct Closer {
    void operator()(auto handle) const { close(handle); }
};

/// Owns a Windows handle whose "none" is null.
template <class Handle, auto close>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Closer<close>>;

using KernelHandle = Owned<HANDLE, CloseHandle>;
using Module = Owned<HMODULE, FreeLibrary>;

/// An exported function of `module`, or null.
template <class Function>
Function* exported(HMODULE module, const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

/// State that is never destroyed. When the process or the library ends, the host's objects may be
/// gone already, so nothing that holds one may release it then.
template <class T>
class Immortal {
public:
    Immortal() : value_() {}
    ~Immortal() {}

    T& operator*() { return value_; }
    T* operator->() { return &value_; }

private:
    union {
        T value_;
    };
};

} // namespace vex
