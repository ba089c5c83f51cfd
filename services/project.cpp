#include "services/project.h"

#include "runtime/binding.h"

namespace zelvano {
namespace {

vex::Immortal<Project> state;

template <class Function, std::size_t type>
struct Callback {
    static Function* ifRegistered() { return reinterpret_cast<Function*>(state->HostCallbackTable[type]); }
    static Function& required() {
        if (!ifRegistered())
            throw vex::Error{E_NOTIMPL};
        return *ifRegistered();
    }
};

using Unload = Callback<void __stdcall(IDispatch* form), 2>;
using Create = Callback<void __stdcall(VARIANT* result, BSTR classId, BSTR server), 4>;
using Factory = Callback<IDispatch* __stdcall(std::int32_t index), 6>;
using Debug = Callback<void __stdcall(BSTR text), 7>;

enum class Instance : std::int32_t { calendarForm = 0, workbookEvents = 2 };

Object InstanceFactory(Instance index) {
    return Object{vex::Ref<IDispatch>::adopt(Factory::required()(static_cast<std::int32_t>(index)))};
}

} // namespace

Project& project() {
    return *state;
}

std::shared_ptr<KalenderForm> GetDefaultInstance() {
    if (state->DefaultInstance)
        return state->DefaultInstance;
    // The host keeps the form alive until it is unloaded.
    const Object form = InstanceFactory(Instance::calendarForm);
    return state->DefaultInstance = recordOf<KalenderForm>(form.dispatch());
}

NewInstance NewInstanceFromHost() {
    const Object events = InstanceFactory(Instance::workbookEvents);
    return {events, recordOf<clsArbeitsmappe>(events.dispatch())};
}

void unloadForm(const KalenderForm& form) {
    if (const Window window = form.window())
        Unload::required()(window.dispatch());
}

Variant CreateObjectViaHost(std::wstring_view classId, std::wstring_view server) {
    Variant result;
    Create::required()(result.put(), vex::Bstr{classId}.get(), vex::Bstr{server}.get());
    vex::notify(vex::table().onHostCallDone);
    return result;
}

void DebugAusgabe(const Variant& value) {
    if (auto* const print = Debug::ifRegistered())
        print(vex::Bstr{vex::joinText(value)}.get());
}

} // namespace zelvano
