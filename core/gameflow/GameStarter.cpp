/*
 * Drives a game from its template to a running play scene and back. OpenGame picks the scene for
 * the mode, publishes the board size and the template, announces the opening, then goes through
 * StartNewGame or straight to StartGame, which loads the scene under the loading lock and waits
 * for the game loader's verdict. CloseCurrentGame unloads that scene and announces the close. The
 * flows share one static state, so Configure must run before OpenGame, and the scene name kept
 * there tells the close what to unload.
 */
#include "core/gameflow/GameStarter.h"

#include <optional>

#include "core/board/GameBoard.h"
#include "core/environment/LoadingSystem.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/gameflow/GameLoader.h"
#include "core/gameflow/GameTemplate.h"
#include "core/records/PlayCounter.h"
#include "engine/async/Awaiters.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "framework/save/SaveManager.h"
#include "skin_model/model/SkinResourceManager.h"

namespace zolt {

namespace {

struct StarterState {
  GameStarter::Config config;
  std::optional<GameTemplate> gameTemplate;
  std::string currentGameSceneName;
  engine::Event<const GameOpenPayload&> onOpenGame;
};

// Built on first use, so a call made during static initialization still finds a constructed state.
StarterState& State() {
  static StarterState s;
  return s;
}

}  // namespace

void GameStarter::Configure(Config config) { State().config = std::move(config); }

// Normal with index 3 gives "normal3", and StartNewGame then looks for the save "env_normal3".
// Changing this format would leave existing saves unfound.
std::string GameStarter::GetSerial(zolt::GameMode mode, int index) { return GameModeName(mode) + std::to_string(index); }

std::string GameStarter::GetSerial(const GameTemplate& t) { return GetSerial(t.gameMode, t.index); }

const GameTemplate* GameStarter::Template() { return State().gameTemplate ? &*State().gameTemplate : nullptr; }

// Before the first open this answers Normal, and TemplateIdx answers 0, which looks the same as a
// real Normal template 0; Template() tells the two apart by its null.
zolt::GameMode GameStarter::GameMode() {
  return State().gameTemplate ? State().gameTemplate->gameMode : zolt::GameMode::Normal;
}

int GameStarter::TemplateIdx() { return State().gameTemplate ? State().gameTemplate->index : 0; }

const std::string& GameStarter::CurrentGameSceneName() { return State().currentGameSceneName; }

engine::Event<const GameOpenPayload&>& GameStarter::OnOpenGame() { return State().onOpenGame; }

engine::Task<bool> GameStarter::OpenGame(const GameTemplate& gameTemplate, bool isNew) {
  StarterState& s = State();
  if (s.config.gameStartInterrupter) co_await s.config.gameStartInterrupter();

  const std::string* sceneName = nullptr;
  for (const auto& pair : s.config.sceneNamePairs)
    if (pair.gameMode == gameTemplate.gameMode) {
      sceneName = &pair.playSceneName;
      break;
    }
  // Leaving here, before the board size and template are set, keeps those of the previous game.
  if (!sceneName || !s.config.loadingSystem) {
    engine::Log::Error("GameStarter :: no play scene for the {0} mode", GameModeName(gameTemplate.gameMode));
    co_return false;
  }
  // A copy, because sceneName points into the config, which Configure may replace while the start
  // is awaited.
  const std::string scene = *sceneName;

  // y counts rows and x columns: a size of (8, 10) gives 10 rows of 8 cells.
  GameBoard::ROW = gameTemplate.boardSize.y;
  GameBoard::COL = gameTemplate.boardSize.x;
  s.gameTemplate = gameTemplate;

  GameOpenPayload payload;
  payload.GameMode = gameTemplate.gameMode;
  payload.IsNewGame = isNew;
  payload.TemplateIdx = gameTemplate.index;
  // Raised before the scene is loaded, so listeners also hear of a game that then fails to open.
  s.onOpenGame.Invoke(payload);

  if (isNew) co_return co_await StartNewGame(scene, *s.gameTemplate);
  co_return co_await StartGame(scene);
}

engine::Task<bool> GameStarter::StartNewGame(const std::string& sceneName, const GameTemplate& gameTemplate) {
  // An abandoned game counts as played; the new one starts from the template.
  const std::string key = "env_" + GetSerial(gameTemplate);
  if (Korvi::Save::SaveManager::HaveSaveFile(key)) {
    PlayCounter::IncreasePlayCount();
    Korvi::Save::SaveManager::DeleteSaveFile(key);
  }
  co_return co_await StartGame(sceneName);
}

engine::Task<bool> GameStarter::StartGame(const std::string& sceneName) {
  StarterState& s = State();
  LoadingSystem& loading = *s.config.loadingSystem;
  loading.Lock();
  loading.SetLoadingMessage(s.config.localizedLoadingGameString);
  co_await engine::Delay(kLoadingDelayMs);

  // Set by the first of: the game finished starting (no reason) or it failed.
  engine::CompletionSource<std::optional<std::string>> outcome;
  // Both subscriptions are in place before the scene loads, since the loader may signal before the
  // load is awaited to its end. The source keeps the first result until it is awaited below, and
  // TrySetResult ignores a later one.
  auto done = GameLoader::OnGameLoadingDone().First().Subscribe(
      [outcome](const engine::Unit&) mutable { outcome.TrySetResult(std::nullopt); });
  auto failed = GameLoader::OnGameLoadingFailed().First().Subscribe(
      [outcome](const std::string& why) mutable { outcome.TrySetResult(why); });

  s.currentGameSceneName = sceneName;
  engine::Engine& engine = *engine::Engine::Current();
  std::optional<std::string> failure;
  co_await SkinResourceManager::WaitCurrentSkinLoadingDone();
  try {
    engine::Scene* scene = co_await engine.LoadSceneAsync(sceneName);
    // Without a GameLoader in the scene neither signal would come, and the wait for the outcome
    // would never end.
    if (!scene || !scene->FindComponent<GameLoader>()) failure = "the play scene " + sceneName + " has no game loader";
  } catch (const std::exception& e) {
    failure = std::string("the play scene ") + sceneName + " did not load: " + e.what();
  }
  if (!failure) failure = co_await outcome;

  if (failure) {
    engine::Log::Error("GameStarter :: the game could not be opened: {0}", *failure);
    // The failure may have come before the scene existed, so it is unloaded only when the engine
    // knows it.
    if (engine.GetScene(sceneName)) co_await engine.UnloadSceneAsync(sceneName);
    s.currentGameSceneName.clear();
    loading.Release();
    co_return false;
  }
  loading.Release();
  co_await engine::Delay(kAfterLoadMs);
  co_return true;
}

engine::Task<> GameStarter::CloseCurrentGame() {
  StarterState& s = State();
  LoadingSystem* loading = s.config.loadingSystem;
  // Closing works without a loading system, unlike opening, which refuses to go on without one.
  if (loading) {
    loading->SetLoadingMessage(s.config.localizedClosingGameString);
    loading->Lock();
  }
  co_await engine::Delay(kCloseDelayMs);
  engine::Engine& engine = *engine::Engine::Current();
  if (!s.currentGameSceneName.empty() && engine.GetScene(s.currentGameSceneName))
    co_await engine.UnloadSceneAsync(s.currentGameSceneName);
  s.currentGameSceneName.clear();
  co_await engine::Delay(kAfterUnloadMs);
  SkinResourceManager::UnloadUnusedSkins();
  if (loading) {
    loading->Release();
    loading->SetLoadingType(LoadingSystem::kDefaultLoadingType);
  }
  GameCloseEvent closed;
  // The template outlives the scene, so GameMode() still names the game just closed. The broadcast
  // comes after the unload, when listeners no longer find the play scene.
  closed.gameMode = GameMode();
  EventBroadcaster::Broadcast(closed);
  co_await engine::Delay(kCloseDelayMs);
}

}  // namespace zolt
