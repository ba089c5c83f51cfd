#include "tests/support/colours.h"
#include "tests/support/fixture.h"

namespace test {
namespace {

/// Values and info texts, from the first row on.
using Rows = std::vector<std::pair<std::wstring, std::wstring>>;

const std::wstring pleaseCorrect = L" Bitte korrigieren Sie Ihre Eingabe.";
const Message nothingAdded{L"Kein neuer Infotext hinzugefügt.", 64};

class ListPage : public FormTest {
protected:
    void use(int page, std::wstring name, std::string saveEvent) {
        showPage(page);
        stem = std::move(name);
        saveEvent_ = std::move(saveEvent);
    }
    void type(Rows rows) {
        rows.resize(12);
        for (int row = 1; const auto& [value, info] : rows) {
            box(numbered(stem, row)) = value;
            box(numbered(stem + L"Info", row++)) = info;
        }
    }
    void save(const Rows& rows) {
        type(rows);
        form().call(saveEvent_);
    }
    Rows boxes() {
        return read([&](const std::wstring& name) { return box(name); });
    }
    Rows cells() {
        return read([&](const std::wstring& name) { return host::textOf(settings()[L"rng_" + name].value); });
    }
    /// Saves `rows` and expects the messages, no change to boxes or cells, and the focus in `focused` if named.
    void expectRefused(const Rows& rows, const Messages& messages, const std::wstring& focused = {}) {
        const Rows stored = cells();
        save(rows);
        EXPECT_EQ(takeMessages(), messages);
        EXPECT_EQ(boxes(), rows);
        EXPECT_EQ(cells(), stored);
        EXPECT_TRUE(focused.empty() || form().focused == &control(focused));
    }

    /// A valid value of the page in use, which differs with `name`.
    std::wstring valid(const std::wstring& name) {
        if (stem == L"dat")
            return L"01.01.20" + name;
        if (stem == L"url")
            return L"example.com/" + name;
        writeFile(profile / name, "x");
        return profile / name;
    }

    std::wstring stem;

private:
    Rows read(auto text) {
        Rows rows;
        for (int row = 1; row <= 12; ++row)
            rows.emplace_back(text(numbered(stem, row)), text(numbered(stem + L"Info", row)));
        while (!rows.empty() && rows.back() == Rows::value_type{})
            rows.pop_back();
        return rows;
    }

    std::string saveEvent_;
};

struct PageNames {
    int page;
    const wchar_t* stem;
    const char* saveEvent;
    std::vector<const char*> stores;
};

class EveryPage : public ListPage, public testing::WithParamInterface<PageNames> {
protected:
    void SetUp() override {
        ListPage::SetUp();
        use(GetParam().page, GetParam().stem, GetParam().saveEvent);
        for (int number = 11; number <= 22; ++number)
            full.emplace_back(valid(numbered(L"", number)), numbered(L"Info ", number));
        save(full);
    }
    Rows full;
};

INSTANTIATE_TEST_SUITE_P(
    , EveryPage,
    testing::Values(PageNames{0, L"dat", "DatumslisteSpeichern", {"SpeichereDaten"}},
                    PageNames{3, L"url", "UrllisteSpeichern", {"SpeichereUrls"}},
                    PageNames{4, L"file", "DateilisteSpeichern", {"SpeichereDateien", "SpeichereDateienAlt"}}),
    [](const auto& names) { return names.param.saveEvent; });

TEST_P(EveryPage, ASavedListIsInTheFileAtOnceWhetherItGrewOrShrank) {
    for (const Rows& rows : {full, Rows{full[3]}}) {
        save(rows);
        EXPECT_EQ(cells(), rows);
        restart(); // without QueryClose, as after a crash
        open();
        EXPECT_EQ(boxes(), rows);
    }
}

TEST_P(EveryPage, AListThatWasNotLoadedWhollyIsNotStored) {
    close();
    failCalls(stem + L"Info12", L"Value");
    open();
    stopFailing();
    const Message notLoaded{L"Ein Fehler ist aufgetreten: Die gespeicherte Liste wurde nicht geladen und wird deshalb "
                            L"nicht ersetzt. Bitte öffnen Sie den Kalender neu.",
                            16};
    expectRefused({full[5], full[5]}, {notLoaded});
    for (const char* store : GetParam().stores) {
        form().call(store);
        EXPECT_EQ(takeMessages(), Messages{notLoaded}) << store;
        EXPECT_EQ(cells(), full) << store;
    }
}

TEST_P(EveryPage, InfoTextsAreMergedOnlyIfTheyFitIntoACell) {
    const Rows fitting{{full[0].first, std::wstring(32763, L'x')}, {full[0].first, L"y"}};
    Rows tooLong = fitting;
    tooLong[1].second += L'y';
    script.answers = {IDYES, IDYES};
    save(tooLong);
    EXPECT_EQ(takeMessages().back(), (Message{L"Die beiden Infotexte sind zusammen zu lang." + pleaseCorrect, 48}));
    EXPECT_TRUE(boxes() == tooLong && cells() == full);
    EXPECT_EQ(form().focused, &control(stem + L"Info2"));

    save(fitting);
    EXPECT_EQ(takeMessages().size(), 1u);
    EXPECT_EQ(cells().at(0).second.size(), 32767u);
}

TEST_P(EveryPage, ACellThatIsRefusedHalfWayCostsNoStoredRow) {
    host::monitor().intercept = [writes = std::make_shared<int>()](const host::Call& call) {
        if (call.object == L"Range" && call.writes && ++*writes == 4)
            host::raise(L"Absichtlicher Fehler");
    };
    expectRefused({full.begin() + 1, full.end()}, {{L"Ein Fehler ist aufgetreten: Absichtlicher Fehler", 16}});
}

class DatesPage : public ListPage {
    void SetUp() override {
        ListPage::SetUp();
        use(0, L"dat", "DatumslisteSpeichern");
    }

protected:
    static Message question(const std::wstring& date) {
        return {L"Das Datum " + date +
                    L" ist bereits vorhanden. Soll der Infotext dem vorhandenen Datum zugefügt werden?",
                36, L"ZVN"};
    }
};

TEST_F(DatesPage, SavingNormalisesMergesSortsAndMarksTheGrid) {
    script.answers = {IDYES, IDYES};
    save({{L"", L"ohne Datum"},
          {regional(L"5.3.25", L"3/5/25"), L"a"},
          {L"01.01.2026", L" spät "},
          {L"05.03.2025", L"b"},
          {L"31.12.0999", L"früh"},
          {L"2025-03-05", L""}});
    EXPECT_EQ(takeMessages(), Messages(2, question(L"05.03.2025")));
    Rows expected{{L"31.12.0999", L"früh"}, {L"05.03.2025", L"a | b | "}, {L"01.01.2026", L" spät "}};
    EXPECT_EQ(cells(), expected);
    EXPECT_EQ(day(5).backColour, lightYellow);
    EXPECT_EQ(day(5).tooltip, L"a | b | ");
    expected.emplace_back(L"", L"ohne Datum");
    EXPECT_EQ(boxes(), expected);

    form().call("LadeDaten");
    EXPECT_EQ(boxes(), cells());
    EXPECT_EQ(excel->addIn.saves, 0);
}

TEST_F(DatesPage, ARefusedSaveChangesNothing) {
    save({{L"01.01.2025", L"alt"}});
    const std::pair<std::wstring, std::wstring> marked{L"20.03.2025", L"neu"};
    script.answers = {IDNO};
    expectRefused({marked, marked}, {question(L"20.03.2025"), nothingAdded});
    for (const wchar_t* invalid : {L"31.02.2025", L"01.13.2025", L"01.01.0099", L" ", L"morgen"}) {
        script.answers = {IDYES};
        expectRefused({marked, marked, {invalid, L""}},
                      {question(L"20.03.2025"), {L"Das Datum in Feld 3 ist nicht gültig." + pleaseCorrect, 48}},
                      L"dat3");
    }
    EXPECT_EQ(day(20).backColour, buttonFace);
}

TEST_F(DatesPage, StoringDirectlySkipsAnInvalidRow) {
    save({{L"01.01.2025", L"a"}, {L"02.01.2025", L"b"}, {L"03.01.2025", L"c"}});
    type({{L"x", L"neu"}, {L"2025-02-03", L"neu"}});
    form().call("SpeichereDaten");
    EXPECT_EQ(takeMessages(), (Messages{{L"Das Datum in Feld 1 (dat1) ist nicht gültig." + pleaseCorrect, 48}}));
    EXPECT_EQ(cells(), (Rows{{L"01.01.2025", L"a"}, {L"03.02.2025", L"neu"}}));
}

TEST_F(DatesPage, TheLookupsTakeTheFirstRowOfUnsavedBoxes) {
    type({{L"x", L"ungültig"}, {L"04.03.2025", L"erste"}, {L"04.03.2025", L"zweite"}});
    IDispatch* target = &button(1);
    for (const auto& [date, info] : {std::pair{on(2025y / 3 / 4), L"erste"s}, {on(2025y / 4 / 3), L""s}}) {
        EXPECT_EQ(form().call<VARIANT_BOOL>("IstGemerktesDatum", date.serial(), &target), info.empty() ? 0 : -1);
        EXPECT_EQ(button(1).tooltip, info);
        EXPECT_EQ(adopt(form().call<VARIANT>("DatumInfo", date.serial())), Variant{info});
    }
}

/// What the address page and the file page have in common.
class PairedPages : public ListPage, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        ListPage::SetUp();
        if (GetParam())
            use(3, L"url", "UrllisteSpeichern");
        else
            use(4, L"file", "DateilisteSpeichern");
    }
    Message question(const std::wstring& value) const {
        return {L"Die " + noun + L' ' + value + L" ist bereits vorhanden. Soll der Infotext der vorhandenen " + noun +
                    L" zugefügt werden?",
                36, L"ZVN"};
    }
    const std::wstring noun = GetParam() ? L"URL" : L"Datei";
};

INSTANTIATE_TEST_SUITE_P(, PairedPages, testing::Bool(),
                         [](const auto& page) { return page.param ? "Addresses" : "Files"; });

TEST_P(PairedPages, SavingTrimsMergesSortsByInfoAndClosesGaps) {
    save({{}, {}, {}, {}, {}, {valid(L"alt"), L"alt"}});
    form().get<host::TextBox>(stem + L"Info12").textAlign = 3;
    script.answers = {IDYES};
    save({{L" ", L" "}, {L' ' + valid(L"~a") + L' ', L" beta "}, {valid(L"b"), L"Alpha"}, {}, {valid(L"~A"), L"mehr"}});
    EXPECT_EQ(takeMessages(), Messages{question(valid(L"~A"))});
    const Rows expected{{valid(L"b"), L"Alpha"}, {valid(L"~a"), L"beta | mehr"}};
    EXPECT_EQ(boxes(), expected);
    EXPECT_EQ(cells(), expected);
    EXPECT_EQ(form().get<host::TextBox>(stem + L"Info12").textAlign, 1);

    close();
    restart();
    open();
    EXPECT_EQ(boxes(), expected);
}

TEST_P(PairedPages, ARefusedSaveChangesNothing) {
    save({{valid(L"alt"), L"alt"}});
    const std::pair<std::wstring, std::wstring> good{valid(L"a"), L" gut "};
    const Message halfFilled{L"Die Felder " + noun + L"2 und " + noun +
                                 L"Info2 müssen beide ausgefüllt sein oder beide leer bleiben." + pleaseCorrect,
                             48};
    expectRefused({good, {valid(L"b"), L" "}}, {halfFilled}, stem + L"2");
    expectRefused({good, {L"", L"nur Info"}}, {halfFilled}, stem + L"Info2");
    expectRefused({good, {L"gibt es nicht", L"x"}},
                  {{L"Die " + noun + L" in Feld 2 ist nicht gültig." + pleaseCorrect, 48}}, stem + L"2");
    script.answers = {IDNO};
    expectRefused({good, good}, {question(good.first), nothingAdded});
}

class AddressPage : public ListPage {
    void SetUp() override {
        ListPage::SetUp();
        use(3, L"url", "UrllisteSpeichern");
    }
};

TEST_F(AddressPage, WildcardsAreOrdinaryCharactersAndEachAddressGetsItsLink) {
    const Rows rows{{L"example.com/axb", L"1"}, {L"example.com/a?b", L"2"}, {L"example.com/*", L"3"}};
    save(rows);
    EXPECT_EQ(cells(), rows);
    EXPECT_EQ(settings()[L"F21"].hyperlink, L"example.com/a?b");
    save({rows[0], rows[1]});
    EXPECT_EQ(settings()[L"F22"].hyperlink, L"");

    failCalls(L"Hyperlinks", L"Delete");
    save({});
    EXPECT_EQ(cells(), Rows{});
}

TEST_F(AddressPage, ARefusedHyperlinkCostsNoRow) {
    const Rows rows{{L"a.de/" + std::wstring(2100, L'x'), L"1"}, {L"b.de", L"2"}, {L"c.de", L"3"}};
    save({rows[1], rows[2]});
    save({rows[1], rows[2], rows[0]});
    EXPECT_TRUE(cells() == rows);
    EXPECT_EQ((Texts{settings()[L"F20"].hyperlink, settings()[L"F21"].hyperlink}), (Texts{L"", L"b.de"}));
}

TEST_F(AddressPage, StoringDirectlyStopsAtAnInvalidRow) {
    save({{L"a.de", L"1"}, {L"b.de", L"2"}, {L"c.de", L"3"}});
    type({{L"neu.de", L"1"}, {L"x", L"2"}});
    form().call("SpeichereUrls");
    EXPECT_EQ(takeMessages(), (Messages{{L"Das URL-Feld 2 (url2) enthält keine gültige URL." + pleaseCorrect, 48}}));
    EXPECT_EQ(cells(), (Rows{{L"neu.de", L"1"}, {L"b.de", L"2"}, {L"c.de", L"3"}}));
}

TEST_F(AddressPage, EachBoxOpensItsOwnAddress) {
    box(L"urlInfo11") = L"QX7RT";
    box(L"urlInfo12") = L"qx7rt";
    for (int row = 1; row <= 12; ++row) {
        box(numbered(L"url", row)) = numbered(L"example.com/", row);
        control(numbered(L"url", row)).raiseEvent(L"DblClick");
        EXPECT_EQ(script.started.back(), (Texts{L"explorer.exe", numbered(L"http://example.com/", row)}));
    }
}

TEST_F(AddressPage, TheAccessCodeEmptiesWhatIsStoredAfterAYes) {
    std::vector<host::Cell*> stored{&notes()[L"C3"], &notes()[L"C5"]};
    for (const auto& [name, area] : settings().definedNames)
        if (name.starts_with(L"rng_"))
            stored.push_back(&settings().cell(area.top, area.left));
    for (host::Cell* cell : stored)
        cell->value = L"x";
    box(L"url12") = L"example.com";
    box(L"urlInfo12") = L"QX7RT";
    for (const auto& [answer, left] : {std::pair{IDNO, 74}, {IDYES, 0}}) {
        script.answers = {answer};
        control(L"url12").raiseEvent(L"DblClick");
        EXPECT_EQ(takeMessages(), (Messages{{L"Hzjhply Xalmogyt gkd Mjqzaqzjaufsv", 36, L"ZVN"}}));
        EXPECT_EQ(std::ranges::count_if(stored, [](host::Cell* cell) { return !cell->value.isEmpty(); }), left);
    }
    EXPECT_EQ(settings()[L"C4"].value, Variant{L"BW"});
    EXPECT_EQ(box(L"url12"), L"example.com");
    EXPECT_TRUE(script.started.empty());
}

class FilePage : public ListPage {
    void SetUp() override {
        ListPage::SetUp();
        use(4, L"file", "SpeichereDateien");
        save(before);
    }

protected:
    const Rows before{{L"a", L"1"}, {L"b", L"2"}, {L"c", L"3"}};
    const std::wstring bothOrNeither = L" müssen beide ausgefüllt sein oder beide leer bleiben." + pleaseCorrect;
};

TEST_F(FilePage, AHalfFilledRowCostsNoStoredRow) {
    ASSERT_EQ(cells(), before);
    expectRefused({{L"neu", L"1"}, {L"b", L""}}, {{L"Die Felder Datei2 und DateiInfo2" + bothOrNeither, 48}}, L"file2");
    form().call("DateiBereicheLeeren");
    EXPECT_EQ(cells(), Rows{});
}

TEST_F(FilePage, TheOlderStoreClearsNothingAndChecksTheFiles) {
    const std::wstring file = builtFile(L"probe.exe");
    type({{}, {file, L"neu"}, {L"fehlt", L"x"}});
    form().call("SpeichereDateienAlt");
    type({{L"", L"x"}});
    form().call("SpeichereDateienAlt");
    EXPECT_EQ(takeMessages(),
              (Messages{{L"Das Datei-Feld 3 (file3) enthält keine gültige Dateiangabe." + pleaseCorrect, 48},
                        {L"Die Felder Datei1 und Info1" + bothOrNeither, 48}}));
    EXPECT_EQ(cells(), (Rows{before[0], {file, L"neu"}, before[2]}));
}

using EntryBoxes = FormTest;

TEST_F(EntryBoxes, EnteringABoxRemembersItAndPutsTheCaretFirst) {
    for (const auto& [page, stem, variable] :
         {std::tuple{0, L"dat"s, "m_FeldDatum:get"}, {3, L"url", "m_FeldUrl:get"}, {4, L"file", "m_FeldDatei:get"}})
        for (int index = 0; index < 24; ++index) {
            const std::wstring name = numbered(index < 12 ? stem : stem + L"Info", index % 12 + 1);
            auto& entered = form().get<host::TextBox>(name);
            entered.selectionStart = 5;
            showPage(page);
            entered.focus();
            EXPECT_EQ(adopt(form().call<VARIANT>(variable)), Variant{name});
            EXPECT_EQ(entered.selectionStart, 0);
        }
}

TEST_F(EntryBoxes, DeletingEmptiesTheLastEnteredBoxOfItsOwnPageAfterAYes) {
    const auto enter = [&](int page, const wchar_t* name, const wchar_t* text) {
        showPage(page);
        box(name) = text;
        control(name).focus();
    };
    form().call("DatumEintragLoeschen");
    enter(0, L"dat5", L"01.01.2025");
    enter(0, L"datInfo5", L" Termin ");
    enter(3, L"url3", L"example.com");
    enter(4, L"file1", L"  ");
    form().call("DateiEintragLoeschen");
    script.answers = {IDNO, IDYES, IDYES};
    form().call("DatumEintragLoeschen");
    EXPECT_EQ(box(L"datInfo5"), L" Termin ");
    form().call("DatumEintragLoeschen");
    EXPECT_EQ(std::exchange(box(L"datInfo5"), L"wieder da"), L"");
    form().call("DatumEintragLoeschen");
    EXPECT_EQ(takeMessages(), Messages(2, {L"Soll der Eintrag  Termin  gelöscht werden?", 36, L"Eintrag löschen"}));
    EXPECT_EQ((Texts{box(L"dat5"), box(L"url3"), box(L"file1")}), (Texts{L"01.01.2025", L"example.com", L"  "}));

    form().call("UrlEintragLoeschen");
    box(L"file1") = L"a.txt";
    script.answers = {IDYES};
    form().call("DateiEintragLoeschen");
    EXPECT_EQ(takeMessages().size(), 2u);
    EXPECT_EQ((Texts{box(L"url3"), box(L"file1")}), (Texts{L"", L""}));
}

class Sorting : public FormTest {
protected:
    /// Sorts `keys` with the partners "0", "1" and so on, and answers those in their new order, joined.
    std::wstring order(const std::string& procedure, const std::vector<Variant>& keys, LONG lower, VARTYPE type) {
        std::vector<Variant> numbers;
        for (int i = 0; i < std::ssize(keys); ++i)
            numbers.emplace_back(numbered(L"", i));
        const Variant sorted = arrayOf(keys, lower, type), partners = arrayOf(numbers, lower);
        if (procedure.starts_with("SortiereDaten"))
            form().call(procedure, &sorted, &partners);
        else
            form().call(procedure, &partners, &sorted);
        std::wstring joined;
        for (auto index = lower; const std::wstring& partner : textsOf(partners)) {
            joined += partner.empty() ? L"-" : partner;
            if (!partner.empty()) {
                EXPECT_EQ(vex::Array{sorted.raw()}[index], keys[std::stoul(partner)]);
            }
            index += index < LONG_MAX;
        }
        return joined;
    }
};

TEST_F(Sorting, EachSortHasItsOwnOrderWhateverTheBounds) {
    const std::vector<Variant> texts{L"b", L"", L"B", L"a", L"", L"C"};
    const std::vector<Variant> dates{L"", L"03.01.2025", L"03.01.2025", L"01.02.2024", L""};
    const std::tuple<const char*, const std::vector<Variant>&, const wchar_t*> cases[] = {
        {"SortiereUrls", texts, L"320541"},
        {"SortiereDateien", texts, L"320541"},
        {"SortiereListe", texts, L"253041"},
        {"SortiereDaten", dates, L"31204"},
        {"SortiereDatenAlt", dates, L"321-4"}};
    for (const auto& [procedure, keys, expected] : cases)
        for (const LONG lower : {LONG{1}, LONG{0}, LONG{-3}, LONG{40000}})
            for (const VARTYPE type : {VT_VARIANT, VT_BSTR})
                EXPECT_EQ(order(procedure, keys, lower, type), expected) << procedure << ' ' << lower;
    EXPECT_EQ(order("SortiereDatenAlt", {Date{}, Date{9.0}, Date{7.0}}, 0, VT_DATE), L"21-");
}

TEST_F(Sorting, WhatIsNoFittingArrayIsLeftAlone) {
    const Texts unsorted{L"02.01.2025", L"01.01.2025", L"03.01.2025"};
    excel->worksheet.select(Area::parse(L"A1:B3"));
    const Variant table = excel->application->object().child(L"Selection").get(L"Value");
    const Variant unfit[] = {{}, L"text", Variant::null(), table, arrayOf({L"x"}), arrayOf({1, 2, 3}, 2)};
    for (const std::string procedure :
         {"SortiereDaten", "SortiereDatenAlt", "SortiereUrls", "SortiereListe", "SortiereDateien"})
        for (const Variant& other : unfit) {
            const Variant keys = arrayOf({unsorted[0], unsorted[1], unsorted[2]});
            form().call(procedure, &keys, &other);
            form().call(procedure, &other, &keys);
            EXPECT_EQ(textsOf(keys), unsorted) << procedure;
        }
}

TEST_F(Sorting, TextsAreSortedThroughAReferenceAndNumbersFound) {
    const Variant texts = arrayOf({L"b", L"B", L"", L"a"}, 0, VT_BSTR);
    VARIANT reference{};
    reference.vt = VT_BYREF | VT_ARRAY | VT_BSTR;
    reference.pparray = const_cast<SAFEARRAY**>(&texts.raw().parray);
    form().call("SortiereTexte", &reference);
    EXPECT_EQ(textsOf(texts), (Texts{L"", L"B", L"a", L"b"}));

    std::int16_t eight = 8;
    const std::pair<Variant, bool> cases[] = {{arrayOf({1, 8}, -5, VT_I2), true},
                                              {arrayOf({Variant::null(), 8.0}), true},
                                              {arrayOf({7.9}), false},
                                              {arrayOf({}), false},
                                              {8, false}};
    for (const auto& [array, holds] : cases)
        EXPECT_EQ(form().call<VARIANT_BOOL>("IstImArray", &eight, &array), holds ? -1 : 0);
}

} // namespace
} // namespace test
