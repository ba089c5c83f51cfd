#pragma once

#include "runtime/variant.h"

#include <array>
#include <iterator>
#include <span>

namespace vex {

/// A member's or control's name: any zero-terminated text, borrowed for one call.
class Name {
public:
    Name(const wchar_t* text) : text_{text} {}
    Name(const std::wstring& text) : text_{text.c_str()} {}
    const wchar_t* c_str() const { return text_; }

private:
    const wchar_t* text_;
};

struct NamedArgument {
    const wchar_t* name;
    Variant value;
};

/// A late-bound automation object, or Nothing. Every use of Nothing fails.
class Object {
public:
    Object() = default;
    explicit Object(Ref<IDispatch> object) : object_{std::move(object)} {}

    /// A new object of a registered class, such as "Excel.Application".
    static Object create(Name classId, CLSCTX where);

    explicit operator bool() const { return static_cast<bool>(object_); }
    IDispatch* dispatch() const { return object_.get(); }
    /// Equal for two references to one object.
    const void* identity() const { return object_.query<IUnknown>().get(); }

    /// Reads a property or calls a method.
    template <class... Arguments>
    Variant call(Name member, const Arguments&... arguments) const {
        std::array<Variant, sizeof...(Arguments)> values{Variant(arguments)...};
        return invoke(member, DISPATCH_METHOD | DISPATCH_PROPERTYGET, values);
    }
    Variant get(Name member) const { return call(member); }

    /// The object that a member answers.
    template <class... Arguments>
    Object child(Name member, const Arguments&... arguments) const {
        return call(member, arguments...).object();
    }
    /// An item of one of this object's collections.
    Object item(Name collection, const Variant& key) const { return child(collection).child(L"Item", key); }

    /// Writes a property: its indices, if it has any, and then the value.
    template <class... Arguments>
    void put(Name member, const Arguments&... indicesAndValue) const {
        std::array<Variant, sizeof...(Arguments)> values{Variant(indicesAndValue)...};
        invoke(member, DISPATCH_PROPERTYPUT, values);
    }
    void putObject(Name member, const Object& value) const;
    Variant callNamed(Name member, std::initializer_list<NamedArgument> arguments) const;

    /// Whether the object's class has that name, such as "CommandButton".
    bool hasTypeName(std::wstring_view name) const;

private:
    IDispatch& target() const;
    Variant invoke(Name member, WORD kind, std::span<Variant> arguments) const;
    Variant invoke(DISPID member, WORD kind, std::span<Variant> reversed, std::span<DISPID> names) const;

    friend class Enumerator;
    Ref<IDispatch> object_;
};

/// Walks a collection one item at a time.
class Enumerator {
public:
    explicit Enumerator(const Object& collection);
    /// Fetches the next item; false at the end.
    bool next(Object& item);

private:
    Ref<IEnumVARIANT> items_;
};

/// A collection's items as `Item`s, for one pass of a range-for.
template <class Item>
class Items {
public:
    explicit Items(const Object& collection) : enumerator_{collection} {}

    struct Iterator {
        Items* items;
        Item operator*() const { return Item{items->current_}; }
        void operator++() { items->advance(); }
        bool operator==(std::default_sentinel_t) const { return items->ended_; }
    };
    Iterator begin() {
        advance();
        return {this};
    }
    std::default_sentinel_t end() const { return {}; }

private:
    void advance() { ended_ = !enumerator_.next(current_); }

    Enumerator enumerator_;
    Object current_;
    bool ended_ = false;
};

} // namespace vex
