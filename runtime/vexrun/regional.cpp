#include "runtime/vexrun/entries.h"

namespace vexrun {

HRESULT convert(const VARIANT* value, VARTYPE type, VARIANT* result) {
    if (value->vt == VT_NULL || value->vt == VT_ERROR || (value->vt & VT_ARRAY))
        return DISP_E_TYPEMISMATCH;
    // The flag gives a Boolean the region's word for it, as in "Wahr".
    return VariantChangeTypeEx(result, const_cast<VARIANT*>(value), LOCALE_USER_DEFAULT, VARIANT_LOCALBOOL, type);
}

HRESULT format(const VARIANT* value, const wchar_t* pattern, BSTR* result) {
    constexpr int weekBeginsOnSunday = 1;
    constexpr int firstWeekHoldsNewYear = 1;
    return VarFormat(const_cast<VARIANT*>(value), const_cast<LPOLESTR>(pattern), weekBeginsOnSunday,
                     firstWeekHoldsNewYear, 0, result);
}

HRESULT shortDate(DATE date, BSTR* result) {
    // Day zero would come out as a bare time of day.
    const ULONG dayZero = date == 0 ? VAR_DATEVALUEONLY : 0;
    return VarBstrFromDate(date, LOCALE_USER_DEFAULT, VAR_FOURDIGITYEARS | dayZero, result);
}

HRESULT monthName(int32_t month, BSTR* result) {
    return VarMonthName(month, FALSE, 0, result);
}

} // namespace vexrun
