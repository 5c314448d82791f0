#pragma once
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "shell_base/analytics/UserActivityActionId.h"

namespace zolt {

// A help popup of the given pages (one locale key of body text each), with its
// page counter, its next/ok button and its two user activities.
struct HelpPopupContent {
  std::string titleKey;
  std::vector<std::string> pageKeys;
  UserActivityActionId openEventId = UserActivityActionId::NONE;
  UserActivityActionId closeEventId = UserActivityActionId::NONE;
};
engine::Prefab HelpPopupTemplate(HelpPopupContent content);

}  // namespace zolt
