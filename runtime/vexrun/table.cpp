/*
 * Puts the entries into one constant table and keeps the little state there is between calls.
 * start stores the reset function and finds the application, takeApplication gives that away, and
 * dispatch runs the reset when the project has ended.
 */
#include "runtime/handle.h"
#include "runtime/object.h"
#include "runtime/vexrun/entries.h"

namespace vexrun {
namespace {

vex::Immortal<vex::Ref<IDispatch>> application;
void (*resetProject)() = nullptr;

int32_t start(IDispatch* workbook, void (*reset)()) {
    resetProject = reset;
    return vex::resultOf([&] {
        *application = {};
        if (!workbook)
            return;
        *application = vex::Object{workbook}.child(L"Application").dispatch();
        // The lookup can succeed and still bring Nothing, which is refused here.
        if (!*application)
            throw vex::Error{E_POINTER};
    });
}

IDispatch* takeApplication() {
    // The reference passes to the caller, who must release it. A second call gets null until start
    // has run again.
    return application->detach();
}

void dispatch(void*, const VARIANT*, const VARIANT*, const VARIANT*, int32_t code) {
    // Other codes are ignored, and so is this one while no reset function is set.
    if (code == VEXRUN_DISPATCH_END && resetProject)
        resetProject();
}

// Designated initializers must keep the order of the fields in VexTable.
constexpr VexTable table{
    .version = VEXRUN_TABLE_VERSION,
    .start = start,
    .takeApplication = takeApplication,
    .dispatch = dispatch,
    .onIdentifier = nullptr,
    .onModulesStarting = nullptr,
    .onStop = {},
    .onClose = {},
    .onHostCallDone = nullptr,
    .convert = convert,
    .format = format,
    .shortDate = shortDate,
    .monthName = monthName,
    .now = now,
    .steadySeconds = steadySeconds,
    .environment = environment,
    .exists = exists,
    .readTextFile = readTextFile,
    .writeTextFile = writeTextFile,
    .copyFile = copyFile,
    .moveFile = moveFile,
    .deleteFile = deleteFile,
    .messageBox = messageBox,
    .shell = shell,
    .doEvents = doEvents,
};

} // namespace
} // namespace vexrun

// The name must stay equal to VEXRUN_TABLE_EXPORT. The table is static, so the caller never frees
// it.
extern "C" __declspec(dllexport) const VexTable* vexrunTable() {
    return &vexrun::table;
}
