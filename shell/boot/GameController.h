#pragma once
#include <string>

#include "engine/async/Task.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace zolt {

class IGameStartChannel;
class InGameQuitController;
class LoadingSystem;
struct GameTemplate;

// The one place that moves the player between the home side and a game: loads
// the home scene once, opens a game when the home asks for one, closes it when
// the game side says it is over.
class GameController : public engine::Component {
 public:
  static constexpr const char* kDefaultOutgameSceneName = "OutGame";
  // Written by the first-game tutorial when it is finished.
  static constexpr const char* kTutorialDoneKey = "tutorial_done";

  struct Config {
    LoadingSystem* loadingSystem = nullptr;
    IGameStartChannel* gameStartController = nullptr;
    InGameQuitController* gameQuitController = nullptr;
    const GameTemplate* normalGameTemplate = nullptr;  // the first game's
    std::string outgameSceneName = kDefaultOutgameSceneName;
    // Whether to start the first game at once when the tutorial is not done yet.
    bool autoStartFirstGame = true;
  };
  explicit GameController(Config config) : _config(std::move(config)) {}

  // Once after the boot: listens to the start and quit channels for the run,
  // opens the home side and, for a player who has not finished the tutorial (and
  // out of debug mode), starts the Normal game at once. False when the home scene
  // or that first game could not be opened (logged).
  engine::Task<bool> OpenGame();
  engine::Task<> InitializeOutgame();

  // The start channel's handler: ignored unless the player is at home.
  void StartGame(const GameTemplate& gameTemplate, bool newGame);
  // The same, answering whether the game opened (false: refused or failed).
  engine::Task<bool> StartGameAsync(const GameTemplate* gameTemplate, bool newGame);
  // The quit channel's handlers (identical): close the game, back to the home.
  engine::Task<> ReturnToHome() { return CloseGame(); }
  engine::Task<> GameDone() { return CloseGame(); }

  bool IsOutgameInitialized() const { return _isOutgameInitialized; }
  // A game is open (or opening, or closing).
  bool GameOpen() const { return _gameOpen; }

 protected:
  void OnDestroy() override;

 private:
  engine::Task<> CloseGame();
  void PopToHome();

  Config _config;
  bool _isOutgameInitialized = false;
  bool _initializingOutgame = false;
  bool _subscribed = false;
  bool _gameOpen = false;
  bool _closing = false;
  // The location stack's depth at home, below the game's entries.
  size_t _homeDepth = 0;
  engine::Subscription _startSubscription, _returnSubscription, _doneSubscription;
};

}  // namespace zolt
