#pragma once

#include "framework/save/nrbf/Result.h"
#include "framework/save/nrbf/SaveValue.h"

#include <cstdint>
#include <vector>

namespace Korvi::Save::Nrbf {

// Writes a save graph as the platform's binary formatter does with default
// settings: same record forms, ids, library records and metadata reuse, so
// the bytes match for the same graph.
class NrbfWriter {
public:
    // The root must be an object (a dictionary, list, record...), not a scalar.
    static Result<std::vector<std::uint8_t>> Encode(const SaveValue& root);
    static Result<std::vector<std::uint8_t>> Encode(const SaveDict& root);
};

} // namespace Korvi::Save::Nrbf
