// Times the library through its exports, and sets each figure beside what its host calls alone would cost.
#include "host/excel.h"
#include "host/measuring.h"
#include "runtime/files.h"
#include "runtime/text.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using host::Area;

// Both values are for a single run. The host calls are an average, so they can have a fraction.
struct Figure {
    double nanoseconds, hostCalls;
};

/// For one run of `work`: the median of several batches.
Figure measure(int runsInABatch, auto work, int batches = 15) {
    std::vector<double> times;
    // The counter is read and not reset, so the difference at the end covers every batch. For 240
    // runs in 15 batches it is divided by 3600.
    const auto callsBefore = host::monitor().calls;
    for (int batch = 0; batch < batches; ++batch) {
        const auto start = steady_clock::now();
        for (int run = 0; run < runsInABatch; ++run)
            work(run);
        // The clock is read only around a whole batch, so that its own cost spreads over all the
        // runs in it.
        times.push_back(duration<double, std::nano>{steady_clock::now() - start}.count() / runsInABatch);
    }
    std::ranges::sort(times);
    // Of 15 sorted times this takes index 7, so a few disturbed batches do not move the figure.
    // The host calls are a mean over all batches instead. Both counts must be at least 1.
    return {times[times.size() / 2], static_cast<double>(host::monitor().calls - callsBefore) / batches / runsInABatch};
}

// Holds one running host with the library and its form, which all measurements share and change in
// turn. A measurement therefore clears or fills the cells it depends on, and `form()` needs a
// loaded form to be at the front of the list.
class Bench {
public:
    explicit Bench(const fs::path& folder) : excel_{folder.wstring() + L'\\'} {
        if (!excel_.start())
            throw std::runtime_error{"the library does not start"};
        host::Worksheet& settings = excel_.addIn.sheet(L"Einstellungen");
        for (int row = 1; row <= 12; ++row) {
            // Row 1 gives 10.03.2025 and row 12 gives 21.03.2025, so the form has twelve
            // remembered dates to deal with.
            settings[vex::numbered(L"rng_dat", row)].value = vex::numbered(L"", row + 9) + L".03.2025";
            settings[vex::numbered(L"rng_datInfo", row)].value = L"Termin";
        }
        // Comes before the form is shown, because the form's start-up imports the settings before
        // it reads them.
        excel_.library.call("EinstellungenExportieren");
        excel_.library.call("KalenderAnzeigen");
        host::Control& button = form().get(L"btnHeute");
        // Needs a control of the loaded form, and must be known before the first `report`, which
        // divides by it.
        bareCall_ = measure(100'000, [&](int) { host::bareCall(button, L"Caption"); }).nanoseconds;
        std::printf("%-34s %10.0f ns\n", "one bare call to the stand-in", bareCall_);
    }

    void holidays() {
        const auto isHoliday = excel_.library.function<VARIANT, DATE*, VARIANT>("IstFeiertag");
        const vex::Variant state = L"BY";
        const Figure figure = measure(100'000, [&](int run) {
            // As an automation date 36526 is 1 January 2000. The remainder runs from 0 to 36524,
            // so the dates end at 31 December 2099 and then start over.
            DATE date = 36526 + run % 36525;
            isHoliday(&date, state.raw());
        });
        std::printf("%-34s %10.0f ns %9.0f host calls\n", "IstFeiertag", figure.nanoseconds, figure.hostCalls);
    }

    void monthTurn() {
        // Runs 0 to 119 step forward and 120 to 239 step back, so a batch makes as many steps one
        // way as the other.
        report("month turn", measure(240, [&](int run) { form().call(run < 120 ? "MonatVor" : "MonatZurueck"); }));
    }

    void selectionChange() {
        // The dates lie 11 days apart: 12 January, 23 January, 3 February and so on. Some
        // selections thus stay within a month and others change it. Column 3 gets no values, for
        // the second measurement.
        for (int row = 1; row <= 200; ++row)
            sheet().cell(row, 2).value = vex::Date{vex::Day{2025y / 1 / 1} + days{row * 11}};
        report("selection change, to a date", measure(200, [&](int run) { sheet().select(Area::cell(run + 1, 2)); }));
        report("selection change, to no date", measure(200, [&](int run) { sheet().select(Area::cell(run + 1, 3)); }));
    }

    void startUp() {
        report("form start-up", measure(10, [&](int) {
                   // The old form goes first, so that `form()` finds the new one. The last run
                   // leaves a form loaded for the measurements that follow.
                   excel_.forms.clear();
                   excel_.loadForm();
               }));
    }

    void formattingAll() {
        sheet().cells.clear();
        for (int row = 1; row <= 1000; ++row)
            sheet().cell(row, 1).value = vex::Date{45000.0};
        // Both selections cover the same 1000 filled cells, but the second spans the whole sheet.
        // Comparing them shows what the empty cells add.
        for (const auto& [name, area] :
             {std::pair{"FormatAufAuswahl, 1000 used cells", L"A1:A1000"}, {"  their whole sheet", L"A1:XFD1048576"}}) {
            sheet().selection = Area::parse(area);
            report(name, measure(10, [&](int) { form().call("FormatAufAuswahl"); }));
        }
    }

    void formatting() {
        sheet().cells.clear();
        sheet().cell(1, 1).value = L"Datum";
        // One row in 16 holds a date, down to the last row of the sheet. The smallest selection of
        // 1024 cells thus contains 64 dates.
        for (int row = 16; row <= Area::lastRow; row += 16)
            sheet().cell(row, 1).value = vex::Date{45000.0};
        for (const int cells : {1024, 32768, Area::lastRow}) {
            sheet().selection = {1, 1, cells, 1};
            const auto format = [&](int) { form().call("FormatAufAuswahl"); };
            // One run a batch and three batches, because a single run already goes through up to a
            // whole column.
            const Figure figure = measure(1, format, 3);
            report(("FormatAufAuswahl, " + std::to_string(cells) + " cells").c_str(), figure);

            const std::size_t before = host::heapInUse();
            std::size_t atLastCell = 0;
            // Counts the calls of `Next` down from the number of cells and notes the heap at the
            // last one. The count sits behind a shared pointer, so the lambda can change it
            // without being mutable and copies share it. This is a run of its own, which keeps the
            // counting out of the time above.
            host::monitor().intercept = [&, left = std::make_shared<int>(cells)](const host::Call& call) {
                if (call.member == L"Next" && --*left == 0)
                    atLastCell = host::heapInUse();
            };
            format(0);
            // The interceptor refers to locals of this loop pass, so it has to go before they do.
            host::monitor().intercept = {};
            std::printf("%45.0f ns a cell, %lld bytes more heap at the last one\n", figure.nanoseconds / cells,
                        static_cast<long long>(atLastCell - before));
        }
    }

private:
    host::Form& form() { return *excel_.forms.front(); }
    host::Worksheet& sheet() { return excel_.worksheet; }

    void report(const char* name, Figure figure) const {
        // A factor of 1.00 would mean that the time is all host calls. With 1000 calls at 500 ns
        // each, a run of 2 ms gives 4.00.
        std::printf("%-34s %10.3f ms %9.0f host calls, %.2f times their bare cost\n", name, figure.nanoseconds / 1e6,
                    figure.hostCalls, figure.nanoseconds / (figure.hostCalls * bareCall_));
    }

    host::Excel excel_;
    double bareCall_ = 0;
};

} // namespace

int main(int count, char** arguments) {
    if (count != 2) {
        std::puts("usage: zelvano_bench FOLDER_OF_THE_LIBRARY");
        return 2;
    }
    const fs::path folder = fs::absolute(arguments[1]), profile = fs::temp_directory_path() / vex::randomName();
    fs::create_directories(profile / L"Documents");
    // Set before the library starts, so that whatever looks up the user profile finds the
    // temporary folder, which is deleted at the end.
    SetEnvironmentVariableW(L"USERPROFILE", profile.c_str());
    CoInitialize(nullptr);

    Bench bench{folder};
    bench.holidays();
    bench.monthTurn();
    bench.selectionChange();
    bench.startUp();
    bench.formattingAll();
    bench.formatting();
    for (const char* name : {"Zelvano_xlam_64.dll", "Zelvano_xlam_32.dll"})
        std::printf("%-34s %10.0f KiB, runtime included\n", name,
                    static_cast<double>(fs::file_size(folder / name)) / 1024);
    fs::remove_all(profile);
}
