/*
 * Builds the play scenes of the Number and Timer modes and gives callers one way to reach
 * whichever of the three play scenes is loaded. Each Build lets PlaySceneBuilder make the shared
 * objects, adds the mode's own game-over and loading components, stores the pointers in a scene
 * component on the root and ends with Extend. PlayScenes looks for that component one scene after
 * another, and its restart goes through the handler held by the scene's environment.
 */
#include "core/scene/ModeGameScenes.h"

#include "core/environment/GameEnvironment.h"
#include "core/gameflow/GameOverTimer.h"
#include "core/gameflow/InGameQuitController.h"
#include "core/gameflow/NormalGameOverHandler.h"
#include "core/gameflow/NumberGameOverHandler.h"
#include "core/gameflow/NumberGamePlayLoader.h"
#include "core/gameflow/TimerGamePlayLoader.h"
#include "core/modes/TargetScoreComparer.h"
#include "core/records/RankManager.h"
#include "core/scene/NormalGameServices.h"
#include "core/scene/PlaySceneBuilder.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/economy/currency/CurrencyAssets.h"

namespace zolt {

namespace {

// The scene is checked before its component is looked up, so asking for a mode that is not loaded
// gives null.
template <typename S>
S* FindIn(engine::Engine& engine, const char* name) {
  engine::Scene* scene = engine.GetScene(name);
  return scene ? scene->FindComponent<S>() : nullptr;
}

}  // namespace

void NumberGameScene::Register(engine::Engine& engine) { engine.RegisterScene(kSceneName, &NumberGameScene::Build); }

NumberGameScene* NumberGameScene::Find(engine::Engine& engine) { return FindIn<NumberGameScene>(engine, kSceneName); }

void NumberGameScene::Build(engine::Scene& scene) {
  GameHudDisplays::Options hud;
  hud.kind = GameHudDisplays::Kind::TargetScore;
  PlaySceneBuilder b(scene, hud);
  Parts p;
  NumberGameOverHandler::SceneParts over;
  // The shared fields must be filled before AddComponent, which builds the handler from them.
  b.FillHandlerParts(over);
  p.gameOverHandler = &b.flow->AddComponent<NumberGameOverHandler>(over);
  // After the line remover, so that the last placement's lines are cleared first.
  p.targetCheck = &b.steps->AddChild("TargetScoreComparer").AddComponent<TargetScoreComparer>();
  p.displays = b.displays;

  NumberGamePlayLoader::Parts lp;
  // The cast selects the base part of lp: the shared pointers are copied in whole, and the fields
  // that only this loader has are set after it.
  static_cast<NormalGamePlayLoader::Parts&>(lp) = b.loaderParts;
  lp.numberGameOverHandler = p.gameOverHandler;
  lp.displays = b.displays;
  p.playLoader = &b.root->AddChild("GamePlayLoader").AddComponent<NumberGamePlayLoader>(lp);
  // b.parts was given no handler or play loader here, so both stay null in common; the Number
  // versions are reached through p itself.
  p.common = b.parts;
  b.root->AddComponent<NumberGameScene>(p);
  b.Extend(GameMode::Number, *p.playLoader);
}

void TimerGameScene::Register(engine::Engine& engine) { engine.RegisterScene(kSceneName, &TimerGameScene::Build); }

TimerGameScene* TimerGameScene::Find(engine::Engine& engine) { return FindIn<TimerGameScene>(engine, kSceneName); }

void TimerGameScene::Build(engine::Scene& scene) {
  GameHudDisplays::Options hud;
  hud.countdown = true;
  PlaySceneBuilder b(scene, hud);
  Parts p;
  NormalGameOverHandler::SceneParts over;
  b.FillHandlerParts(over);
  over.hasReviveHandler = false;
  // Stored in b.parts so that the later copy into p.common carries it; the Timer loader, having
  // its own type, goes into p only.
  b.parts.gameOverHandler = &b.flow->AddComponent<NormalGameOverHandler>(over);
  p.gameOverTimer = &b.flow->AddComponent<GameOverTimer>();
  p.displays = b.displays;

  TimerGamePlayLoader::Parts lp;
  static_cast<NormalGamePlayLoader::Parts&>(lp) = b.loaderParts;
  lp.gameOverHandler = b.parts.gameOverHandler;
  lp.gameOverTimer = p.gameOverTimer;
  lp.displays = b.displays;
  p.playLoader = &b.root->AddChild("GamePlayLoader").AddComponent<TimerGamePlayLoader>(lp);
  p.common = b.parts;
  b.root->AddComponent<TimerGameScene>(p);
  b.Extend(GameMode::Timer, *p.playLoader);
}

void PlayScenes::Register(engine::Engine& engine) {
  NormalGameScene::Register(engine);
  NumberGameScene::Register(engine);
  TimerGameScene::Register(engine);
}

// The result points into the scene's component, so it must not be kept after that scene is gone.
// With a Number game loaded, the first lookup gives null and the second returns the address of its
// common parts.
const NormalGameScene::Parts* PlayScenes::Find(engine::Engine& engine) {
  if (NormalGameScene* s = NormalGameScene::Find(engine)) return &s->parts();
  if (NumberGameScene* s = NumberGameScene::Find(engine)) return &s->parts().common;
  if (TimerGameScene* s = TimerGameScene::Find(engine)) return &s->parts().common;
  return nullptr;
}

engine::Task<> PlayScenes::RestartGame(engine::Engine& engine) {
  const NormalGameScene::Parts* p = Find(engine);
  if (!p || !p->environment || !p->environment->Has<GameOverHandler>()) co_return;
  // Taken from the environment because the common parts hold a null gameOverHandler in a Number
  // game.
  GameOverHandler& handler = p->environment->Get<GameOverHandler>();
  // RestartGame is called on the concrete handler types. A Timer game takes this first branch,
  // since its scene also uses NormalGameOverHandler; a handler of neither type ends the task with
  // nothing done.
  if (auto* normal = dynamic_cast<NormalGameOverHandler*>(&handler))
    co_await normal->RestartGame();
  else if (auto* number = dynamic_cast<NumberGameOverHandler*>(&handler))
    co_await number->RestartGame();
}

}  // namespace zolt
