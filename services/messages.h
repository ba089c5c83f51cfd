#pragma once

#include "runtime/operations.h"

namespace zelvano {

inline void reportFailure(const std::wstring& description) {
    vex::tell(L"Ein Fehler ist aufgetreten: " + description, vex::Message::critical);
}

/// Runs `work`; a failure ends it and is shown to the user.
template <class Work>
void reportingFailure(Work&& work) {
    std::wstring description;
    try {
        return work();
    } catch (const std::exception& failure) {
        description = vex::describe(failure);
    }
    reportFailure(description);
}

} // namespace zelvano
