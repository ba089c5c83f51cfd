#pragma once

#include "runtime/handle.h"
#include "runtime/vexrun.h"

#include <string>

namespace vex {

/// The loaded runtime library. It stays loaded for as long as anybody shares it.
struct Runtime {
    Module library;
    const VexTable* table;
};

/// Loads and binds the runtime, unless it is bound already: the copy that `self` wrote earlier,
/// else the one beside `self`, else a new copy from its resources. Fails where that one is unfit.
void bind(HMODULE self);
void unbind() noexcept;

/// The bound runtime, or null.
std::shared_ptr<const Runtime> boundRuntime() noexcept;

/// The table of the bound runtime; fails when there is none.
const VexTable& table();

/// Calls one of the table's optional entries.
template <class... Parameters, class... Arguments>
void notify(void (*entry)(Parameters...), Arguments... arguments) {
    if (entry)
        entry(arguments...);
}

} // namespace vex
