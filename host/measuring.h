// Yardsticks for the reliability tests and the benchmark.
#pragma once

#include "host/dispatch.h"

namespace host {

/// The bytes that all heaps of the process have handed out.
std::size_t heapInUse();

/// Reads a property by name with nothing around it: the least that a late-bound call can cost.
void bareCall(IDispatch& object, const wchar_t* member);

} // namespace host
