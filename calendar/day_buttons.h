// The 42 day buttons: six rows of seven, Monday first. A button's tag holds its date as text.
#pragma once

#include "runtime/text.h"
#include "services/form.h"

#include <ranges>

namespace zelvano {

inline constexpr int daysInWeek = 7;
inline constexpr auto gridRows = std::views::iota(1, 7);
inline constexpr auto dayNumbers = std::views::iota(1, 43);

constexpr int dayNumber(int row, int column) {
    return (row - 1) * daysInWeek + column;
}

namespace colour {
inline constexpr Colour remembered = rgb(255, 255, 204);
inline constexpr Colour holiday = rgb(255, 182, 193);
inline constexpr Colour today = rgb(173, 216, 230);
inline constexpr Colour selectionMark = rgb(200, 200, 200);
inline constexpr Colour weekday = rgb(0, 0, 0);
inline constexpr Colour sunday = rgb(139, 0, 0);
inline constexpr Colour sundayFirst = rgb(255, 0, 0);
} // namespace colour

inline Control dayButton(const KalenderForm& form, int number) {
    return form.control(vex::numbered(L"d", number));
}

/// How a day button is told among all the controls of the form.
inline bool isDayButton(const Control& control) {
    const bool isButton = control.isCommandButton();
    return control.name().starts_with(L'd') && isButton;
}

/// The code of the chosen state, or the empty text.
inline std::wstring stateCode(const KalenderForm& form) {
    return vex::joinText(form.member(L"cboLand").value());
}

} // namespace zelvano
