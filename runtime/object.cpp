#include "runtime/object.h"

#include <ocidl.h>

#include <algorithm>
#include <vector>

namespace vex {
namespace {

// Macros talk to Excel in American English. Under any other locale "dd.MM.yyyy" is no number format.
constexpr LCID macroLocale = 1033;

void lookUp(IDispatch& object, std::span<const wchar_t*> names, DISPID* ids) {
    check(object.GetIDsOfNames(IID_NULL, const_cast<LPOLESTR*>(names.data()), static_cast<UINT>(names.size()),
                               macroLocale, ids));
}

[[noreturn]] void rethrow(EXCEPINFO& exception) {
    if (exception.pfnDeferredFillIn)
        exception.pfnDeferredFillIn(&exception);
    const Bstr source = Bstr::adopt(exception.bstrSource);
    const Bstr helpFile = Bstr::adopt(exception.bstrHelpFile);
    const Bstr description = Bstr::adopt(exception.bstrDescription);
    throw Error{FAILED(exception.scode) ? exception.scode : DISP_E_EXCEPTION, description.str()};
}

} // namespace

Object Object::create(Name classId, CLSCTX where) {
    CLSID id{};
    check(CLSIDFromProgID(classId.c_str(), &id));
    Ref<IDispatch> object;
    check(CoCreateInstance(id, nullptr, where, IID_IDispatch, reinterpret_cast<void**>(object.put())));
    return Object{std::move(object)};
}

IDispatch& Object::target() const {
    if (!object_)
        throw Error{E_POINTER};
    return *object_;
}

Variant Object::invoke(DISPID member, WORD kind, std::span<Variant> reversed, std::span<DISPID> names) const {
    // An event that nests inside the call may drop every other reference to the object.
    const Ref<IDispatch> held{&target()};
    DISPPARAMS parameters{reinterpret_cast<VARIANT*>(reversed.data()), names.data(), static_cast<UINT>(reversed.size()),
                          static_cast<UINT>(names.size())};
    Variant result;
    EXCEPINFO exception{};
    UINT badArgument = 0;
    const HRESULT status = held->Invoke(member, IID_NULL, macroLocale, kind, &parameters,
                                        kind & DISPATCH_PROPERTYGET ? result.put() : nullptr, &exception, &badArgument);
    if (status == DISP_E_EXCEPTION)
        rethrow(exception);
    check(status);
    return result;
}

Variant Object::invoke(Name member, WORD kind, std::span<Variant> arguments) const {
    const wchar_t* name = member.c_str();
    DISPID id = DISPID_UNKNOWN;
    lookUp(target(), {&name, 1}, &id);
    std::ranges::reverse(arguments);
    DISPID valueName = DISPID_PROPERTYPUT;
    return invoke(id, kind, arguments, {&valueName, kind & DISPATCH_PROPERTYGET ? 0u : 1u});
}

void Object::putObject(Name member, const Object& value) const {
    Variant argument{value};
    invoke(member, DISPATCH_PROPERTYPUTREF, {&argument, 1});
}

Variant Object::callNamed(Name member, std::initializer_list<NamedArgument> arguments) const {
    std::vector<const wchar_t*> names{member.c_str()};
    std::vector<Variant> values;
    for (const NamedArgument& argument : arguments) {
        names.push_back(argument.name);
        values.push_back(argument.value);
    }
    std::vector<DISPID> ids(names.size());
    lookUp(target(), names, ids.data());
    return invoke(ids.front(), DISPATCH_METHOD | DISPATCH_PROPERTYGET, values, std::span{ids}.subspan(1));
}

bool Object::hasTypeName(std::wstring_view name) const {
    if (!object_)
        return false;
    // IDispatch's own type information names an interface, so it is only the second choice.
    Ref<ITypeInfo> type;
    const auto classInfo = object_.query<IProvideClassInfo>();
    if (!classInfo || FAILED(classInfo->GetClassInfo(type.put())))
        object_->GetTypeInfo(0, macroLocale, type.put());
    if (!type)
        return false;
    Bstr actual;
    check(type->GetDocumentation(MEMBERID_NIL, actual.put(), nullptr, nullptr, nullptr));
    return view(actual.get()) == name;
}

Enumerator::Enumerator(const Object& collection) {
    const Variant answer = collection.invoke(DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET, {}, {});
    if (answer.type() == VT_UNKNOWN || answer.type() == VT_DISPATCH)
        items_ = Ref<IUnknown>{answer.raw().punkVal}.query<IEnumVARIANT>();
    if (!items_)
        throw Error{DISP_E_NOTACOLLECTION};
}

bool Enumerator::next(Object& item) {
    Variant value;
    ULONG fetched = 0;
    const HRESULT status = items_->Next(1, value.put(), &fetched);
    check(status);
    if (status != S_OK)
        return false;
    item = value.object();
    return true;
}

} // namespace vex
