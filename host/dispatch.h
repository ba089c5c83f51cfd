// What every object of the stand-in has in common: a strict IDispatch, counted and open to faults.
#pragma once

#include "runtime/object.h"

#include <ocidl.h>

#include <functional>
#include <memory>
#include <vector>

namespace host {

using vex::Ref;
using vex::Variant;

/// The locale that macros talk to Excel in.
inline constexpr LCID american = 1033;

/// One call of the library into the host.
struct Call {
    /// A control's or sheet's name, else the object's type name.
    std::wstring_view object;
    std::wstring_view member;
    bool writes;
};

/// Watches all objects of the process.
struct Monitor {
    /// Sees each call before it is carried out, and makes it fail by throwing.
    std::function<void(const Call&)> intercept;
    std::size_t calls = 0;
    long liveObjects = 0;
    long references = 0;
    /// Where the caller relied on more than real Excel grants.
    std::vector<std::wstring> violations;

    void note(const Call& call);
};

Monitor& monitor();

/// Fails the way Excel's own members do.
[[noreturn]] void raise(const std::wstring& description);

/// Converts as Excel does for a macro: in American English.
Variant coerce(const Variant& value, VARTYPE type);
std::wstring textOf(const Variant& value);
int numberOf(const Variant& value);
bool sameName(std::wstring_view a, std::wstring_view b);

/// In their declared order; for a write, the value is last.
using Arguments = std::span<const Variant>;

class Dispatch : public IDispatch, public IProvideClassInfo {
public:
    Dispatch(const Dispatch&) = delete;
    virtual ~Dispatch();

    /// What `Call::object` shows.
    virtual std::wstring_view label() const { return typeName_; }
    vex::Object object() { return vex::Object{static_cast<IDispatch*>(this)}; }
    ULONG referenceCount() const { return references_; }

    HRESULT __stdcall QueryInterface(REFIID id, void** result) override;
    ULONG __stdcall AddRef() override;
    ULONG __stdcall Release() override;
    HRESULT __stdcall GetTypeInfoCount(UINT* count) override;
    HRESULT __stdcall GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    HRESULT __stdcall GetClassInfo(ITypeInfo** info) override;
    HRESULT __stdcall GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override;
    HRESULT __stdcall Invoke(DISPID id, REFIID, LCID locale, WORD kind, DISPPARAMS* parameters, VARIANT* result,
                             EXCEPINFO* exception, UINT*) override;

protected:
    explicit Dispatch(std::wstring typeName);

    struct Member {
        std::wstring_view name;
        /// How many arguments a read takes; a write takes one more.
        std::size_t arity = 0;
        std::function<Variant(Arguments)> read{};
        std::function<void(Arguments)> write{};
        std::size_t moreIndicesToWrite = 0;
        bool writesObject = false;
        std::vector<std::wstring_view> parameterNames{};
    };

    /// `name` must outlive the object.
    void add(Member member);
    void property(std::wstring_view name, std::function<Variant()> read,
                  std::function<void(const Variant&)> write = {});
    /// A property that takes an object by reference.
    void objectProperty(std::wstring_view name, std::function<void(const vex::Object&)> write);
    void method(std::wstring_view name, std::function<void()> run);
    void field(std::wstring_view name, std::wstring& value);
    void field(std::wstring_view name, bool& value);
    void field(std::wstring_view name, int& value);
    void field(std::wstring_view name, double& value);

    /// Makes the object a collection. `start` answers a function that gives each item, and then Empty.
    using Cursor = std::function<Variant()>;
    void enumerable(std::function<Cursor()> start);

    /// Runs when the last reference goes, while the object is still whole.
    virtual void terminate() {}

private:
    Variant perform(const Member& member, WORD kind, const DISPPARAMS& parameters);

    std::wstring typeName_;
    Ref<ITypeInfo> classInfo_;
    std::vector<Member> members_;
    std::vector<std::size_t> nameHashes_;
    /// Differs from object to object, for a DISPID holds for its object only.
    DISPID firstId_;
    ULONG references_ = 0;
};

template <class T, class... Parameters>
Ref<T> make(Parameters&&... parameters) {
    return Ref<T>{new T{std::forward<Parameters>(parameters)...}};
}

/// An object as a member answers it; null is Nothing.
Variant reference(Dispatch* object);

/// `Item` by name or number, and enumeration.
class Collection : public Dispatch {
public:
    Collection(std::wstring typeName, int firstIndex);

    void append(Dispatch& item);
    void remove(const Dispatch& item);
    /// By its label, whatever the case; null when there is none.
    Dispatch* find(std::wstring_view name) const;

private:
    std::vector<Ref<Dispatch>> items_;
    std::vector<std::size_t> nameHashes_;
};

} // namespace host
