#include "core/scene/NormalGameApp.h"

#include <exception>

#include "core/environment/GamePlacementStack.h"
#include "core/gameflow/GameStarter.h"
#include "core/gameflow/GameTemplateLibrary.h"
#include "core/scene/NormalGameScene.h"
#include "core/scene/NormalGameServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace zolt {

void NormalGameApp::Register(engine::Engine& engine) { NormalGameScene::Register(engine); }

engine::Task<bool> NormalGameApp::Start(bool isNew) {
  using P = GamePlacementStack::Placement;
  const GameTemplate* normal = nullptr;
  try {
    NormalGameServices& services = NormalGameServices::Boot();
    GameStarter::Config config;
    config.loadingSystem = &services.loading;
    config.sceneNamePairs = {{GameMode::Normal, NormalGameScene::kSceneName}};
    GameStarter::Configure(std::move(config));
    normal = services.templates->Find(GameMode::Normal, kTemplateIndex);
    if (!normal) throw std::runtime_error("no Normal template with index 0");
  } catch (const std::exception& e) {
    engine::Log::Error("NormalGameApp :: the game cannot start: {0}", e.what());
    co_return false;
  }
  if (GamePlacementStack::Depth() == 0) GamePlacementStack::Push(P::HOME);
  if (GamePlacementStack::Current() != P::HOME) co_return false;
  // As the game controller does: INGAME right after the call, not after the open.
  engine::Task<bool> open = GameStarter::OpenGame(*normal, isNew);
  GamePlacementStack::Push(P::INGAME);
  const bool opened = co_await open;
  if (!opened && GamePlacementStack::Depth() > 1 && GamePlacementStack::Current() == P::INGAME)
    GamePlacementStack::Pop();
  co_return opened;
}

}  // namespace zolt
