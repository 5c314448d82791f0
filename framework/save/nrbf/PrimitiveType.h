#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Korvi::Save::Nrbf {

// Primitive type codes as they appear on the wire.
enum class PrimitiveType : std::uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

// Full .NET name of a primitive ("System.Int32"); empty for Null/String.
std::string_view PrimitiveTypeName(PrimitiveType type);
// Inverse of PrimitiveTypeName, for the value primitives only.
std::optional<PrimitiveType> PrimitiveTypeFromName(std::string_view name);
// Fixed wire size in bytes, 0 for variable-sized (Char, Decimal, String) or invalid codes.
int PrimitiveSize(PrimitiveType type);
bool IsValuePrimitive(std::uint8_t code);

} // namespace Korvi::Save::Nrbf
