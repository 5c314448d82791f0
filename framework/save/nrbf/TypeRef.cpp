/*
 * Translates between the type names a save container spells out and the structured TypeRef used in
 * code. One table of primitives answers the lookups by code and by name, and the factories fill
 * just the fields their kind needs, leaving the rest at defaults so that equality works. Parsing
 * finds the comma between name and library, then turns corlib names back into primitive, string or
 * object kinds and treats what remains as a class.
 */
#include "framework/save/nrbf/TypeRef.h"

#include <array>

namespace Korvi::Save::Nrbf {

namespace {

struct PrimitiveInfo {
    PrimitiveType type;
    std::string_view name;
    int size;
};

// A size of 0 marks Char and Decimal, whose encoded length varies with the value, so they cannot
// be read as a fixed-width block.
constexpr std::array<PrimitiveInfo, 15> kPrimitives{{
    {PrimitiveType::Boolean, "System.Boolean", 1},
    {PrimitiveType::Byte, "System.Byte", 1},
    {PrimitiveType::Char, "System.Char", 0},
    {PrimitiveType::Decimal, "System.Decimal", 0},
    {PrimitiveType::Double, "System.Double", 8},
    {PrimitiveType::Int16, "System.Int16", 2},
    {PrimitiveType::Int32, "System.Int32", 4},
    {PrimitiveType::Int64, "System.Int64", 8},
    {PrimitiveType::SByte, "System.SByte", 1},
    {PrimitiveType::Single, "System.Single", 4},
    {PrimitiveType::TimeSpan, "System.TimeSpan", 8},
    {PrimitiveType::DateTime, "System.DateTime", 8},
    {PrimitiveType::UInt16, "System.UInt16", 2},
    {PrimitiveType::UInt32, "System.UInt32", 4},
    {PrimitiveType::UInt64, "System.UInt64", 8},
}};

const PrimitiveInfo* Find(PrimitiveType type)
{
    for (const auto& p : kPrimitives) {
        if (p.type == type) {
            return &p;
        }
    }
    return nullptr;
}

} // namespace

std::string_view PrimitiveTypeName(PrimitiveType type)
{
    const auto* p = Find(type);
    return p ? p->name : std::string_view{};
}

std::optional<PrimitiveType> PrimitiveTypeFromName(std::string_view name)
{
    for (const auto& p : kPrimitives) {
        if (p.name == name) {
            return p.type;
        }
    }
    return std::nullopt;
}

// Zero has two meanings here: a known primitive without a fixed width, or a code missing from the
// table. IsValuePrimitive tells them apart.
int PrimitiveSize(PrimitiveType type)
{
    const auto* p = Find(type);
    return p ? p->size : 0;
}

bool IsValuePrimitive(std::uint8_t code)
{
    return Find(static_cast<PrimitiveType>(code)) != nullptr;
}

TypeRef TypeRef::Of(PrimitiveType primitive)
{
    TypeRef t;
    t.kind = Kind::Primitive;
    t.primitive = primitive;
    return t;
}

TypeRef TypeRef::String()
{
    TypeRef t;
    t.kind = Kind::String;
    return t;
}

TypeRef TypeRef::Object()
{
    return TypeRef{};
}

TypeRef TypeRef::Class(std::string name, std::string library, bool valueType)
{
    TypeRef t;
    t.kind = Kind::Class;
    t.name = std::move(name);
    t.library = std::move(library);
    t.valueType = valueType;
    return t;
}

std::string TypeRef::FullName() const
{
    switch (kind) {
    case Kind::Primitive: return std::string(PrimitiveTypeName(primitive));
    case Kind::String: return "System.String";
    case Kind::Object: return "System.Object";
    case Kind::Class: return name;
    }
    return name;
}

std::string_view TypeRef::Library() const
{
    return kind == Kind::Class ? std::string_view(library) : kCorlibName;
}

std::string TypeRef::AssemblyQualifiedName() const
{
    std::string out = FullName();
    out += ", ";
    out += Library();
    return out;
}

TypeRef TypeRef::FromAssemblyQualifiedName(std::string_view aqn)
{
    // The type name may itself hold ", " inside generic brackets.
    int depth = 0;
    std::size_t split = std::string_view::npos;
    for (std::size_t i = 0; i < aqn.size(); ++i) {
        const char c = aqn[i];
        if (c == '[') {
            ++depth;
        } else if (c == ']') {
            --depth;
        } else if (c == ',' && depth == 0) {
            // For "X[[A, L1]], L2" the comma after A lies at depth 2 and is skipped, so the name
            // is "X[[A, L1]]" and the library "L2".
            split = i;
            break;
        }
    }
    std::string_view name = aqn.substr(0, split);
    std::string_view lib;
    // Without a top-level comma split is npos, so the whole input becomes the name and the library
    // stays empty.
    if (split != std::string_view::npos) {
        lib = aqn.substr(split + 1);
        while (!lib.empty() && lib.front() == ' ') {
            lib.remove_prefix(1);
        }
    }
    if (lib == kCorlibName) {
        if (name == "System.String") {
            return String();
        }
        if (name == "System.Object") {
            return Object();
        }
        if (auto p = PrimitiveTypeFromName(name)) {
            return Of(*p);
        }
    }
    // The text carries no struct flag, so valueType comes back false even for a name that a
    // struct's TypeRef produced.
    return Class(std::string(name), std::string(lib), false);
}

// The prefix has to include the outer opening bracket. With prefix "D[" and count 2, "D[[A, x],[B,
// y]]" yields "A, x" and "B, y". The results are views into typeName and last no longer than its
// storage; args needs room for count entries, and on false some may already be written.
bool SplitGenericArguments(std::string_view typeName, std::string_view prefix, std::string_view* args, int count)
{
    if (typeName.substr(0, prefix.size()) != prefix) {
        return false;
    }
    std::string_view rest = typeName.substr(prefix.size());
    // rest: "[A],[B]]"
    for (int i = 0; i < count; ++i) {
        if (rest.empty() || rest.front() != '[') {
            return false;
        }
        int depth = 0;
        std::size_t end = std::string_view::npos;
        for (std::size_t j = 0; j < rest.size(); ++j) {
            if (rest[j] == '[') {
                ++depth;
            } else if (rest[j] == ']') {
                if (--depth == 0) {
                    end = j;
                    break;
                }
            }
        }
        if (end == std::string_view::npos) {
            return false;
        }
        args[i] = rest.substr(1, end - 1);
        rest = rest.substr(end + 1);
        const char want = (i + 1 < count) ? ',' : ']';
        if (rest.empty() || rest.front() != want) {
            return false;
        }
        rest.remove_prefix(1);
    }
    // Text after the outer closing bracket, such as the "[]" of an array of the generic type,
    // makes the split fail.
    return rest.empty();
}

} // namespace Korvi::Save::Nrbf
