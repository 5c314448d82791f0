/*
 * Spells out the assembly names and generic type name prefixes used for .NET types in a save. They
 * are matched or written as exact text, so spacing and punctuation count.
 */
#pragma once

#include <string_view>

namespace Korvi::Save::Nrbf {

inline constexpr std::string_view kCorlibName =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kSystemCoreName =
    "System.Core, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
// The library every game record is declared in.
inline constexpr std::string_view kGameAssemblyName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// The number after the backtick is the count of type parameters; the bracket opens their argument
// list.
inline constexpr std::string_view kDictionaryPrefix = "System.Collections.Generic.Dictionary`2[";
inline constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[";
inline constexpr std::string_view kHashSetPrefix = "System.Collections.Generic.HashSet`1[";
inline constexpr std::string_view kKeyValuePairPrefix = "System.Collections.Generic.KeyValuePair`2[";

} // namespace Korvi::Save::Nrbf
