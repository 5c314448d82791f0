#pragma once
#include <functional>
#include <string>

namespace zolt {

// Gives the installation's client id; the loggers are handed one at set-up.
using ClientIdSource = std::function<std::string()>;

}  // namespace zolt
