/*
 * Checks the commands around the calendar: showing and closing, uninstalling, links, files, the
 * clipboard, window icons, message boxes and the clock. Tests call a command with run, or with ask
 * when its result counts, and then look at forms, files, messages or started programs. By default
 * the services behind the commands are replaced ones. Some tests put single functions of
 * realRuntime in their place to reach real programs, the real message box or the real clock.
 */
#include "tests/support/fixture.h"

namespace test {
namespace {

namespace fs = std::filesystem;

using Commands = AddInTest;

TEST_F(Commands, ClosingLeavesNoFormAndAHiddenOneAlone) {
    run("KalenderSchliessen");
    EXPECT_TRUE(excel->forms.empty());
    open().tag = L"first";
    // Closing must pass over a hidden form. The tag shows afterwards that the same form came back,
    // and the absence of saves and of a file shows that nothing was written.
    form().visible = false;
    run("KalenderSchliessen");
    run("KalenderAnzeigen");
    EXPECT_EQ(form().tag, L"first");
    EXPECT_TRUE(form().visible);
    EXPECT_EQ(excel->addIn.saves, 0);
    EXPECT_FALSE(fs::exists(settingsFile()));
}

TEST_F(Commands, ShowingAgainSavesAndBringsAFreshForm) {
    // The tag is not among the saved values, so an empty one proves that the form is new, while
    // note and state must return from what was saved.
    open().tag = L"first";
    box(L"txtNotiz1") = L"Milch";
    list(L"cboLand").setValue(L"HH");
    run("KalenderAnzeigen");
    ASSERT_EQ(excel->forms.size(), 1u);
    EXPECT_EQ(form().tag, L"");
    EXPECT_EQ(box(L"txtNotiz1"), L"Milch");
    EXPECT_EQ(list(L"cboLand").value(), L"HH");
}

TEST_F(Commands, ClosingGoesOnAfterAnyFailingStep) {
    for (const wchar_t* member : {L"Visible", L"Save", L"Hide", L"FullName"}) {
        open();
        // Removes the file of the pass before, so that its presence afterwards proves that this
        // closing wrote it despite the failing member.
        fs::remove(settingsFile());
        failCalls(L"", member);
        run("KalenderSchliessen");
        stopFailing();
        EXPECT_TRUE(excel->forms.empty());
        EXPECT_TRUE(fs::exists(settingsFile()));
    }
}

TEST_F(Commands, UninstallingRemovesTheThreeFilesAndNothingElse) {
    const Path folder = profile / L"AppData" / L"Microsoft" / L"AddIns";
    for (const wchar_t* name : {L"Zelvano_xlam_64.dll", L"Zelvano_xlam_32.dll", L"Zelvano.xlam", L"Andere.xlam"})
        writeFile(folder / name, "x");
    // Windows refuses to delete a read-only file, so the command has to lift the attribute first.
    SetFileAttributesW((folder / L"Zelvano.xlam").c_str(), FILE_ATTRIBUTE_READONLY);
    std::vector<host::AddIn*> addIns;
    // Only the fourth entry may be switched off. The first can't give its name, the next two
    // differ in extension or case, and the last comes after the match that ends the search.
    for (const wchar_t* name : {L"Unlesbar", L"Zelvano.xlam", L"zelvano", L"Zelvano", L"Zelvano"}) {
        const auto addIn = host::make<host::AddIn>(name);
        excel->application->addIns->append(*addIns.emplace_back(addIn.get()));
    }
    {
        // Opened without sharing, the file can't be deleted while this block lasts. The other
        // files must go all the same, and this one is left for the second run.
        const auto inUse = holdOpen(folder / L"Zelvano_xlam_32.dll", 0);
        failCalls(L"Unlesbar", L"Name");
        run("AddinDeinstallieren");
    }
    for (std::size_t i = 0; i < addIns.size(); ++i)
        EXPECT_EQ(addIns[i]->installed, i != 3) << i;
    EXPECT_FALSE(fs::exists(folder / L"Zelvano_xlam_64.dll") || fs::exists(folder / L"Zelvano.xlam"));

    // Even without the list of add-ins the files must be removed, including the one that was held
    // open before.
    failCalls(L"", L"AddIns");
    run("AddinDeinstallieren");
    EXPECT_FALSE(fs::exists(folder / L"Zelvano_xlam_32.dll"));
    EXPECT_TRUE(fs::exists(folder / L"Andere.xlam"));
}

TEST_F(Commands, AListIsSearchedExactly) {
    // The objects are passed by reference, so each needs a pointer variable whose address can be
    // handed over. The second one is a control without a list and leads to an error value.
    IDispatch *states = &open().get(L"cboLand"), *noList = &control(L"d1");
    const Variant upper = L"TH", lower = L"th";
    EXPECT_EQ(ask("IstInListe", &states, &upper), Variant{true});
    EXPECT_EQ(ask("IstInListe", &states, &lower), Variant{false});
    EXPECT_EQ(ask("IstInListe", &noList, &upper), errorValue);
}

class Links : public FormTest {
protected:
    // The command gets the name of the box, not the address, and reads the text from the form
    // itself.
    void openLink(const std::wstring& text) {
        box(L"url1") = text;
        run("LinkOeffnen", Variant{L"url1"}.raw());
    }
};

TEST_F(Links, OnlyPlainWebAddressesAreValid) {
    // The scheme may be missing or in capitals, and the last part of the host may have six
    // letters. Blanks and quotes are accepted after the slash.
    for (const wchar_t* valid : {L"example.com", L"HTTPS://A-1.Example.MUSEUM", L"http://a.de/x y?\"z\""})
        EXPECT_EQ(ask("IstGueltigeUrl", Variant{valid}.raw()), Variant{true}) << valid;
    // Seven letters or a digit in the last part are refused, as are ports, a query without a
    // slash, other schemes, user names and line breaks. The leading blank fails here because
    // trimming is left to the command that opens links.
    for (const wchar_t* invalid : {L"", L"localhost", L"a.company", L"a.c0m", L"a.de:80", L"a.de?x", L" a.de",
                                   L"ftp://a.de", L"me@a.de", L"a.de/x\ny"})
        EXPECT_EQ(ask("IstGueltigeUrl", Variant{invalid}.raw()), Variant{false}) << invalid;
}

TEST_F(Links, AnAddressIsTrimmedCompletedAndFollowed) {
    Texts followed;
    // While the host follows links itself, no program may be started, which the check of
    // script.started confirms.
    excel->application->offerFollowHyperlink([&](const std::wstring& address) { followed.push_back(address); });
    for (const wchar_t* text : {L"  example.com ", L"HTTP://example.com", L"https://example.com/a", L"kein link"})
        openLink(text);
    EXPECT_EQ(followed, (Texts{L"http://example.com", L"HTTP://example.com", L"https://example.com/a"}));
    EXPECT_TRUE(script.started.empty());
    // There is no box of this name, so the lookup raises an error, which must end in a message. It
    // comes second, after the one for the text that is no link.
    run("LinkOeffnen", Variant{L"url99"}.raw());
    EXPECT_EQ(takeMessages(), (Messages{{L"Die angegebene URL ist ungültig.", 48},
                                        {L"Ein Fehler ist aufgetreten: Index außerhalb des gültigen Bereichs", 16}}));
}

TEST_F(Links, AControlThatIsNothingIsNamed) {
    // A form whose collection answers Nothing where others raise an error.
    struct Hollow : host::Dispatch {
        // The form serves as its own collection: Controls hands out this object, and Item answers
        // every name with a null reference.
        Hollow() : Dispatch{L"UserForm"} {
            property(L"Controls", [this] { return host::reference(this); });
            add({L"Item", 1, [](host::Arguments) { return host::reference(nullptr); }});
        }
    };
    // The calendar must be gone first, so that the hollow form is the one the command works with.
    // The command takes no form as an argument and depends on the one announced by
    // UserForm_Initialize.
    close();
    const auto hollow = host::make<Hollow>();
    IDispatch* me = hollow.get();
    run("UserForm_Initialize", &me);
    run("LinkOeffnen", Variant{L"url1"}.raw());
    run("UserForm_Terminate", &me);
    EXPECT_EQ(takeMessages(), (Messages{{L"Steuerelement mit dem Namen 'url1' existiert nicht.", 0}}));
}

/// Lays the probe into Windows' own folder of this scratch prefix, in the place of a real program.
class RealPrograms : public Links {
protected:
    void SetUp() override {
        Links::SetUp();
        // Only Wine's ntdll exports this function. The skip returns from SetUp before the real
        // shell is put in place, and the test body doesn't run.
        if (!GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version"))
            GTEST_SKIP() << "would change a real Windows";
        runtime->shell = realRuntime->shell;
    }
    Path replace(const wchar_t* program) {
        const Path path = Path{_wgetenv(L"windir")} / program;
        // copy_file fails by default when the target exists, so the old program has to go first.
        fs::remove(path);
        fs::copy_file(builtFile(L"probe.exe"), path);
        return path;
    }
};

TEST_F(RealPrograms, ExplorerGetsAnyAddressAsOneArgument) {
    const Path explorer = replace(L"explorer.exe");
    // The text tries to end the quoted argument and add one of its own. Quotes must become %22 and
    // backslashes %5C, while blanks stay, so that the program still receives a single argument.
    EXPECT_EQ(probed([&] { openLink(LR"(example.com/a" /select,"C:\b c\)"); }),
              (Texts{explorer, L"http://example.com/a%22 /select,%22C:%5Cb c%5C"}));
}

TEST_F(RealPrograms, TheCalculatorIsWindowsOwnAndNotTheCurrentFolders) {
    const Path calculator = replace(L"calc.exe"), before = fs::current_path();
    // A program of the same name in the current folder would win if that folder were searched
    // first.
    fs::copy_file(calculator, profile / L"calc.exe");
    fs::current_path(profile);
    EXPECT_EQ(probed([&] { click(L"btnRechner"); }), Texts{calculator});
    // The current folder belongs to the whole process, so later tests would otherwise start in
    // this one's profile.
    fs::current_path(before);
}

using Files = FormTest;

TEST_F(Files, OnlyWhatIsNamedExactlyExists) {
    const std::wstring folder = profile / L"Ordner";
    writeFile(folder + L"\\Ω.txt", "x");
    // The folder check looks at the part before the last backslash. The path of Ordner without a
    // trailing one is therefore answered for its parent, and a bare name has no folder.
    const struct {
        std::wstring path;
        // Wildcards must not match: *.txt and ?.txt would both find the Greek-named file, but
        // neither is the exact name of a file.
        bool isFile, isInFolder;
    } cases[] = {{folder + L"\\Ω.txt", true, true},
                 {folder + L"\\fehlt.txt", false, true},
                 {folder + L"\\", false, true},
                 {folder + L"\\*.txt", false, true},
                 {folder + L"\\?.txt", false, true},
                 {folder, false, true},
                 {folder + L"*\\x", false, false},
                 {folder + L"2\\x", false, false},
                 {L"C:\\x", false, true},
                 {L"\\x", false, false},
                 {L"x", false, false},
                 {L"", false, false}};
    for (const auto& [path, isFile, isInFolder] : cases) {
        const Variant argument = path;
        EXPECT_EQ(ask("DateiVorhanden", &argument), Variant{isFile}) << path.c_str();
        EXPECT_EQ(ask("OrdnerVorhanden", &argument), Variant{isInFolder}) << path.c_str();
    }
}

TEST_F(Files, ADoubleClickOpensTheFile) {
    // The blank in the name would split the path if it were passed on unquoted.
    const Path file = profile / L"mein Programm.exe";
    fs::copy_file(builtFile(L"probe.exe"), file);
    box(L"file12") = file;
    EXPECT_EQ(probed([&] { control(L"file12").raiseEvent(L"DblClick"); }), Texts{file});
}

TEST_F(Files, WithoutAFileOneIsPicked) {
    std::optional<std::wstring> answer;
    host::FilePicker shown;
    // The comma operator stores the picker for the checks and then returns the answer. An empty
    // answer stands for a cancelled dialog and must leave the box as it was.
    excel->application->onPickFile = [&](const host::FilePicker& picker) { return shown = picker, answer; };
    box(L"file3") = L"C:\\fehlt.txt";
    control(L"file3").raiseEvent(L"DblClick");
    EXPECT_EQ(box(L"file3"), L"C:\\fehlt.txt");
    EXPECT_EQ(shown.title, L"Bitte wählen Sie eine Datei aus");
    EXPECT_FALSE(shown.allowsSeveral);
    EXPECT_EQ(shown.filters, (decltype(shown.filters){{L"Alle Dateien", L"*.*"}}));

    answer = L"C:\\gewählt.txt";
    control(L"file3").raiseEvent(L"DblClick");
    EXPECT_EQ(box(L"file3"), answer);
}

class Desktop : public AddInTest {
protected:
    using Window = vex::Owned<HWND, DestroyWindow>;

    // From the second call on RegisterClassW fails because the name is taken, and the window uses
    // the class registered the first time. The returned owner destroys the window when it goes out
    // of scope.
    static Window createWindow(const wchar_t* caption, DWORD style = 0, HWND owner = nullptr) {
        WNDCLASSW type{};
        type.lpfnWndProc = DefWindowProcW;
        type.lpszClassName = L"ThunderDFrame";
        RegisterClassW(&type);
        return Window{CreateWindowW(type.lpszClassName, caption, style, 0, 0, 9, 9, owner, nullptr, nullptr, nullptr)};
    }
    void copy(const Variant& text) { run("TextInZwischenablage", &text); }
};

TEST_F(Desktop, TextReachesTheClipboardUnlessThatIsHeld) {
    copy(L"Grüße\r\n日");
    // The character 日 comes back as a question mark, whereas umlauts and line breaks are kept.
    EXPECT_EQ(clipboardText(), L"Grüße\r\n?");

    const Window holder = createWindow(L"");
    // While one window holds the clipboard open, others can't open it. The copy must then give up
    // and leave the earlier text in place.
    ASSERT_TRUE(OpenClipboard(holder.get()));
    copy(L"zu spät");
    CloseClipboard();
    EXPECT_EQ(clipboardText(), L"Grüße\r\n?");

    copy(L"");
    EXPECT_EQ(clipboardText(), L"");
}

TEST_F(Desktop, AFormWindowIsFoundByItsCaptionAndGetsAnIcon) {
    const Window window = createWindow(L"ZVN Kalender: März");
    // Window handles have only 32 significant bits, so a 32-bit integer can carry one in a 64-bit
    // process too.
    std::int32_t handle = HandleToLong(window.get());
    EXPECT_EQ(ask("FormHandleHolen", Variant{L"ZVN Kalender: März"}.raw()), Variant{int{handle}});
    EXPECT_EQ(ask("FormHandleHolen", Variant{L"Kein Fenster"}.raw()), Variant{0});

    const Path icon = profile / L"kalender.ico";
    const auto setIcon = [&] { run("FormIconSetzen", &handle, Variant{icon.c_str()}.raw()); };
    // The icon file doesn't exist yet, so this call must leave the window without an icon.
    setIcon();
    EXPECT_EQ(SendMessageW(window.get(), WM_GETICON, ICON_BIG, 0), 0);

    // One pixel of 32 bits: the directory, a bitmap header, the pixel and its mask.
    const WORD words[] = {0,  1, 1, 0x0101, 0, 1, 32, 48, 0, 22, 0, 40, 0, 1,    0,      2, 0, 1,
                          32, 0, 0, 0,      0, 0, 0,  0,  0, 0,  0, 0,  0, 0xFF, 0xFF00, 0, 0};
    // The size is given because the data contains zero bytes, at which a plain C string would end.
    writeFile(icon, {reinterpret_cast<const char*>(words), sizeof words});
    setIcon();
    EXPECT_NE(SendMessageW(window.get(), WM_GETICON, ICON_SMALL, 0), 0);
    EXPECT_NE(SendMessageW(window.get(), WM_GETICON, ICON_BIG, 0), 0);
}

TEST_F(Desktop, TheRealMessageBoxBlocksEveryWindowAndLiesAboveTheForm) {
    // The third window is disabled from the start and must still be so at the end: only windows
    // that the message box itself blocked may be enabled again.
    const Window sheet = createWindow(L"Mappe1", WS_VISIBLE), disabled = createWindow(L"", WS_DISABLED);
    const Window calendar = createWindow(L"Kalender", WS_VISIBLE, sheet.get());
    const auto enabled = [&] {
        return std::array<bool, 3>{!!IsWindowEnabled(sheet.get()), !!IsWindowEnabled(calendar.get()),
                                   !!IsWindowEnabled(disabled.get())};
    };
    // A timer callback is a plain function pointer and can't capture, so it reaches the current
    // answer through this static variable.
    static std::function<void(HWND)> answer;
    const TIMERPROC whileItIsUp = [](HWND, UINT, UINT_PTR timer, DWORD) __attribute__((stdcall)) {
        // The message box runs its own message loop, which delivers the timer. Ticks that come
        // before the box is up find nothing and wait for the next one.
        if (const HWND question = FindWindowW(nullptr, L"ZVN")) {
            // Stops the timer before answering, so that no later tick answers a second time.
            KillTimer(nullptr, timer);
            answer(question);
        }
    };
    runtime->messageBox = realRuntime->messageBox;
    open();
    // Whichever window is active, the box must belong to the calendar, and the same window must be
    // active again afterwards.
    for (const HWND active : {calendar.get(), sheet.get()}) {
        answer = [&](HWND question) {
            EXPECT_EQ(enabled(), (std::array{false, false, false}));
            EXPECT_EQ(GetWindow(question, GW_OWNER), calendar.get());
            EXPECT_TRUE(GetDlgItem(question, IDYES) && GetDlgItem(question, IDNO));
            EndDialog(question, IDYES);
        };
        // Entering the same date twice provokes the question, and Yes empties the second box.
        box(L"dat1") = box(L"dat2") = L"01.01.2025";
        SetActiveWindow(active);
        // Has to be set beforehand, because the call below doesn't return until the box is
        // answered.
        SetTimer(nullptr, 0, 10, whileItIsUp);
        form().call("DatumslisteSpeichern");
        EXPECT_EQ(box(L"dat2"), L"");
        EXPECT_EQ(enabled(), (std::array{true, true, false}));
        EXPECT_EQ(GetActiveWindow(), active);
    }
}

TEST_F(Desktop, TheRealClockIsWindowsLocalTime) {
    const auto localTime = [] {
        SYSTEMTIME time;
        GetLocalTime(&time);
        // The clock is compared in whole seconds, so the milliseconds are dropped.
        time.wMilliseconds = 0;
        DATE date = 0;
        SystemTimeToVariantTime(&time, &date);
        return date;
    };
    const DATE before = localTime(), read = realRuntime->now();
    // The margin of 1e-8 days is just under a millisecond and absorbs rounding in the
    // floating-point dates.
    EXPECT_GE(read, before - 1e-8);
    EXPECT_LE(read, localTime() + 1e-8);
}

} // namespace
} // namespace test
