#pragma once
#include <string>
#include <utility>

#include "engine/async/Task.h"

namespace zolt {

class LoadingSystem;

// The one-time opening of the home side's scene.
class OutgameInitializer {
 public:
  explicit OutgameInitializer(std::string outgameSceneName) : _outgameSceneName(std::move(outgameSceneName)) {}
  virtual ~OutgameInitializer() = default;
  virtual engine::Task<> Initialize() = 0;

 protected:
  std::string _outgameSceneName;
};

// Puts the app at HOME and loads the home scene behind the loading screen, once.
// The game switch opens the home side with the same steps of its own; nothing in
// the app holds one of these.
class SimpleOutGameInitializer : public OutgameInitializer {
 public:
  SimpleOutGameInitializer(std::string outgameSceneName, LoadingSystem* loadingSystem)
      : OutgameInitializer(std::move(outgameSceneName)), _loadingSystem(loadingSystem) {}

  // A call while the scene loads completes with that load, and loads nothing again.
  engine::Task<> Initialize() override;
  bool Initialized() const { return _initialized; }

 private:
  LoadingSystem* _loadingSystem;
  bool _initialized = false;
  bool _loading = false;
};

}  // namespace zolt
