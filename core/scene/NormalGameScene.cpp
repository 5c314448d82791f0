/*
 * Builds the Normal game's scene on top of the shared objects from PlaySceneBuilder and finds it
 * again by name. The steps in Build depend on each other: the handler goes into the loader's
 * parts, the loader into the scene's parts, and Extend comes last.
 */
#include "core/scene/NormalGameScene.h"

#include "core/gameflow/NormalGameOverHandler.h"
#include "core/gameflow/NormalGamePlayLoader.h"
#include "core/scene/GameHudDisplays.h"
#include "core/scene/NormalGameHud.h"
#include "core/scene/PlaySceneBuilder.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace zolt {

void NormalGameScene::Register(engine::Engine& engine) { engine.RegisterScene(kSceneName, &NormalGameScene::Build); }

NormalGameScene* NormalGameScene::Find(engine::Engine& engine) {
  engine::Scene* scene = engine.GetScene(kSceneName);
  return scene ? scene->FindComponent<NormalGameScene>() : nullptr;
}

void NormalGameScene::Build(engine::Scene& scene) {
  PlaySceneBuilder b(scene, GameHudDisplays::Options{});
  NormalGameOverHandler::SceneParts over;
  b.FillHandlerParts(over);
  b.parts.gameOverHandler = &b.flow->AddComponent<NormalGameOverHandler>(over);

  // A copy, so the shared loader parts in the builder stay as they were; only this copy gets the
  // handler and the HUD as score display.
  NormalGamePlayLoader::Parts lp = b.loaderParts;
  lp.gameOverHandler = b.parts.gameOverHandler;
  lp.scoreDisplay = b.parts.hud;
  b.parts.playLoader = &b.root->AddChild("GamePlayLoader").AddComponent<NormalGamePlayLoader>(lp);
  // The component keeps its own copy of the parts, so a pointer set in b.parts after this line
  // would not reach parts().
  b.root->AddComponent<NormalGameScene>(b.parts);
  b.Extend(GameMode::Normal, *b.parts.playLoader);
}

}  // namespace zolt
