// libFuzzer target: any input decodes or fails cleanly; whatever decodes
// must encode again and decode again.
#include "framework/save/nrbf/NrbfReader.h"
#include "framework/save/nrbf/NrbfWriter.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace Korvi::Save::Nrbf;
    auto decoded = NrbfReader::Decode(std::span<const std::uint8_t>(data, size));
    if (!decoded) {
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
    return 0;
}
