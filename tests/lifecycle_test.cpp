/*
 * Loads, starts, stops and unloads the library and its runtime in a simulated Excel and checks
 * what each stage leaves behind. Lifecycle tests often work on copies in a folder of their own or
 * replace entries of the runtime's function table; Instances tests follow the calendar forms
 * across stops, resets and reconnections. SetThisWorkbook binds and starts the runtime and
 * TearDown undoes both, so functions that need it answer with an error in between.
 */
#include "runtime/files.h"
#include "tests/support/fixture.h"

namespace test {
namespace {

namespace fs = std::filesystem;

class Lifecycle : public LibraryTest {
protected:
    /// A folder with the library and no runtime.
    Path bareFolder() {
        // copy_file throws when its target exists, so a second call in the same profile would
        // fail. Tests that need the folder again keep the path.
        const Path folder = profile / L"AddIns";
        fs::create_directory(folder);
        for (const wchar_t* name : {host::Library::fileName, L"exports.tsv"})
            fs::copy_file(productFolder / name, folder / name);
        return folder;
    }
    // RuntimeFolder ends in a backslash, and parent_path takes off just that, not the last folder
    // name.
    Path runtimeFolder() { return Path{ask("RuntimeFolder").text()}.parent_path(); }
    int tearDown() { return excel->library.call<std::int32_t>("TearDown"); }
    // Serves as a probe for a bound runtime: an error without one, True with one, even if the
    // runtime refused to start.
    Variant newYearIsHoliday() {
        DATE date = on(2025y / 1 / 1).serial();
        return ask("IstFeiertag", &date, Variant{L"BY"}.raw());
    }
    /// Loads the library and its runtime, has each of them throw and catch, and unloads them.
    void throwInBothLibraries(const Path& folder) {
        launch(folder);
        // With the host's Application failing, the start must come back as a negative result
        // instead of letting the exception out. stopFailing has to come before the real start,
        // which would fail the same way.
        failCalls(L"", L"Application");
        EXPECT_LT(excel->setThisWorkbook(), 0) << "thrown and caught in the runtime";
        stopFailing();
        ASSERT_TRUE(excel->start());
        EXPECT_EQ(ask("ZeilenumbruecheEntfernen", nullptr), errorValue);
        run("KalenderStarten", nullptr);
        EXPECT_TRUE(excel->forms.at(0)->visible);
        quit();
    }
};

TEST_F(Lifecycle, StartsStopsAndStartsAgainWithTheRuntimeBesideIt) {
    const Path folder = bareFolder();
    fs::copy_file(productFolder / runtimeFileName, folder / runtimeFileName);
    launch(folder);
    // TearDown comes before the loop so that both rounds begin from the same unbound state.
    EXPECT_EQ(tearDown(), 0);
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(newYearIsHoliday(), errorValue);
        EXPECT_EQ(ask("RuntimeFolder"), Variant{});
        EXPECT_EQ(excel->setThisWorkbook(), 1);
        EXPECT_EQ(excel->setThisWorkbook(), 1);
        EXPECT_EQ(ask("RuntimeFolder"), Variant{folder.wstring() + L'\\'});
        EXPECT_EQ(newYearIsHoliday(), Variant{true});
        EXPECT_EQ(tearDown(), 0);
        // The full path matters: a bare file name would also find a runtime loaded from elsewhere.
        EXPECT_EQ(GetModuleHandleW((folder / runtimeFileName).c_str()), nullptr);
    }
}

TEST_F(Lifecycle, WritesItsOwnRuntimeOnceAndPrefersThatCopy) {
    const Path folder = bareFolder();
    launch(folder);
    ASSERT_EQ(excel->setThisWorkbook(), 1);
    const Path written = runtimeFolder();
    EXPECT_EQ(written, fs::temp_directory_path() / written.filename());
    EXPECT_EQ(vex::readFile(written / runtimeFileName), vex::readFile(productFolder / runtimeFileName));

    // A runtime now lies beside the library, but while the library stays loaded it goes back to
    // the copy it wrote.
    tearDown();
    fs::copy_file(productFolder / runtimeFileName, folder / runtimeFileName);
    ASSERT_EQ(excel->setThisWorkbook(), 1);
    EXPECT_EQ(runtimeFolder(), written);

    // Once the library has been unloaded and that neighbour is gone, a fresh load uses another
    // folder.
    quit();
    fs::remove(folder / runtimeFileName);
    launch(folder);
    ASSERT_EQ(excel->setThisWorkbook(), 1);
    EXPECT_NE(runtimeFolder(), written);
}

#ifndef _WIN64 // there, Windows itself finds the handlers
TEST_F(Lifecycle, BothLibrariesCatchTheirExceptionsBesideAnotherPlugInsUnwinder) {
    // quit ends the running session first, so that both libraries load with the foreign unwinder
    // already in the process. neighbour keeps it there until the test ends.
    quit();
    const Path unwinder = builtFile(L"neighbour\\libgcc_s_dw2-1.dll");
    const vex::Module neighbour{LoadLibraryExW(unwinder.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH)};
    ASSERT_TRUE(neighbour);
    throwInBothLibraries(bareFolder());
}
#endif

TEST_F(Lifecycle, UnloadingLeavesNoSlotOfThreadStorageTaken) {
    // All 16 slots are taken before one is given back, or TlsAlloc could return the same one each
    // time. If slot 6 leaked, a list of 5, 6, 7 would become 5, 7, 8.
    const auto firstFreeSlots = [] {
        std::array<DWORD, 16> slots;
        std::ranges::generate(slots, TlsAlloc);
        std::ranges::for_each(slots, TlsFree);
        return slots;
    };
    const Path folder = bareFolder();
    throwInBothLibraries(folder); // Windows' own libraries take theirs for good
    const auto before = firstFreeSlots();
    throwInBothLibraries(folder);
    EXPECT_EQ(firstFreeSlots(), before);
}

TEST_F(Lifecycle, AnUnfitRuntimeIsNotBound) {
    runtime->version = VEXRUN_TABLE_VERSION + 1;
    EXPECT_EQ(excel->setThisWorkbook(), 0);
    EXPECT_EQ(newYearIsHoliday(), errorValue);

    const Path folder = bareFolder();
    writeFile(folder / runtimeFileName, "no library");
    launch(folder);
    EXPECT_EQ(excel->setThisWorkbook(), 0);
}

// SetThisWorkbook returns 1 on success, 0 without a usable runtime or workbook, a negative value
// on a caught failure, and otherwise what the runtime's start returned, here 7. After a refusal
// the runtime stays bound, so the holiday function works, while IstAddinDatei, which needs the
// start, does not.
TEST_F(Lifecycle, TheRuntimesRefusalIsPassedOnAndNothingIsStarted) {
    runtime->start = [](IDispatch*, void (*)()) { return 7; };
    EXPECT_EQ(excel->setThisWorkbook(), 7);
    EXPECT_EQ(newYearIsHoliday(), Variant{true});
    EXPECT_EQ(ask("IstAddinDatei"), errorValue);

    runtime->start = realRuntime->start;
    failCalls(L"", L"Application");
    EXPECT_LT(excel->setThisWorkbook(), 0);
}

TEST_F(Lifecycle, TheRuntimeHearsOfEachStage) {
    // Static because the table holds plain function pointers, and a lambda that captures something
    // cannot become one.
    static std::string heard;
    heard.clear();
    runtime->onIdentifier = [](const wchar_t*) { heard += 'i'; };
    runtime->onModulesStarting = [](int32_t stage) { heard += std::to_string(stage); };
    runtime->onStop[0] = [] { heard += 's'; };
    runtime->onStop[1] = [] { heard += 'S'; };
    runtime->onHostCallDone = [] { heard += 'h'; };
    // cancel is set before the letter is added, so it turns true in the second round, when heard
    // still ends in C.
    runtime->onClose[0] = [](int16_t* cancel) { *cancel = heard.ends_with('C'), heard += 'c'; };
    runtime->onClose[1] = [](int16_t*) { heard += 'C'; };
    runtime->dispatch = [](void*, const VARIANT* a, const VARIANT* b, const VARIANT* c, int32_t code) {
        heard += std::to_string(a->lVal * 1000 + b->lVal * 100 + c->lVal * 10 + code);
    };

    ASSERT_TRUE(excel->start());
    ask("IstGueltigeUrl", Variant{L"example.com"}.raw());
    std::int16_t cancel = 0;
    // Round one adds cC. In round two the first handler sets cancel and adds c, and the second is
    // skipped. In round three cancel is already set and neither runs.
    for (int round = 0; round < 3; ++round)
        run("CloseHook", &cancel);
    EXPECT_EQ(excel->library.call<std::int32_t>("Dispatcher", nullptr, Variant{1}.raw(), Variant{2}.raw(),
                                                Variant{3}.raw(), 4),
              0);
    IDispatch* nothing = nullptr;
    EXPECT_EQ(excel->library.call<std::int32_t>("SetThisWorkbook", &nothing), 0);
    tearDown();
    EXPECT_EQ(heard, "iiii0hcCc1234sSsS");
    *runtime = *realRuntime;
}

TEST_F(Lifecycle, RegistrationsAnswerTheirTypeAndMissingCallbacksAreSurvived) {
    ASSERT_EQ(excel->setThisWorkbook(), 1);
    // Types such as -1 and 1 << 30 must be answered too. Calling the registered std::abort would
    // end the test process, so the runs below also prove that this does not happen.
    for (const int type : {-1, 0, 1, 3, 8, 9, 1 << 30}) {
        EXPECT_EQ(excel->library.call<std::int32_t>("RegisterCallback", type, &std::abort), type);
        EXPECT_EQ(excel->library.call<std::int32_t>("RegisterValue", type, std::intptr_t{42}), type);
    }
    run("Autostart");
    run("KalenderAnzeigen");
    EXPECT_TRUE(excel->forms.empty());
    EXPECT_EQ(ask("IstGueltigeUrl", Variant{L"example.com"}.raw()), errorValue);

    host::Form& form = excel->loadForm();
    EXPECT_EQ(form.get(L"d36").caption, L"31") << "the grid needs no debug callback";
    form.visible = true;
    run("KalenderSchliessen");
    EXPECT_FALSE(form.visible);
}

TEST_F(Lifecycle, DetachingTouchesNoHostObject) {
    const Path folder = bareFolder();
    fs::copy_file(productFolder / runtimeFileName, folder / runtimeFileName);
    quit();
    // Left to the library for good, like the objects of a host that has gone.
    auto* const application = host::make<host::Application>().detach();
    application->thisWorkbook = &application->open(L"Zelvano.xlam");

    std::optional<host::Library> library{folder.wstring() + L'\\'};
    IDispatch* workbook = application->thisWorkbook;
    ASSERT_EQ(library->call<std::int32_t>("SetThisWorkbook", &workbook), 1);
    // Counted after the start, when the library holds its references. Unloading must neither use
    // nor release them.
    const long references = host::monitor().references;
    const auto calls = host::monitor().calls;
    library.reset();
    EXPECT_EQ(host::monitor().references, references);
    EXPECT_EQ(host::monitor().calls, calls);
    EXPECT_EQ(GetModuleHandleW((folder / host::Library::fileName).c_str()), nullptr);
    EXPECT_EQ(GetModuleHandleW((folder / runtimeFileName).c_str()), nullptr);
}

using Instances = AddInTest;

TEST_F(Instances, TheDefaultFormIsCreatedOnceAndAgainAfterItTerminates) {
    run("SichtbarkeitPruefen");
    EXPECT_TRUE(excel->forms.empty());
    run("KalenderZeigen", nullptr);
    form().tag = L"first";
    excel->unload(excel->loadForm()); // never the default one
    run("KalenderZeigen", nullptr);
    ASSERT_EQ(excel->forms.size(), 1u);
    EXPECT_EQ(form().tag, L"first");

    close();
    run("KalenderZeigen", nullptr);
    EXPECT_EQ(form().tag, L"");
    EXPECT_TRUE(form().visible);
}

TEST_F(Instances, EachFormKeepsItsOwnVariables) {
    host::Form &first = excel->loadForm(), &second = excel->loadForm();
    for (const std::string name : {"m_Tag", "m_Monat", "m_Jahr", "m_BreiteFest"}) {
        first.call(name + ":let", std::int16_t{-1});
        EXPECT_EQ(first.call<std::int16_t>(name + ":get"), -1) << name;
        EXPECT_NE(second.call<std::int16_t>(name + ":get"), -1) << name;
    }
    // These turn a number into text and ignore Null, so 12 survives the second let. The three
    // names further down start out empty and keep 2.5 as a number.
    for (const std::string name : {"m_PfeilUnten", "m_PfeilLinks", "m_PfeilRechts", "m_PfeilOben"}) {
        first.call(name + ":let", Variant{12}.raw());
        first.call(name + ":let", Variant::null().raw());
        EXPECT_EQ(adopt(first.call<VARIANT>(name + ":get")), Variant{L"12"}) << name;
    }
    for (const std::string name : {"m_FeldDatum", "m_FeldDatei", "m_FeldUrl"}) {
        EXPECT_EQ(adopt(first.call<VARIANT>(name + ":get")), Variant{}) << name;
        first.call(name + ":let", Variant{2.5}.raw());
        EXPECT_EQ(adopt(first.call<VARIANT>(name + ":get")), Variant{2.5}) << name;
    }
}

TEST_F(Instances, AFormMayTerminateOrTheLibraryEndInsideOneOfItsProcedures) {
    // DatumslisteSpeichern shows a message for the two equal dates, and messageBox runs the ending
    // in the middle of it. Though the answer is yes, the procedure must then leave dat2 and the
    // sheet alone.
    static std::function<void()> meanwhile;
    runtime->messageBox = [](const wchar_t*, uint32_t, const wchar_t*) { return meanwhile(), IDYES; };
    const std::function<void()> endings[] = {[&] { form().terminate(); },
                                             [&] { excel->library.call<int>("TearDown"); }};
    for (const auto& ending : endings) {
        meanwhile = ending;
        restart();
        open();
        box(L"dat1") = box(L"dat2") = L"01.01.2025";
        form().call("DatumslisteSpeichern");
        EXPECT_EQ(box(L"dat2"), L"01.01.2025");
        EXPECT_EQ(settings()[L"rng_dat1"].value, Variant{});
    }
}

TEST_F(Instances, AFormOutlastsATearDownButOneThatWentMeanwhileIsForgotten) {
    open().tag = L"kept";
    excel->library.call<int>("TearDown");
    ASSERT_TRUE(excel->start());
    click(L"btnMonatVor");
    EXPECT_EQ(form().call<std::int16_t>("m_Monat:get"), 4);

    excel->library.call<int>("TearDown");
    // The form goes while the library is down and cannot hear of it, so the next open must not
    // return to it.
    close();
    ASSERT_TRUE(excel->start());
    EXPECT_EQ(open().tag, L"");
}

TEST_F(Instances, AResetOfTheMacroProjectForgetsFormsAndWorkbookEvents) {
    open();
    excel->library.call<int>("Dispatcher", nullptr, VARIANT{}, VARIANT{}, VARIANT{}, VEXRUN_DISPATCH_END);
    EXPECT_TRUE(excel->addIn.closeListeners.empty());
    // The old form still exists in Excel, but the library no longer knows it and makes a second.
    run("KalenderZeigen", nullptr);
    EXPECT_EQ(excel->forms.size(), 2u);
}

TEST_F(Instances, ConnectingAgainReplacesTheWorkbookEvents) {
    const long references = host::monitor().references;
    // Only compared, never dereferenced, as the object may be gone after the reconnection.
    const void* const first = excel->addIn.closeListeners.begin()->first;
    run("ArbeitsmappeVerbinden");
    ASSERT_EQ(excel->addIn.closeListeners.size(), 1u);
    EXPECT_NE(excel->addIn.closeListeners.begin()->first, first);
    EXPECT_EQ(host::monitor().references, references);
}

} // namespace
} // namespace test
