#pragma once
#include "core/events/GameMode.h"
#include "core/gameflow/GameOverHandler.h"
#include "core/gameflow/NormalGamePlayLoader.h"
#include "core/scene/GameHudDisplays.h"
#include "core/scene/NormalGameScene.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace zolt {

struct NormalGameServices;
class GameOverInterruptController;
class InGameEffectPlayer;

// The parts of a play scene that every mode besides Normal builds alike: registry,
// game loader, board rig, score, combo, counters, saving, greying, rescue list,
// the step processors with the line remover, the turn loop and the HUD. The mode
// adds its handler, its extra steps and its loader.
struct PlaySceneBuilder {
  NormalGameScene::Parts parts;
  NormalGamePlayLoader::Parts loaderParts;
  engine::GameObject* root = nullptr;
  engine::GameObject* flow = nullptr;   // the game-flow object: the handler goes here
  engine::GameObject* steps = nullptr;  // the step processors, in the order they run
  GameHudDisplays* displays = nullptr;
  NormalGameServices* services = nullptr;
  engine::GameObject* hud = nullptr;  // the screen canvas
  GameOverInterruptController* interrupts = nullptr;
  InGameEffectPlayer* effectPlayer = nullptr;

  PlaySceneBuilder(engine::Scene& scene, const GameHudDisplays::Options& hud);

  // The parts every mode's game-over handler takes from the scene and the services.
  void FillHandlerParts(GameOverSceneParts& over) const;

  // Lets the layers above the core add their parts, once the mode's loader exists.
  void Extend(GameMode mode, GamePlayLoader& playLoader);
};

}  // namespace zolt
