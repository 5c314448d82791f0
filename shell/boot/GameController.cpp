#include "shell/boot/GameController.h"

#include <exception>

#include "core/environment/GamePlacementStack.h"
#include "core/environment/LoadingSystem.h"
#include "core/gameflow/GameStarter.h"
#include "core/gameflow/InGameQuitController.h"
#include "core/records/DebugModeSettings.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/settings/SettingsStore.h"
#include "shell/boot/GameStartChannel.h"

namespace zolt {

using Placement = GamePlacementStack::Placement;

void GameController::OnDestroy() {
  _startSubscription = {};
  _returnSubscription = {};
  _doneSubscription = {};
}

engine::Task<bool> GameController::OpenGame() {
  co_await engine::BindTo(LifetimeToken());
  if (!_subscribed) {
    _subscribed = true;
    if (_config.gameStartController)
      _startSubscription = _config.gameStartController->OnStartGame.Subscribe(
          [this](const GameTemplate& t, bool newGame) { StartGame(t, newGame); });
    if (_config.gameQuitController) {
      _returnSubscription = _config.gameQuitController->OnReturnToHome.Subscribe([this] { ReturnToHome().Forget(); });
      _doneSubscription = _config.gameQuitController->OnGameDone.Subscribe([this] { GameDone().Forget(); });
    }
  }
  try {
    co_await InitializeOutgame();
  } catch (const std::exception& e) {
    engine::Log::Error("GameController :: the home cannot be opened: {0}", e.what());
    co_return false;
  }
  const bool tutorialDone = engine::Settings::GetInt(kTutorialDoneKey, 0) == 1;
  if (_config.autoStartFirstGame && !tutorialDone && !DebugModeSettings::IsDebugMode() && _config.normalGameTemplate) {
    // Awaited into a local: GCC 12 mishandles a co_await inside co_return.
    const bool opened = co_await StartGameAsync(_config.normalGameTemplate, true);
    co_return opened;
  }
  co_return true;
}

engine::Task<> GameController::InitializeOutgame() {
  co_await engine::BindTo(LifetimeToken());
  // A second call while the first loads waits for it instead of loading again.
  while (_initializingOutgame) co_await engine::NextFrame();
  if (_isOutgameInitialized) co_return;
  _initializingOutgame = true;
  GamePlacementStack::Push(Placement::HOME);
  if (_config.loadingSystem) _config.loadingSystem->Lock();
  try {
    co_await engine::Engine::Current()->LoadSceneAsync(_config.outgameSceneName);
  } catch (...) {
    if (_config.loadingSystem) _config.loadingSystem->Release();
    _initializingOutgame = false;
    throw;
  }
  if (_config.loadingSystem) _config.loadingSystem->Release();
  _initializingOutgame = false;
  _isOutgameInitialized = true;
}

void GameController::StartGame(const GameTemplate& gameTemplate, bool newGame) {
  StartGameAsync(&gameTemplate, newGame).Forget();
}

engine::Task<bool> GameController::StartGameAsync(const GameTemplate* gameTemplate, bool newGame) {
  // Only from home: a second tap, or a request while a game is open, paused or on
  // its result, opens nothing.
  if (!gameTemplate || _gameOpen || GamePlacementStack::Depth() == 0 ||
      GamePlacementStack::Current() != Placement::HOME)
    co_return false;
  co_await engine::BindTo(LifetimeToken());
  _gameOpen = true;
  _homeDepth = GamePlacementStack::Depth();
  engine::Task<bool> open = GameStarter::OpenGame(*gameTemplate, newGame);
  GamePlacementStack::Push(Placement::INGAME);
  const bool opened = co_await open;
  if (opened) co_return true;
  // What the failed opening left (a half-built scene, the hidden home) goes the
  // way of a closed game, so the player is back at home.
  try {
    co_await GameStarter::CloseCurrentGame();
  } catch (const std::exception& e) {
    engine::Log::Error("GameController :: closing the failed game failed: {0}", e.what());
  }
  PopToHome();
  _gameOpen = false;
  co_return false;
}

void GameController::PopToHome() {
  // Back to the depth the game started from: the game's own entries (a result
  // that was still showing, a pause) go with it, and nothing below it.
  while (GamePlacementStack::Depth() > _homeDepth) GamePlacementStack::Pop();
}

engine::Task<> GameController::CloseGame() {
  // One close per game: a second request (the return-home and the game-done
  // channels both raised, or a second tap) must not pop the home away.
  if (!_gameOpen || _closing) co_return;
  co_await engine::BindTo(LifetimeToken());
  _closing = true;
  try {
    co_await GameStarter::CloseCurrentGame();
  } catch (const std::exception& e) {
    // The location stays as it was.
    engine::Log::Error("GameController :: closing the game failed: {0}", e.what());
    _closing = false;
    co_return;
  }
  PopToHome();
  _gameOpen = false;
  _closing = false;
}

}  // namespace zolt
