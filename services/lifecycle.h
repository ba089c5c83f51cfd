// The library's own entries: start, end, registrations, and the calls passed on to the runtime.
#pragma once

#include "runtime/variant.h"

#include <span>

namespace zelvano {

/// Name this build to the runtime; generated with the export names.
extern const std::span<const wchar_t* const, 4> buildIdentifiers;

/// 1 when started, 0 when the runtime cannot be bound, else the runtime's answer. Nothing stops the modules.
std::int32_t SetThisWorkbook(IDispatch** workbook) noexcept;
std::int32_t TearDown() noexcept;

std::int32_t RegisterCallback(std::int32_t type, void* function) noexcept;
std::int32_t RegisterValue(std::int32_t type, std::intptr_t value) noexcept;

void CloseHook(std::int16_t* cancel) noexcept;
std::int32_t Dispatcher(void* target, const VARIANT& first, const VARIANT& second, const VARIANT& third,
                        std::int32_t code) noexcept;
/// Empty while the runtime is not loaded.
VARIANT RuntimeFolder() noexcept;

} // namespace zelvano
