// libFuzzer target: any input decodes or fails cleanly; whatever decodes
// must encode again and decode again. The codec keeps its tables from one
// input to the next, so reading or writing the same thing again, after other
// work, must give the same outcome.
#include "framework/save/nrbf/NrbfReader.h"
#include "framework/save/nrbf/NrbfWriter.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Korvi::Save::Nrbf;
    const std::span<const std::uint8_t> input(data, size);
    auto decoded = NrbfReader::Decode(input);
    if (!decoded) {
        auto twice = NrbfReader::Decode(input);
        if (twice || twice.error().message != decoded.error().message) {
            std::fprintf(stderr, "a second read of a bad input differs: %s\n", decoded.error().message.c_str());
            std::abort();
        }
        return 0;
    }
    auto encoded = NrbfWriter::Encode(*decoded);
    if (!encoded) {
        std::fprintf(stderr, "decoded graph does not encode: %s\n", encoded.error().message.c_str());
        std::abort();
    }
    auto again = NrbfReader::Decode(*encoded);
    if (!again) {
        std::fprintf(stderr, "re-encoded graph does not decode: %s\n", again.error().message.c_str());
        std::abort();
    }
    // Compared as written bytes: a NaN is not equal to itself as a value.
    auto twice = NrbfReader::Decode(input);
    if (!twice) {
        std::fprintf(stderr, "a second read of the input fails: %s\n", twice.error().message.c_str());
        std::abort();
    }
    auto encodedTwice = NrbfWriter::Encode(*twice);
    if (!encodedTwice || *encodedTwice != *encoded) {
        std::fprintf(stderr, "a second read and write of the input differs\n");
        std::abort();
    }
    return 0;
}
