#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace zolt {

class GameEnvironment;

// A mode's set-up of its play scene, called by the game loader before and after
// the game is continued or laid out.
class GamePlayLoader : public engine::Component {
 public:
  virtual void SetupBeforeLoad() = 0;
  virtual void SetupAfterLoad() = 0;

  // Set-up added by the layers above the core, run after the mode's own, in the
  // order added.
  void AddSetup(std::function<void(GameEnvironment&)> beforeLoad, std::function<void(GameEnvironment&)> afterLoad = {}) {
    if (beforeLoad) beforeLoad_.push_back(std::move(beforeLoad));
    if (afterLoad) afterLoad_.push_back(std::move(afterLoad));
  }
  void RunAddedSetupBeforeLoad(GameEnvironment& env) {
    for (auto& f : beforeLoad_) f(env);
  }
  void RunAddedSetupAfterLoad(GameEnvironment& env) {
    for (auto& f : afterLoad_) f(env);
  }

 private:
  std::vector<std::function<void(GameEnvironment&)>> beforeLoad_;
  std::vector<std::function<void(GameEnvironment&)>> afterLoad_;
};

}  // namespace zolt
