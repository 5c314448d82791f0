#pragma once
#include <string>
#include <string_view>

namespace engine {

// Writes data to a temporary file beside path, flushes it to disk and renames it
// over path, so that a crash leaves either the old or the new file whole.
bool WriteFileAtomically(const std::string& path, std::string_view data, std::string* error = nullptr);

}  // namespace engine
