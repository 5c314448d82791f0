#pragma once

#include "framework/save/nrbf/Result.h"
#include "framework/save/nrbf/SaveValue.h"

#include <cstdint>
#include <span>

namespace Korvi::Save::Nrbf {

// Reads one binary-formatter stream into a save graph. Stops at the
// message-end record and ignores what follows it. Damaged or hostile input
// yields an Error: the reader never reads past the buffer, bounds every
// allocation by the input size, limits nesting and rejects reference cycles.
class NrbfReader {
public:
    struct Limits {
        int maxDepth = 200;              // nested objects, inline or by reference
        std::size_t valuesPerByte = 4;   // values built per input byte (shared objects count each time)
        std::size_t valuesSlack = 4096;
    };

    static Result<SaveValue> Decode(std::span<const std::uint8_t> bytes);
    static Result<SaveValue> Decode(std::span<const std::uint8_t> bytes, const Limits& limits);
    // Decode, then require a Dictionary<string, object> root.
    static Result<SaveDict> DecodeDict(std::span<const std::uint8_t> bytes);
};

} // namespace Korvi::Save::Nrbf
