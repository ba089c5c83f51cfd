#pragma once

#include <windows.h>

#include <exception>
#include <string>
#include <utility>

namespace vex {

/// A failed operation: what the macro language calls a run-time error.
class Error : public std::exception {
public:
    explicit Error(HRESULT code, std::wstring description = {}) : code_{code}, description_{std::move(description)} {}

    HRESULT code() const noexcept { return code_; }
    /// The text given with the error, else Windows' text for its code.
    std::wstring description() const;
    const char* what() const noexcept override { return "automation error"; }

private:
    HRESULT code_;
    std::wstring description_;
};

inline void check(HRESULT result) {
    if (FAILED(result))
        throw Error{result};
}

/// Throws the calling thread's last Windows error unless `succeeded`.
inline void checkWin32(bool succeeded) {
    if (!succeeded)
        throw Error{HRESULT_FROM_WIN32(GetLastError())};
}

/// What to tell the user about any exception.
std::wstring describe(const std::exception& failure);

/// Runs one step and passes over its failure, so that the next step runs. Tells whether it succeeded.
template <class Step>
bool attempt(Step&& step) {
    try {
        step();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

/// The twin of `attempt` for a test: one that fails lets the steps it guards run.
template <class Test>
bool holdsOrFails(Test&& test) {
    bool holds = true;
    attempt([&] { holds = test(); });
    return holds;
}

/// Runs `work`. Should that fail, `remedy` is attempted before the failure goes on to the caller.
template <class Work, class Remedy>
void withRemedy(Work&& work, Remedy&& remedy) {
    try {
        work();
    } catch (const std::exception&) {
        attempt(remedy);
        throw;
    }
}

/// Turns whatever `work` throws into a result code, for the edge of a DLL.
template <class Work>
HRESULT resultOf(Work&& work) noexcept {
    try {
        work();
        return S_OK;
    } catch (const Error& error) {
        return error.code();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    } catch (...) {
        return E_FAIL;
    }
}

} // namespace vex
