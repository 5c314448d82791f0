#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace zolt {

// The boot component that sets the built-in defaults of the tuned game rules,
// fetches and activates the remote values once per start and reports the A/B-tested
// ones. Readers ask GetIntValue, which always answers.
class RemoteConfigFetcher : public engine::Component {
 public:
  static constexpr int kCacheExpirationMinutes = 60;

  // The key's value read as a 64-bit integer, truncated to 32 bits. A remote value
  // that is no integer gives the built-in default (0 for a key without one).
  static int32_t GetIntValue(const std::string& key);
  // Sets the defaults (also done by Fetch); for readers that run without a boot.
  static void SetDefaults();
  static const std::vector<std::string>& ABTestKeys();
  // Unused by the game; kept for the debug tools' id filters.
  static bool IdContainedIn(const std::string& id, const std::vector<std::string>& list);

  // Completes normally also when the service fails (with a warning).
  engine::Task<> Fetch();
  void HandleABTestValues();
};

}  // namespace zolt
