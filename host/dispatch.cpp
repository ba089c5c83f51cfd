/*
 * Implements automation objects whose members are closures registered by name. GetIDsOfNames turns
 * a name into an id, Invoke turns the id back into a position, and perform checks the call, puts
 * the arguments in order, notes the call in the monitor and runs the closure. Exceptions become
 * result codes there, with their text kept for fillInException. Collection builds on this with
 * lookup by key and enumeration. The monitor is shared by all objects and counts calls, references
 * and live objects.
 */
#include "host/dispatch.h"

#include "runtime/handle.h"

#include <algorithm>
#include <map>

namespace host {
namespace {

constexpr HRESULT applicationError = static_cast<HRESULT>(0x800A03EC);
constexpr std::wstring_view newEnum = L"_NewEnum";
// Also the most members an object can have before its ids run into those of the next.
constexpr DISPID idsPerObject = 1024;
// Must cover the widest member: Match takes three, and so does writing a list cell with row,
// column and value. Anything beyond makes borrowed.at throw.
constexpr std::size_t mostArguments = 3;

wchar_t folded(wchar_t c) {
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c + 32) : c;
}

// Folds letters as sameName does. If the two differed, equal names could hash apart and never be
// found.
std::size_t hashOf(std::wstring_view name) {
    std::size_t hash = 0;
    for (const wchar_t c : name)
        hash = hash * 131 + folded(c);
    return hash;
}

/// The position of `name` among things of which `hashes` has the names' hashes; its size when not there.
std::size_t positionOf(std::wstring_view name, const std::vector<std::size_t>& hashes, auto nameAt) {
    const std::size_t hash = hashOf(name);
    std::size_t position = 0;
    // Hashes are compared first and names only on a hit, so a chance collision does no harm. With
    // duplicates the first wins.
    while (position < hashes.size() && (hashes[position] != hash || !sameName(nameAt(position), name)))
        ++position;
    return position;
}

Ref<ITypeInfo> typeInfo(const std::wstring& name, TYPEKIND kind) {
    static vex::Immortal<Ref<ICreateTypeLib2>> library;
    static vex::Immortal<std::map<std::wstring, Ref<ITypeInfo>>> known;
    // The entry stays null if creation throws, so the next request tries again. The cache goes by
    // name alone: the kind asked for first is the one kept.
    Ref<ITypeInfo>& info = (*known)[name];
    if (!info) {
        if (!*library)
            vex::check(CreateTypeLib2(sizeof(void*) == 8 ? SYS_WIN64 : SYS_WIN32, L"stand-in.tlb", library->put()));
        Ref<ICreateTypeInfo> created;
        vex::check((*library)->CreateTypeInfo(const_cast<LPOLESTR>(name.c_str()), kind, created.put()));
        info = created.query<ITypeInfo>();
    }
    return info;
}

// Excel may fill an exception in late, so the stand-in always does.
std::wstring lateDescription;
// One slot for all objects: the next failure overwrites it, so a caller has to fill in its
// exception before making another failing call.
HRESULT lateCode = S_OK;

HRESULT __stdcall fillInException(EXCEPINFO* exception) {
    exception->scode = lateCode;
    exception->bstrSource = SysAllocString(L"Microsoft Excel");
    exception->bstrDescription = SysAllocString(lateDescription.c_str());
    return S_OK;
}

// Recorded as well as raised, so it can still be seen when the caller swallows the error.
[[noreturn]] void violation(std::wstring what) {
    monitor().violations.push_back(what);
    raise(what);
}

class Enumeration final : public IEnumVARIANT {
public:
    Enumeration(Dispatch& collection, std::function<Variant()> cursor)
        : collection_{&collection}, cursor_{std::move(cursor)} {}

    // The counted reference made here passes to the caller through detach.
    HRESULT __stdcall QueryInterface(REFIID id, void** result) override {
        *result = id == IID_IUnknown || id == IID_IEnumVARIANT ? Ref<IEnumVARIANT>{this}.detach() : nullptr;
        return *result ? S_OK : E_NOINTERFACE;
    }
    ULONG __stdcall AddRef() override { return ++references_; }
    ULONG __stdcall Release() override {
        const ULONG left = --references_;
        if (left == 0)
            delete this;
        return left;
    }
    HRESULT __stdcall Next(ULONG wanted, VARIANT* items, ULONG* fetched) override {
        ULONG count = 0;
        const HRESULT status = vex::resultOf([&] {
            monitor().note({collection_->label(), L"Next", false});
            // An empty item marks the end, so a cursor cannot deliver one. The count is tested
            // first, so that no item is drawn from the cursor and then dropped.
            for (Variant item; count < wanted && !(item = cursor_()).isEmpty();)
                items[count++] = item.detach();
        });
        if (fetched)
            *fetched = count;
        // With one item left and two wanted, fetched is 1 and the answer S_FALSE. A failure is
        // passed on as it is.
        return FAILED(status) || count == wanted ? status : S_FALSE;
    }
    HRESULT __stdcall Skip(ULONG) override { return E_NOTIMPL; }
    HRESULT __stdcall Reset() override { return E_NOTIMPL; }
    HRESULT __stdcall Clone(IEnumVARIANT**) override { return E_NOTIMPL; }

private:
    // The cursor may point into the collection, so this reference keeps it alive as long as the
    // enumeration.
    Ref<Dispatch> collection_;
    std::function<Variant()> cursor_;
    ULONG references_ = 0;
};

} // namespace

void Monitor::note(const Call& call) {
    ++calls;
    if (intercept)
        decltype(intercept){intercept}(call); // a copy, for it may replace itself
}

Monitor& monitor() {
    static vex::Immortal<Monitor> one;
    return *one;
}

void raise(const std::wstring& description) {
    throw vex::Error{applicationError, description};
}

// The result goes into a separate variant, leaving the given one unchanged. With the flag, a
// boolean becomes True or False as text, not a number. A conversion that fails throws.
Variant coerce(const Variant& value, VARTYPE type) {
    Variant result;
    vex::check(
        VariantChangeTypeEx(result.put(), const_cast<VARIANT*>(&value.raw()), american, VARIANT_ALPHABOOL, type));
    return result;
}

std::wstring textOf(const Variant& value) {
    return std::wstring{value.isText() ? value.text() : coerce(value, VT_BSTR).text()};
}

// True gives -1, so callers that want a truth value compare with 0.
int numberOf(const Variant& value) {
    return coerce(value, VT_I4).raw().lVal;
}

bool sameName(std::wstring_view a, std::wstring_view b) {
    return std::ranges::equal(a, b, {}, folded, folded);
}

Variant reference(Dispatch* object) {
    return object ? object->object() : vex::Object{};
}

Dispatch::Dispatch(std::wstring typeName) : typeName_{std::move(typeName)} {
    static DISPID serial = 0;
    // Starts at 1 and wraps after a million, so the highest first id is 1,024,000,000, within the
    // range of a DISPID, and none is zero or one of the negative special ids.
    serial = serial % 1'000'000 + 1;
    firstId_ = serial * idsPerObject;
    ++monitor().liveObjects;
}

Dispatch::~Dispatch() {
    --monitor().liveObjects;
}

HRESULT Dispatch::QueryInterface(REFIID id, void** result) {
    // IUnknown is another pointer than IDispatch, as it may be in Excel.
    if (id == IID_IUnknown || id == IID_IProvideClassInfo)
        *result = static_cast<IProvideClassInfo*>(this);
    else
        *result = id == IID_IDispatch ? static_cast<IDispatch*>(this) : nullptr;
    if (!*result)
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG Dispatch::AddRef() {
    ++monitor().references;
    return ++references_;
}

ULONG Dispatch::Release() {
    // Runs while the last reference still counts, so terminate may take and release references
    // without ending up here a second time. If one is kept, the object lives on.
    if (references_ == 1)
        terminate();
    --monitor().references;
    const ULONG left = --references_;
    if (left == 0)
        delete this;
    return left;
}

HRESULT Dispatch::GetTypeInfoCount(UINT* count) {
    *count = 1;
    return S_OK;
}

HRESULT Dispatch::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
    return vex::resultOf([&] { *info = typeInfo(L'I' + typeName_, TKIND_DISPATCH).detach(); });
}

HRESULT Dispatch::GetClassInfo(ITypeInfo** info) {
    // An exception, also one thrown by the monitor's intercept, becomes a result code and does not
    // cross the interface.
    return vex::resultOf([&] {
        monitor().note({label(), L"GetClassInfo", false});
        if (!classInfo_)
            classInfo_ = typeInfo(typeName_, TKIND_COCLASS);
        *info = Ref<ITypeInfo>{classInfo_}.detach();
    });
}

HRESULT Dispatch::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
    const std::size_t position = positionOf(names[0], nameHashes_, [&](std::size_t i) { return members_[i].name; });
    if (position == members_.size())
        return DISP_E_UNKNOWNNAME;
    ids[0] = firstId_ + static_cast<DISPID>(position);
    const auto& parameters = members_[position].parameterNames;
    // The names after the first are parameters. Their id is their position, which perform uses as
    // the place of a named argument.
    for (UINT i = 1; i < count; ++i) {
        const auto found = std::ranges::find_if(parameters, [&](auto name) { return sameName(name, names[i]); });
        if (found == parameters.end())
            return DISP_E_UNKNOWNNAME;
        ids[i] = static_cast<DISPID>(found - parameters.begin());
    }
    return S_OK;
}

Variant Dispatch::perform(const Member& member, WORD kind, const DISPPARAMS& parameters) {
    const bool writes = kind & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF);
    // The kind must match exactly: reads and method calls carry both flags together, and a write
    // is either by value or by reference, as the member demands.
    const WORD expected = !writes               ? DISPATCH_METHOD | DISPATCH_PROPERTYGET
                          : member.writesObject ? DISPATCH_PROPERTYPUTREF
                                                : DISPATCH_PROPERTYPUT;
    // A write must name its value and a read must not. The count has to fit too: a member with one
    // index and one more to write takes one argument to read and three to write.
    const bool valueIsNamed = parameters.cNamedArgs == 1 && parameters.rgdispidNamedArgs[0] == DISPID_PROPERTYPUT;
    if (kind != expected || writes != valueIsNamed || (writes ? !member.write : !member.read) ||
        parameters.cArgs != member.arity + (writes ? member.moreIndicesToWrite + 1 : 0))
        violation(L"wrong kind of call or number of arguments for " + std::wstring{member.name});

    // Arguments come in reverse, the named ones first. They stay the caller's.
    std::array<VARIANT, mostArguments> borrowed{};
    for (UINT i = 0; i < parameters.cArgs; ++i) {
        // For three plain arguments, element 0 is the last and goes to place 2. A written value
        // comes first in the array and therefore ends up behind the indices, where the write
        // closures look for it.
        const bool isNamed = !writes && i < parameters.cNamedArgs;
        borrowed.at(isNamed ? static_cast<UINT>(parameters.rgdispidNamedArgs[i]) : parameters.cArgs - 1 - i) =
            parameters.rgvarg[i];
    }
    // Only a view of the borrowed copies: no Variant is constructed, so none is cleared at the end
    // and the caller's values stay intact.
    const Arguments arguments{reinterpret_cast<const Variant*>(borrowed.data()), parameters.cArgs};
    // Noted after the checks but before the member runs, so an intercept that throws stops the
    // call with nothing done.
    monitor().note({label(), member.name, writes});
    if (!writes)
        return member.read(arguments);
    member.write(arguments);
    return {};
}

HRESULT Dispatch::Invoke(DISPID id, REFIID, LCID locale, WORD kind, DISPPARAMS* parameters, VARIANT* result,
                         EXCEPINFO* exception, UINT*) {
    // An id that belongs to another object gives a position beyond the members, also when the
    // difference is negative, since the cast makes it huge.
    const auto position = id == DISPID_NEWENUM
                              ? positionOf(newEnum, nameHashes_, [&](std::size_t i) { return members_[i].name; })
                              : static_cast<std::size_t>(id - firstId_);
    if (position >= members_.size())
        return DISP_E_MEMBERNOTFOUND;
    try {
        if (locale != american)
            violation(L"a locale other than 1033");
        Variant answer = perform(members_[position], kind, *parameters);
        // Without a place for the result, the answer is released with the local variable.
        if (result)
            *result = answer.detach();
        return S_OK;
    } catch (const std::exception& failure) {
        const auto* error = dynamic_cast<const vex::Error*>(&failure);
        // Errors that carry no code of their own are reported under the general one.
        lateCode = error ? error->code() : applicationError;
        lateDescription = vex::describe(failure);
        if (exception) {
            *exception = {};
            exception->pfnDeferredFillIn = fillInException;
        }
        return DISP_E_EXCEPTION;
    }
}

// The position in both lists is the member's id offset, so members are only appended; ids already
// given out stay valid.
void Dispatch::add(Member member) {
    nameHashes_.push_back(hashOf(member.name));
    members_.push_back(std::move(member));
}

void Dispatch::property(std::wstring_view name, std::function<Variant()> read,
                        std::function<void(const Variant&)> write) {
    Member member{name, 0, [read = std::move(read)](Arguments) { return read(); }};
    // Without a write function the member is read-only, and perform treats writing it as a
    // violation.
    if (write)
        member.write = [write = std::move(write)](Arguments arguments) { write(arguments[0]); };
    add(std::move(member));
}

void Dispatch::objectProperty(std::wstring_view name, std::function<void(const vex::Object&)> write) {
    // There is no read function, so reading is a violation, and so is a write that is not by
    // reference.
    add({.name = name, .write = [write](Arguments arguments) { write(arguments[0].object()); }, .writesObject = true});
}

void Dispatch::method(std::wstring_view name, std::function<void()> run) {
    // A method is a property whose reading runs it and answers an empty value.
    property(name, [run = std::move(run)] { return run(), Variant{}; });
}

// The closures keep a reference to the value, which must live as long as this object. A value that
// is no text is recorded as a violation but still converted and stored.
void Dispatch::field(std::wstring_view name, std::wstring& value) {
    property(
        name, [&value] { return value; },
        [&value, name](const Variant& given) {
            if (!given.isText())
                monitor().violations.push_back(std::wstring{name} + L" was left to the host to make a text of");
            value = textOf(given);
        });
}

void Dispatch::field(std::wstring_view name, bool& value) {
    property(
        name, [&value] { return value; }, [&value](const Variant& given) { value = numberOf(given) != 0; });
}

void Dispatch::field(std::wstring_view name, int& value) {
    property(
        name, [&value] { return value; }, [&value](const Variant& given) { value = numberOf(given); });
}

void Dispatch::field(std::wstring_view name, double& value) {
    property(
        name, [&value] { return value; },
        [&value](const Variant& given) { value = coerce(given, VT_R8).raw().dblVal; });
}

void Dispatch::enumerable(std::function<Cursor()> start) {
    // start runs at each request, so every enumeration has a cursor of its own.
    property(newEnum, [this, start = std::move(start)] {
        Variant answer;
        VARIANT& raw = *answer.put();
        raw.punkVal = Ref<IEnumVARIANT>{new Enumeration{*this, start()}}.detach();
        // The type is set last: if making the enumeration throws, the variant is still empty and
        // releases nothing.
        raw.vt = VT_UNKNOWN;
        return answer;
    });
}

Collection::Collection(std::wstring typeName, int firstIndex) : Dispatch{std::move(typeName)} {
    // A text is looked up as a label, even if it reads like a number. A number counts from
    // firstIndex: with 1, key 1 is the first item, and key 0 becomes -1, which the cast makes too
    // large to be found.
    add({L"Item", 1, [this, firstIndex](Arguments key) {
             Dispatch* item = nullptr;
             if (key[0].isText())
                 item = find(key[0].text());
             else if (const auto index = static_cast<std::size_t>(numberOf(key[0]) - firstIndex); index < items_.size())
                 item = items_[index].get();
             if (!item)
                 throw vex::Error{DISP_E_BADINDEX};
             return reference(item);
         }});
    enumerable([this] {
        // Reads the live list by position, so items appended during an enumeration are visited
        // too.
        return [this, next = std::size_t{}]() mutable {
            return next < items_.size() ? reference(items_[next++].get()) : Variant{};
        };
    });
}

// The label is hashed once, here, so it must not change while the item is in the collection.
void Collection::append(Dispatch& item) {
    items_.emplace_back(&item);
    nameHashes_.push_back(hashOf(item.label()));
}

void Collection::remove(const Dispatch& item) {
    const auto found = std::ranges::find(items_, &item, &Ref<Dispatch>::get);
    if (found == items_.end())
        return;
    // The hash goes first, while found still gives the position; the two lists must stay in step.
    // An item that is not there is ignored.
    nameHashes_.erase(nameHashes_.begin() + (found - items_.begin()));
    items_.erase(found);
}

Dispatch* Collection::find(std::wstring_view name) const {
    const std::size_t position = positionOf(name, nameHashes_, [&](std::size_t i) { return items_[i]->label(); });
    return position < items_.size() ? items_[position].get() : nullptr;
}

} // namespace host
