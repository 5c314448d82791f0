#pragma once

#include "framework/save/nrbf/LibraryName.h"
#include "framework/save/nrbf/NodePool.h"
#include "framework/save/nrbf/SaveValue.h"
#include "framework/save/nrbf/TypeNames.h"
#include "framework/save/nrbf/TypeRef.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvi::Save::Nrbf {

// An instance of a serializable class or struct, members in declaration order.
class SaveRecord {
public:
    struct Member {
        std::string name;
        SaveValue value;
        // Declared member type; unset means "the value's own type". Set it to
        // TypeRef::Object() for a field declared as object (values are boxed).
        std::optional<TypeRef> declared;

        bool operator==(const Member& o) const { return name == o.name && value == o.value; }
    };

    SaveRecord() = default;
    SaveRecord(std::string className, bool isStruct = false, LibraryName library = {})
        : className(std::move(className)), library(std::move(library)), isStruct(isStruct)
    {
    }

    std::string className;
    LibraryName library;
    bool isStruct = false;
    // Writes its own members (ISerializable); only changes a quirk of how the
    // formatter types an object slot that holds it.
    bool serializable = false;
    PoolVector<Member> members;

    SaveRecord& Add(std::string name, SaveValue value, std::optional<TypeRef> declared = std::nullopt)
    {
        members.push_back(Member{std::move(name), std::move(value), std::move(declared)});
        return *this;
    }
    const SaveValue* Find(std::string_view name) const;
    SaveValue* Find(std::string_view name);
    template <class T>
    const T* Get(std::string_view name) const
    {
        const SaveValue* v = Find(name);
        return v ? v->As<T>() : nullptr;
    }
    template <class T>
    std::optional<T> GetValue(std::string_view name) const
    {
        const T* p = Get<T>(name);
        return p ? std::optional<T>(*p) : std::nullopt;
    }

    TypeRef Type() const { return TypeRef::Class(className, library.str(), isStruct); }

    bool operator==(const SaveRecord& o) const
    {
        return className == o.className && library == o.library && members == o.members;
    }
};

} // namespace Korvi::Save::Nrbf
