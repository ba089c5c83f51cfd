// What the calendar asks about the remembered dates. It reads the boxes, so an unsaved date counts.
#pragma once

#include "services/form.h"

#include <vector>

namespace zelvano {

/// For asking about many days in a row: each box is read once, when it is first needed.
class RememberedDates {
public:
    explicit RememberedDates(const KalenderForm& form) : form_{form} {}

    bool contains(Date date) { return rowOf(date).has_value(); }
    /// The same, and gives `button` the date's info text as its tooltip, or none.
    bool describe(Date date, const Control& button);

private:
    std::optional<int> rowOf(Date date);

    const KalenderForm& form_;
    std::vector<std::optional<Date>> read_;
};

bool IstGemerktesDatum(const KalenderForm& form, Date date, const Control& button);

/// The info text of that date, or the empty text. A row that cannot be read is passed over.
std::wstring DatumInfo(const KalenderForm& form, Date date);

} // namespace zelvano
