#pragma once

#include "framework/save/nrbf/PrimitiveType.h"
#include "framework/save/nrbf/TypeNames.h"

#include <string>
#include <string_view>

namespace Korvi::Save::Nrbf {

// A .NET type as a save container names it: the element type of a list or
// array, or the key/value type of a typed dictionary.
struct TypeRef {
    enum class Kind : std::uint8_t { Primitive, String, Object, Class };

    Kind kind = Kind::Object;
    PrimitiveType primitive = PrimitiveType::Int32; // Kind::Primitive
    std::string name;                               // Kind::Class: full type name ("CellSaveData", "X[]")
    std::string library;                            // Kind::Class: library full name
    bool valueType = false;                         // Kind::Class: a struct or enum (written inline)

    static TypeRef Of(PrimitiveType primitive);
    static TypeRef String();
    static TypeRef Object();
    static TypeRef Class(std::string name, std::string library, bool valueType);
    // A record declared by the game.
    static TypeRef GameClass(std::string name) { return Class(std::move(name), std::string(kGameAssemblyName), false); }
    static TypeRef GameStruct(std::string name) { return Class(std::move(name), std::string(kGameAssemblyName), true); }

    // "System.Int32", "CellSaveData", ...
    std::string FullName() const;
    std::string_view Library() const;
    bool InCorlib() const { return Library() == kCorlibName; }
    // "Name, Library", as inside the brackets of a generic type name.
    std::string AssemblyQualifiedName() const;
    // Parses "Name, Library" back; primitives, String and Object are recognised in corlib.
    static TypeRef FromAssemblyQualifiedName(std::string_view aqn);

    bool operator==(const TypeRef&) const = default;
};

// Splits the generic arguments of "Name`N[[A, lib],[B, lib]]" into their
// assembly-qualified names; false when the brackets are malformed.
bool SplitGenericArguments(std::string_view typeName, std::string_view prefix, std::string_view* args, int count);

} // namespace Korvi::Save::Nrbf
