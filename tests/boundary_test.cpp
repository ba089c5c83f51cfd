#include "tests/support/fixture.h"

#include <set>

namespace test {
namespace {

using Export = host::Library::Export;

class Boundary : public LibraryTest {
protected:
    template <class T>
    const T* inImage(DWORD offset) const {
        return reinterpret_cast<const T*>(reinterpret_cast<const char*>(excel->library.module()) + offset);
    }
    template <class T>
    const T* directory(int index) const {
        const auto* headers = inImage<IMAGE_NT_HEADERS>(inImage<IMAGE_DOS_HEADER>(0)->e_lfanew);
        return inImage<T>(headers->OptionalHeader.DataDirectory[index].VirtualAddress);
    }

    /// Calls the export with `first` for every word of its arguments, and expects it to fail quietly.
    static void expectNothingFrom(const Export& row, IDispatch** first) {
        SCOPED_TRACE(row.procedure + ' ' + row.kind);
        const bool isFormFunction = row.procedure == "IstImArray" || row.procedure == "IstGemerktesDatum";
        const bool holdsVariant = row.procedure.starts_with("m_Pfeil") || row.procedure.starts_with("m_Feld");
        const auto calls = host::monitor().calls;
        if ((row.kind == "function" && !isFormFunction) || (row.kind == "get" && holdsVariant))
            EXPECT_EQ(adopt(callWith<VARIANT>(row, first)), errorValue);
        else if (isFormFunction || row.kind == "get")
            EXPECT_EQ(callWith<std::int16_t>(row, first), 0);
        else
            callWith<void>(row, first);
        EXPECT_EQ(host::monitor().calls, calls);
    }

private:
    template <class Result, class... Words>
    static Result callWith(const Export& row, void* word, Words... words) {
        if constexpr (sizeof...(Words) < 5)
            if (4 * sizeof...(Words) < std::stoul(row.x86.substr(row.x86.find('@') + 1)))
                return callWith<Result>(row, word, word, words...);
        return reinterpret_cast<Result(__stdcall*)(Words...)>(row.address)(words...);
    }
};

TEST_F(Boundary, TheLibraryExportsExactlyTheListedNames) {
    std::set<std::string> listed, exported, x64, x86;
    std::map<std::string, std::string> decorations;
    for (const Export& row : excel->library.exports()) {
        listed.insert(sizeof(void*) == 8 ? row.x64 : row.x86);
        x64.insert(row.x64);
        x86.insert(row.x86.substr(0, row.x86.find('@')));
        decorations.emplace(row.procedure, row.x86.substr(row.x86.find('@')));
    }
    const auto* table = directory<IMAGE_EXPORT_DIRECTORY>(IMAGE_DIRECTORY_ENTRY_EXPORT);
    for (const DWORD name : std::span{inImage<DWORD>(table->AddressOfNames), table->NumberOfNames})
        exported.insert(inImage<char>(name));
    EXPECT_EQ(exported, listed);
    EXPECT_EQ(listed.size(), excel->library.exports().size());
    EXPECT_EQ(std::ranges::count_if(x64, [&](const auto& name) { return x86.contains(name); }), 3)
        << "only the start, the end and the close hook bear one name in both libraries";

    const std::pair<const char*, const char*> sizes[] = {
        {"SetThisWorkbook", "@4"}, {"TearDown", "@0"},    {"IstFeiertag", "@20"},       {"LinkOeffnen", "@16"},
        {"d42_Click", "@4"},       {"Dispatcher", "@56"}, {"IstGemerktesDatum", "@16"}, {"d1_MouseMove", "@20"},
        {"Autostart", "@0"},       {"ZeigeSeite", "@8"},  {"FormIconSetzen", "@20"},    {"WB_BeforeClose", "@8"}};
    for (const auto& [procedure, size] : sizes)
        EXPECT_EQ(decorations[procedure], size) << procedure;
}

TEST_F(Boundary, TheLibraryHasAVersionAndImportsWindowsAlone) {
    EXPECT_NE(FindResourceW(excel->library.module(), MAKEINTRESOURCEW(VS_VERSION_INFO), RT_VERSION), nullptr);
    const std::set<std::wstring> windows{L"kernel32.dll", L"msvcrt.dll",  L"ole32.dll",
                                         L"oleaut32.dll", L"shell32.dll", L"user32.dll"};
    for (auto* entry = directory<IMAGE_IMPORT_DESCRIPTOR>(IMAGE_DIRECTORY_ENTRY_IMPORT); entry->Name; ++entry) {
        const char* const name = inImage<char>(entry->Name);
        EXPECT_TRUE(windows.contains(vex::lowerCase(vex::decode(name, CP_ACP).value()))) << name;
    }
}

TEST_F(Boundary, NoExportActsBeforeTheStartOrAfterTheEnd) {
    const auto callAll = [&](IDispatch* form) {
        for (const Export& row : excel->library.exports())
            if (row.kind != "entry")
                expectNothingFrom(row, &form);
    };
    callAll(&excel->loadForm());
    ASSERT_TRUE(excel->start());
    host::Form& form = excel->loadForm();
    excel->library.call<int>("TearDown");
    callAll(&form);
    EXPECT_FALSE(std::filesystem::exists(settingsFile()));
}

TEST_F(Boundary, NoMemberActsForNothingOrAStranger) {
    ASSERT_TRUE(excel->start());
    IDispatch *nothing = nullptr, *stranger = &excel->worksheet, *ofAnotherClass = &excel->addIn;
    run("clsLeer:constructor", &ofAnotherClass);
    for (const Export& row : excel->library.exports()) {
        if (row.module != "frmKalender" && !row.module.starts_with("cls"))
            continue;
        expectNothingFrom(row, nullptr);
        expectNothingFrom(row, &nothing);
        if (row.kind == "constructor" || row.procedure == "UserForm_Initialize")
            continue;
        expectNothingFrom(row, &stranger);
        if (row.module != "clsLeer")
            expectNothingFrom(row, &ofAnotherClass);
    }
}

TEST_F(Boundary, TextArgumentsAreConvertedFromACopyOrFailTheCall) {
    ASSERT_TRUE(excel->start());
    Variant text = L"a\r\n";
    VARIANT byReference{};
    byReference.vt = VT_BYREF | VT_VARIANT;
    byReference.pvarVal = const_cast<VARIANT*>(&text.raw());
    EXPECT_EQ(ask("ZeilenumbruecheEntfernen", &byReference), Variant{L"a"});
    EXPECT_EQ(text, Variant{L"a\r\n"});

    const std::pair<Variant, Variant> cases[] = {{{}, L""},
                                                 {1.5, regional(L"1,5", L"1.5")},
                                                 {true, regional(L"Wahr", L"True")},
                                                 {Variant::null(), errorValue},
                                                 {errorValue, errorValue},
                                                 {arrayOf({1}), errorValue},
                                                 {vex::Object{}, errorValue},
                                                 {excel->worksheet.object(), errorValue}};
    for (const auto& [argument, result] : cases)
        EXPECT_EQ(ask("ZeilenumbruecheEntfernen", &argument), result);
    EXPECT_EQ(ask("ZeilenumbruecheEntfernen", nullptr), errorValue);
}

TEST_F(Boundary, RunningOutOfMemoryEndsAtTheExport) {
    ASSERT_TRUE(excel->start());
    // A text that claims to be as long as a 32-bit process has room in all.
    struct {
        std::uint32_t bytes = 0x7FF00000;
        wchar_t characters[2]{};
    } huge;
    if constexpr (sizeof(void*) == 4) {
        VARIANT text{};
        text.vt = VT_BSTR;
        text.bstrVal = huge.characters;
        EXPECT_EQ(ask("ZeilenumbruecheEntfernen", &text), errorValue);
    }
    runtime->convert = [](const VARIANT*, VARTYPE, VARIANT*) { return E_OUTOFMEMORY; };
    const Variant number = 1;
    EXPECT_EQ(ask("ZeilenumbruecheEntfernen", &number), errorValue);
}

TEST_F(Boundary, ABodyExportTakesAndGivesBareTextsAndArrays) {
    ASSERT_TRUE(excel->start());
    host::Form& form = excel->loadForm();
    form.get<host::TextBox>(L"dat1").text = L"01.02.2025";
    auto& info = form.get<host::TextBox>(L"datInfo1");
    info.text = L"Zahnarzt";
    EXPECT_EQ(vex::Bstr::adopt(form.call<BSTR>("DatumInfo:body", on(2025y / 2 / 1).serial())).str(), L"Zahnarzt");

    info.selectionStart = 3;
    std::int16_t page = 0;
    const vex::Bstr name{L"datInfo1"};
    BSTR nameCell = name.get();
    form.call("CursorAnfang:body", &page, &nameCell);
    EXPECT_EQ(info.selectionStart, 0);

    const Variant texts = arrayOf({L"b", L"a"}, 0, VT_BSTR);
    form.call("SortiereTexte:body", &texts.raw().parray);
    EXPECT_EQ(textsOf(texts), (Texts{L"a", L"b"}));
}

} // namespace
} // namespace test
