#include "entries/remembered_dates.h"

#include "entries/eintragsliste.h"
#include "entries/stored_date.h"

namespace zelvano {

std::optional<int> RememberedDates::rowOf(Date date) {
    for (const int row : listRows) {
        if (std::ssize(read_) < row)
            read_.push_back(readDate(dateList.valueBox(form_, row).value()));
        if (read_[static_cast<std::size_t>(row - 1)] == date)
            return row;
    }
    return std::nullopt;
}

bool RememberedDates::describe(Date date, const Control& button) {
    const auto row = rowOf(date);
    button.setTooltip(row ? dateList.infoBox(form_, *row).valueText() : L"");
    return row.has_value();
}

bool IstGemerktesDatum(const KalenderForm& form, Date date, const Control& button) {
    return RememberedDates{form}.describe(date, button);
}

std::wstring DatumInfo(const KalenderForm& form, Date date) {
    for (const int row : listRows) {
        std::optional<std::wstring> info;
        vex::attempt([&] {
            const Control dateBox = dateList.valueBox(form, row), infoBox = dateList.infoBox(form, row);
            if (dateBox.isTextBox() && infoBox.isTextBox() && readDate(dateBox.value()) == date)
                info = infoBox.valueText();
        });
        if (info)
            return *info;
    }
    return {};
}

} // namespace zelvano
