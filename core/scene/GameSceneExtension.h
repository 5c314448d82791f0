#pragma once
#include "core/events/GameMode.h"

namespace engine {
class Camera;
class GameObject;
class Scene;
}  // namespace engine

namespace zolt {

class BlockManager;
class GameBoardObject;
class GameEnvironment;
class GameOverInterruptController;
class InGameEffectPlayer;
class GamePlayLoader;
class PlayTimer;
class ScoreController;
class ShapeObjectPanel;
class ShapePlacerInput;
class ShapePlacingHandler;
class StepCounter;

// What a game scene being built offers the layers above the core. Pointers the
// mode's scene lacks are null.
struct GameSceneContext {
  engine::Scene* scene = nullptr;
  engine::GameObject* root = nullptr;  // under the game's registry
  engine::GameObject* hud = nullptr;   // the screen canvas
  GameMode mode = GameMode::Normal;
  GameEnvironment* environment = nullptr;
  engine::Camera* camera = nullptr;
  GameBoardObject* board = nullptr;
  BlockManager* blocks = nullptr;
  ShapeObjectPanel* tray = nullptr;
  ShapePlacerInput* input = nullptr;
  ShapePlacingHandler* handler = nullptr;
  ScoreController* score = nullptr;
  StepCounter* stepCounter = nullptr;
  PlayTimer* playTimer = nullptr;
  GameOverInterruptController* interrupts = nullptr;
  // The full-screen effects, on the screen canvas over the HUD.
  InGameEffectPlayer* effectPlayer = nullptr;
  // Extensions add their set-up here: it runs after the mode's own.
  GamePlayLoader* playLoader = nullptr;
};

// A higher layer's part of every game scene (items, rescues, effects), registered
// with the app-wide services at start and asked whenever a game scene is built.
class IGameSceneExtension {
 public:
  virtual ~IGameSceneExtension() = default;
  virtual void Build(GameSceneContext& context) = 0;
};

// Asks every extension registered with the running app's services to add its
// parts to a game scene being built; nothing when the services are not booted.
void ExtendGameScene(GameSceneContext& context);

}  // namespace zolt
