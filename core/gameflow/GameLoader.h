#pragma once
#include <string>

#include "core/events/GameEvents.h"
#include "core/gameflow/GameTemplate.h"
#include "engine/async/Task.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace zolt {

class GameEnvironment;
class GamePlayLoader;

// Starts the game of its play scene: names the registry after the game, sets the
// mode up, continues the saved game or lays the template out, announces the start
// and starts the turns. Also restarts the game in place.
class GameLoader : public engine::Component {
 public:
  static constexpr int kPrepareDelayMs = 30;
  static constexpr int kReloadDelayMs = 650;

  explicit GameLoader(GameEnvironment& environment) : gameEnvironment(&environment) {}

  static engine::Event<>& OnStartPlay();
  // One value each time a game has finished starting.
  static engine::Observable<engine::Unit> OnGameLoadingDone();
  // The reason, each time a game failed to start.
  static engine::Observable<std::string> OnGameLoadingFailed();

  engine::Task<> RestartFromGameOver();
  engine::Task<> RestartFromPause();

  const GameTemplate& Template() const { return _gameTemplate; }

 protected:
  void Start() override;

 private:
  engine::Task<> StartAsync();
  void PrepareGame();
  void LoadTemplate();
  engine::Task<> Reload();
  engine::Task<> Restart(GameStartEvent::StartType type);

  GameEnvironment* gameEnvironment;
  GamePlayLoader* _gamePlayLoaderInstance = nullptr;
  GameTemplate _gameTemplate;
  zolt::GameMode _gameMode = zolt::GameMode::Normal;
  int _templateIdx = 0;
};

}  // namespace zolt
