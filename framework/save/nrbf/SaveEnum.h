#pragma once

#include "framework/save/nrbf/TypeNames.h"

#include <cstdint>
#include <string>

namespace Korvi::Save::Nrbf {

// An enum value: its type ("Plant+State") and the underlying Int32.
struct SaveEnum {
    std::string typeName;
    std::string library = std::string(kGameAssemblyName);
    std::int32_t value = 0;

    bool operator==(const SaveEnum&) const = default;
};

} // namespace Korvi::Save::Nrbf
