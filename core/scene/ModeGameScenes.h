#pragma once
#include "core/scene/NormalGameScene.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"

namespace engine {
class Engine;
class Scene;
}  // namespace engine

namespace zolt {

class GameHudDisplays;
class GameOverTimer;
class NumberGameOverHandler;
class NumberGamePlayLoader;
class TargetScoreComparer;
class TimerGamePlayLoader;

// The play scene of a target-score game: the Normal scene's parts without the
// Normal handler, with the target check after the line remover and the target on
// the HUD.
class NumberGameScene : public engine::Component {
 public:
  static constexpr const char* kSceneName = "NumberGame";
  static void Register(engine::Engine& engine);
  static void Build(engine::Scene& scene);
  static NumberGameScene* Find(engine::Engine& engine);

  struct Parts {
    NormalGameScene::Parts common;  // its gameOverHandler and playLoader are null
    NumberGameOverHandler* gameOverHandler = nullptr;
    TargetScoreComparer* targetCheck = nullptr;
    NumberGamePlayLoader* playLoader = nullptr;
    GameHudDisplays* displays = nullptr;
  };
  explicit NumberGameScene(Parts parts) : parts_(parts) {}
  const Parts& parts() const { return parts_; }

 private:
  Parts parts_;
};

// The play scene of a Timer game: the Normal scene's parts with the countdown.
class TimerGameScene : public engine::Component {
 public:
  static constexpr const char* kSceneName = "TimerGame";
  static void Register(engine::Engine& engine);
  static void Build(engine::Scene& scene);
  static TimerGameScene* Find(engine::Engine& engine);

  struct Parts {
    NormalGameScene::Parts common;  // its playLoader is null
    GameOverTimer* gameOverTimer = nullptr;
    TimerGamePlayLoader* playLoader = nullptr;
    GameHudDisplays* displays = nullptr;
  };
  explicit TimerGameScene(Parts parts) : parts_(parts) {}
  const Parts& parts() const { return parts_; }

 private:
  Parts parts_;
};

// Whichever play scene is loaded.
struct PlayScenes {
  // Registers the play scenes of the three modes.
  static void Register(engine::Engine& engine);
  // The loaded play scene's common parts, or null.
  static const NormalGameScene::Parts* Find(engine::Engine& engine);
  // The result screen's restart of the loaded game (nothing without one).
  static engine::Task<> RestartGame(engine::Engine& engine);
};

}  // namespace zolt
