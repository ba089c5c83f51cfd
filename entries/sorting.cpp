/*
 * Sorts a key array in place and moves each partner entry along with its key. The date sorts read
 * their keys through dateAt and exchange entries unconverted; the text sorts run exchangePass,
 * which compares texts and writes texts back. Both kinds exchange through Rows, whose constructor
 * checks the partners' bounds before the first exchange.
 */
#include "entries/sorting.h"

#include "entries/stored_date.h"
#include "runtime/operations.h"
#include "runtime/text.h"

namespace zelvano {
namespace {

using vex::Array;
using vex::Variant;
using Index = Array::Index;

/// Keys, and the partners that move with them.
class Rows {
public:
    // The partners may reach beyond the keys at either end; those extra entries are never touched.
    Rows(const Array& keys, const Array& partners) : keys_{keys}, partners_{partners} {
        if (partners.lower() > keys.lower() || partners.upper() < keys.upper())
            throw vex::Error{DISP_E_BADINDEX};
    }

    void exchange(Index i, Index j) const { exchange(i, j, std::identity{}); }
    // Rows that are exchanged end up as texts, while a row that never moves keeps its type.
    void exchangeAsTexts(Index i, Index j) const { exchange(i, j, vex::toText); }

private:
    // All four are read first, so that one that cannot be converted tears no row apart.
    void exchange(Index i, Index j, auto convert) const {
        const Variant moved[] = {convert(keys_[j]), convert(keys_[i]), convert(partners_[j]), convert(partners_[i])};
        keys_.set(i, moved[0]);
        keys_.set(j, moved[1]);
        partners_.set(i, moved[2]);
        partners_.set(j, moved[3]);
    }

    const Array& keys_;
    const Array& partners_;
};

// An exchange made by visit is seen by the later pairs. Equal keys can change their order: b1, b2,
// a becomes a, b2, b1.
void forEachPair(const Array& array, auto visit) {
    for (Index i = array.lower(); i < array.upper(); ++i)
        for (Index j = i + 1; j <= array.upper(); ++j)
            visit(i, j);
}

using Text = const std::wstring&;

void exchangePass(const Array& partners, const Array& keys, auto outOfOrder) {
    const Rows rows{keys, partners};
    forEachPair(keys, [&](Index i, Index j) {
        if (outOfOrder(vex::toText(keys[i]), vex::toText(keys[j])))
            rows.exchangeAsTexts(i, j);
    });
}

bool gapBefore(Text earlier, Text later) {
    return earlier.empty() && !later.empty();
}

// The empty text compares below any other, so without the first test it would move to the front.
bool descending(Text earlier, Text later) {
    return !later.empty() && earlier > later;
}

bool descendingButForCase(Text earlier, Text later) {
    return descending(vex::lowerCase(earlier), vex::lowerCase(later));
}

/// Nothing for an empty entry, which in an array of dates is zero. Fails for what is no date.
std::optional<vex::Date> dateAt(const Array& dates, Index index) {
    const Variant entry = dates[index];
    if (entry.isEmpty() || (entry.isText() && entry.text().empty()))
        return std::nullopt;
    // A text that is no date throws here and ends the sort; exchanges already made stay.
    const vex::Date date = entry.isText() ? readDate(entry).value() : vex::toDate(entry);
    if (dates.elementType() == VT_DATE && date == vex::Date{})
        return std::nullopt;
    return date;
}

} // namespace

void SortiereDaten(const Array& aDat, const Array& aInfo) {
    const Rows rows{aDat, aInfo};
    for (Index last = aDat.upper(); last > aDat.lower(); --last)
        for (Index j = aDat.lower(); j < last; ++j) {
            const auto earlier = dateAt(aDat, j), later = dateAt(aDat, j + 1);
            if (later && (!earlier || *earlier > *later))
                rows.exchange(j, j + 1);
        }
}

void SortiereDatenAlt(const Array& aDat, const Array& aInfo) {
    const Rows rows{aDat, aInfo};
    forEachPair(aDat, [&](Index i, Index j) {
        const auto earlier = dateAt(aDat, i), later = dateAt(aDat, j);
        if (!later || (earlier && *earlier <= *later))
            return;
        rows.exchange(i, j);
        // The date took its own info to i, so what now stands at j is the info of the empty place.
        if (!earlier)
            aInfo.set(j, L"");
    });
}

void SortiereUrls(const Array& a1, const Array& a2) {
    exchangePass(a1, a2, [](Text a, Text b) { return gapBefore(a, b) || descendingButForCase(a, b); });
}

void SortiereDateien(const Array& a1, const Array& a2) {
    exchangePass(a1, a2, gapBefore);
    // This comparison leaves an empty text where it is, so the pass before must already have moved
    // those to the end.
    exchangePass(a1, a2, descendingButForCase);
}

void SortiereListe(const Array& a1, const Array& a2) {
    exchangePass(a1, a2, [](Text a, Text b) { return gapBefore(a, b) || descending(a, b); });
}

void SortiereTexte(const Array& arr) {
    // Keys and partners are the same array, so the second pair of writes in an exchange repeats
    // the first. Empty texts come first here.
    exchangePass(arr, arr, std::greater{});
}

} // namespace zelvano
