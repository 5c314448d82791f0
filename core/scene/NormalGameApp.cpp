/*
 * Takes the app from a chosen mode to an open game. Prepare boots the services and configures
 * GameStarter, a template is picked from the services' library, and Start opens it while keeping
 * GamePlacementStack in step. Failures while booting or choosing are logged and become a false
 * result, and a failed open takes the INGAME placement off again.
 */
#include "core/scene/NormalGameApp.h"

#include <exception>
#include <string>

#include "core/environment/GamePlacementStack.h"
#include "core/gameflow/GameStartInterrupter.h"
#include "core/gameflow/GameStarter.h"
#include "core/gameflow/GameTemplateLibrary.h"
#include "core/scene/ModeGameScenes.h"
#include "core/scene/NormalGameScene.h"
#include "core/scene/NormalGameServices.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace zolt {

namespace {

// An explicit index is looked up as given, with no fallback: Number with index 3 gives that
// template or null. Without an index, Normal uses kTemplateIndex, and another mode takes its first
// match in library order.
const GameTemplate* Choose(const GameTemplateLibrary& templates, GameMode mode, std::optional<int> index) {
  if (index) return templates.Find(mode, *index);
  if (mode == GameMode::Normal) return templates.Find(mode, NormalGameApp::kTemplateIndex);
  for (const auto& t : templates.All())
    if (t->gameMode == mode) return t.get();
  return nullptr;
}

}  // namespace

void NormalGameApp::Register(engine::Engine& engine) { PlayScenes::Register(engine); }

NormalGameServices& NormalGameApp::Prepare() {
  NormalGameServices& services = NormalGameServices::Boot();
  GameStarter::Config config;
  config.loadingSystem = &services.loading;
  // Each name must be one that PlayScenes::Register registers, so a new mode needs an entry here
  // as well as a registered scene.
  config.sceneNamePairs = {{GameMode::Normal, NormalGameScene::kSceneName},
                           {GameMode::Number, NumberGameScene::kSceneName},
                           {GameMode::Timer, TimerGameScene::kSceneName}};
  // Keys of the locale tables: the loading screen shows them.
  config.localizedLoadingGameString = "game_loading";
  config.localizedClosingGameString = "game_closing";
  config.gameStartInterrupter = &GameStartInterrupter::InterruptCurrent;
  GameStarter::Configure(std::move(config));
  return services;
}

const GameTemplate* NormalGameApp::FindTemplate(const NormalGameServices& services, GameMode mode,
                                                std::optional<int> templateIndex) {
  return services.templates ? Choose(*services.templates, mode, templateIndex) : nullptr;
}

engine::Task<bool> NormalGameApp::Start(bool isNew) { return Start(GameMode::Normal, std::nullopt, isNew); }

engine::Task<bool> NormalGameApp::Start(GameMode mode, std::optional<int> templateIndex, bool isNew) {
  using P = GamePlacementStack::Placement;
  // Declared outside the try because the open below still needs it; the template stays owned by
  // the services' library.
  const GameTemplate* chosen = nullptr;
  try {
    NormalGameServices& services = Prepare();
    chosen = FindTemplate(services, mode, templateIndex);
    // A missing template is thrown so that it shares the catch below with content errors: one log
    // line and one false result.
    if (!chosen)
      throw std::runtime_error("no " + GameModeName(mode) + " template" +
                               (templateIndex ? " with index " + std::to_string(*templateIndex) : std::string()));
  } catch (const std::exception& e) {
    engine::Log::Error("NormalGameApp :: the game cannot start: {0}", e.what());
    co_return false;
  }
  // An empty stack counts as being at HOME, so a first start passes the check below. A start while
  // INGAME is on top is refused without touching the stack.
  if (GamePlacementStack::Depth() == 0) GamePlacementStack::Push(P::HOME);
  if (GamePlacementStack::Current() != P::HOME) co_return false;
  // As the game controller does: INGAME right after the call, not after the open.
  engine::Task<bool> open = GameStarter::OpenGame(*chosen, isNew);
  GamePlacementStack::Push(P::INGAME);
  const bool opened = co_await open;
  // From an empty stack the placements are HOME, then HOME and INGAME; a failed open pops back to
  // HOME. The checks leave the stack alone if INGAME is no longer on top by the time the open
  // ends.
  if (!opened && GamePlacementStack::Depth() > 1 && GamePlacementStack::Current() == P::INGAME)
    GamePlacementStack::Pop();
  co_return opened;
}

}  // namespace zolt
