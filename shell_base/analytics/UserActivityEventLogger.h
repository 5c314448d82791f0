#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "shell_base/analytics/UserActivityActionId.h"

namespace zolt {

// Reports what the player opens, closes and taps as "user_activity". Sends nothing
// until a logger component has started (the analytics service is usable then).
class UserActivityEventLogger : public engine::Component {
 public:
  // Names skin ids for the skin clicks; the skins side installs it at boot.
  using SkinNameLookup = std::function<std::string(int skinId)>;

  static void LogActivity(UserActivityActionId id, int subId) { LogActivity(static_cast<int>(id), subId); }
  static void LogActivity(int id, int subId);
  static std::string GetSubName(int id, int subId);
  static void SetSkinNameLookup(SkinNameLookup lookup);

  static bool IsInitialized() { return _isInitialized; }
  static void ResetForTests() { _isInitialized = false; }

  void Start() override { _isInitialized = true; }

 private:
  static inline bool _isInitialized = false;
};

}  // namespace zolt
