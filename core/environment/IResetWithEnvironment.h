#pragma once

namespace zolt {

// A registered component that returns to a new game's state when the game restarts.
class IResetWithEnvironment {
 public:
  virtual ~IResetWithEnvironment() = default;
  virtual void OnEnvironmentReset() = 0;
};

}  // namespace zolt
