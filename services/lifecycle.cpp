#include "services/lifecycle.h"

#include "runtime/binding.h"
#include "runtime/files.h"
#include "services/project.h"

namespace zelvano {
namespace {

HMODULE thisLibrary = nullptr;

/// After the macro project was reset. Its forms are gone, though no Terminate event has said so.
void reset() noexcept {
    endAllRecords();
    project().g_Ereignisse = {};
    project().g_KompaktModus = 0;
}

// Texts and constants are compiled in.
void startModules(const VexTable& runtime) {
    project().knownFile = {}; // this may be another workbook
    for (const wchar_t* identifier : buildIdentifiers)
        vex::notify(runtime.onIdentifier, identifier);
    project().ApplicationObject = Application{Object{vex::Ref<IDispatch>::adopt(runtime.takeApplication())}};
    vex::notify(runtime.onModulesStarting, 0);
}

// Touches no host object, for it also runs when the library is detached.
void stopModules(const VexTable& runtime) {
    for (const auto hook : runtime.onStop)
        vex::notify(hook);
    project().g_KompaktModus = 0;
}

} // namespace

std::int32_t SetThisWorkbook(IDispatch** workbook) noexcept {
    if (!vex::attempt([] { vex::bind(thisLibrary); }))
        return 0;
    const auto runtime = vex::boundRuntime();
    IDispatch* const object = workbook ? *workbook : nullptr;
    const std::int32_t answer = runtime->table->start(object, reset);
    if (!object) {
        stopModules(*runtime->table);
        return answer;
    }
    if (answer != 0)
        return answer;
    startModules(*runtime->table);
    return 1;
}

std::int32_t TearDown() noexcept {
    if (const auto runtime = vex::boundRuntime()) {
        stopModules(*runtime->table);
        vex::unbind();
    }
    return 0;
}

std::int32_t RegisterCallback(std::int32_t type, void* function) noexcept {
    if (type >= 1 && type < std::ssize(project().HostCallbackTable))
        project().HostCallbackTable[static_cast<std::size_t>(type)] = function;
    return type;
}

std::int32_t RegisterValue(std::int32_t type, std::intptr_t value) noexcept {
    if (type == 2 || (type >= 4 && type <= 6))
        project().HostValueTable[static_cast<std::size_t>(type)] = value;
    return type;
}

void CloseHook(std::int16_t* cancel) noexcept {
    const auto runtime = vex::boundRuntime();
    if (!runtime || !cancel)
        return;
    for (const auto hook : runtime->table->onClose)
        if (*cancel == 0)
            vex::notify(hook, cancel);
}

std::int32_t Dispatcher(void* target, const VARIANT& first, const VARIANT& second, const VARIANT& third,
                        std::int32_t code) noexcept {
    if (const auto runtime = vex::boundRuntime())
        runtime->table->dispatch(target, &first, &second, &third, code);
    return 0;
}

VARIANT RuntimeFolder() noexcept {
    Variant folder;
    if (const auto runtime = vex::boundRuntime())
        vex::attempt([&] { folder = vex::folderOf(runtime->library.get()); });
    return folder.detach();
}

} // namespace zelvano

extern "C" BOOL WINAPI DllMain(HINSTANCE library, DWORD reason, void* processIsEnding) {
    if (reason == DLL_PROCESS_ATTACH)
        zelvano::thisLibrary = library;
    // At the end of the process the runtime, loaded after us, has been detached before us.
    else if (reason == DLL_PROCESS_DETACH && !processIsEnding)
        zelvano::TearDown();
    return TRUE;
}
