#pragma once
#include <vector>

#include "core/shapes/ScriptableShape.h"
#include "shell_base/boot/loader/Loader.h"

namespace engine {
class Engine;
}

namespace zolt {

class HighScoreManager;
class PlayerMasteryManager;
class RandomMissionController;
class TutorialSystem;

// The boot steps of the puzzle core and the in-game features: each initialises one
// run-long manager, set with the boot scene, and lets a failure stop the boot.

class HighScoreManagerLoader : public Loader {
 public:
  HighScoreManager* _highScoreManager = nullptr;
  engine::Task<> LoadSelf() override;
};

class PlayerMasteryLoader : public Loader {
 public:
  PlayerMasteryManager* _playerMasteryManager = nullptr;
  engine::Task<> LoadSelf() override;
};

class RandomMissionLoader : public Loader {
 public:
  RandomMissionController* _randomMissionController = nullptr;
  engine::Task<> LoadSelf() override;
};

// A repeated shape id fails the step.
class ShapeCatalogLoader : public Loader {
 public:
  std::vector<ScriptableShape> _scriptableShapes;
  engine::Task<> LoadSelf() override;
};

class TutorialSystemLoader : public Loader {
 public:
  TutorialSystem* _tutorialSystem = nullptr;
  engine::Task<> LoadSelf() override;
};

}  // namespace zolt
