/*
 * Connects the library with the object model: calls go out by export name and come back through
 * plain functions that carry no context. Those functions find their Excel through the shared
 * pointer `running`. `start` hands over the workbook, then the callbacks, and only then runs
 * `Autostart`. A form is listed by `loadForm` and dropped by `unload` or the destructor.
 */
#include "host/excel.h"

#include <algorithm>

namespace host {
namespace {

// Set at the end of the constructor and cleared only after `TearDown`, so that callbacks made
// during the teardown still find their Excel.
Excel* running = nullptr;

/// The workbook's class `clsArbeitsmappe`.
class WorkbookEvents : public Dispatch {
public:
    WorkbookEvents() : Dispatch{L"clsArbeitsmappe"} {
        objectProperty(L"WB", [this](const vex::Object& workbook) {
            workbook_ = &dynamic_cast<Workbook&>(*workbook.dispatch());
            // The listener holds a bare `this`; `terminate` has to erase it before the object
            // goes.
            workbook_->closeListeners[this] = [this] {
                VARIANT_BOOL cancel = VARIANT_FALSE;
                call("WB_BeforeClose", &cancel);
            };
        });
    }

    void call(std::string_view key, auto... arguments) {
        IDispatch* me = this;
        running->library.call(key, &me, arguments...);
    }

private:
    void terminate() override {
        if (workbook_)
            workbook_->closeListeners.erase(this);
        // An object that outlives its Excel has no library left to call.
        if (running)
            call("clsArbeitsmappe:release");
    }

    Ref<Workbook> workbook_;
};

/// An error must never leave a callback.
void callback(std::wstring_view name, auto work) {
    vex::attempt([&] {
        // Noted ahead of the work, so that a throw from the monitor skips the work.
        monitor().note({L"callback", name, false});
        work();
    });
}

void __stdcall unloadForm(IDispatch* form) {
    callback(L"unload", [&] { running->unload(dynamic_cast<Form&>(*form), Excel::CloseMode::byCode); });
}

void __stdcall createObject(VARIANT* result, BSTR classId, BSTR) {
    // The assignment comes last: when the creation throws, `*result` keeps what it had.
    callback(L"create", [&] { *result = Variant{vex::Object::create(classId, CLSCTX_INPROC_SERVER)}.detach(); });
}

// Index 0 gives a form and 2 the workbook's events. Another index, or a failure on the way, gives
// null.
IDispatch* __stdcall createInstance(std::int32_t index) {
    Ref<IDispatch> instance;
    callback(L"factory", [&] {
        if (index == 0) {
            instance = &running->loadForm();
        } else if (index == 2) {
            const auto events = make<WorkbookEvents>();
            events->call("clsArbeitsmappe:constructor");
            instance = events.get();
        }
    });
    return instance.detach();
}

void __stdcall debugOutput(BSTR text) {
    callback(L"debug", [&] {
        if (running->onDebugOutput)
            running->onDebugOutput(vex::view(text));
    });
}

} // namespace

// Members are initialised in the header's order, so `application` exists before `addIn` and
// `worksheet` are opened from it.
Excel::Excel(const std::wstring& folder, const std::wstring& addInPath)
    : library{folder}, addIn{application->open(addInPath)}, worksheet{
                                                                application->open(L"Mappe1").addSheet(L"Tabelle1")} {
    addIn.addDesignedSheets();
    application->thisWorkbook = &addIn;
    application->activeSheet = &worksheet;
    running = this;
}

Excel::~Excel() {
    for (const Ref<Form>& form : std::exchange(forms, {}))
        form->terminate();
    library.call<std::int32_t>("TearDown");
    running = nullptr;
    application->quit();
}

int Excel::setThisWorkbook() {
    IDispatch* workbook = &addIn;
    return library.call<std::int32_t>("SetThisWorkbook", &workbook);
}

void Excel::registerCallbacks() {
    library.call<std::int32_t>("RegisterCallback", 2, &unloadForm);
    library.call<std::int32_t>("RegisterCallback", 4, &createObject);
    library.call<std::int32_t>("RegisterCallback", 6, &createInstance);
    library.call<std::int32_t>("RegisterCallback", 7, &debugOutput);
}

bool Excel::start() {
    if (setThisWorkbook() != 1)
        return false;
    registerCallbacks();
    library.call("Autostart");
    return true;
}

void Excel::closeAddIn() {
    // Runs over a copy, for a listener may release its object, whose `terminate` erases the entry
    // from the original.
    for (const auto& [key, listener] : decltype(addIn.closeListeners){addIn.closeListeners})
        listener();
    while (!forms.empty())
        unload(*forms.back(), CloseMode::byCode);
    library.call<std::int32_t>("TearDown");
}

Form& Excel::loadForm() {
    const auto form = make<Form>(library);
    forms.push_back(form);
    form->call("UserForm_Initialize");
    // The form was listed before Initialize, so that handler can already unload it. The local
    // reference keeps it alive for this check.
    if (std::ranges::find(forms, form.get(), &Ref<Form>::get) == forms.end())
        raise(L"Das Formular wurde beim Laden geschlossen.");
    return *form;
}

void Excel::unload(Form& form, CloseMode mode) {
    // Keeps the form alive until the end of the function, past the erasure that drops the list's
    // own reference.
    const Ref<Form> closing{&form};
    std::int16_t cancel = 0, closeMode = static_cast<std::int16_t>(mode);
    form.call("UserForm_QueryClose", &cancel, &closeMode);
    if (cancel)
        return;
    form.visible = false;
    std::erase_if(forms, [&](const Ref<Form>& loaded) { return loaded.get() == &form; });
}

} // namespace host
