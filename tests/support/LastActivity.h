#pragma once
#include <cstdint>
#include <utility>
#include <variant>

#include "platform/analytics/Analytics.h"

namespace testsupport {

// (action_id, sub_id) of the last "user_activity" sent; (-1, -1) when none was.
inline std::pair<int64_t, int64_t> LastActivity() {
  const auto e = platform::Analytics::LastEvent("user_activity");
  if (!e || e->parameters.size() < 3) return {-1, -1};
  const int64_t* id = std::get_if<int64_t>(&e->parameters[0].value);
  const int64_t* sub = std::get_if<int64_t>(&e->parameters[2].value);
  return {id ? *id : -1, sub ? *sub : -1};
}

using Activity = std::pair<int64_t, int64_t>;

}  // namespace testsupport
