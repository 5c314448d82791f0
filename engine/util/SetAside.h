#pragma once
#include <optional>
#include <string>

namespace engine {

// The moment a damaged file is set aside, in UTC: "20261230T055800Z".
std::string UtcFileStamp();

// Moves a damaged file into folder (created when missing) as <its name>.<stamp>,
// with ".1", ".2", ... appended when that name is taken, so that nothing set aside
// is ever overwritten. The new path; nullopt when the file could not be moved.
std::optional<std::string> MoveAsideStamped(const std::string& file, const std::string& folder);

}  // namespace engine
