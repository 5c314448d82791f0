#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/events/GameMode.h"
#include "core/events/GamePayloads.h"
#include "engine/async/Task.h"
#include "engine/reactive/Event.h"

namespace zolt {

class LoadingSystem;
struct GameTemplate;

// Opens and closes the play scene of a game. Its state is static so that it can be
// called without a reference; Configure sets what the app scene would.
//
// Each mode names the play scene that holds its game-play loader (the loader is
// part of that scene rather than instantiated into it).
class GameStarter {
 public:
  struct GameModeSceneNamePair {
    zolt::GameMode gameMode;
    std::string playSceneName;
  };
  struct Config {
    LoadingSystem* loadingSystem = nullptr;  // required
    std::vector<GameModeSceneNamePair> sceneNamePairs;
    // Awaited before a game opens (the support popup of an offline player); may be empty.
    std::function<engine::Task<>()> gameStartInterrupter;
    std::string localizedLoadingGameString = "Loading";
    std::string localizedClosingGameString = "Closing";
  };
  static void Configure(Config config);

  // False, with an error logged and the loading lock released, when the game could
  // not be opened (no play scene for the mode, a failed scene or game start).
  static engine::Task<bool> OpenGame(const GameTemplate& gameTemplate, bool isNew);
  static engine::Task<> CloseCurrentGame();

  static std::string GetSerial(zolt::GameMode mode, int index);
  static std::string GetSerial(const GameTemplate& gameTemplate);

  // The open game's template (kept after it closes, until the next open); null
  // before the first.
  static const GameTemplate* Template();
  static zolt::GameMode GameMode();
  static int TemplateIdx();
  static const std::string& CurrentGameSceneName();
  static engine::Event<const GameOpenPayload&>& OnOpenGame();

  // Timings of the flows, in milliseconds.
  static constexpr int kLoadingDelayMs = 160;
  static constexpr int kAfterLoadMs = 500;
  static constexpr int kCloseDelayMs = 500;
  static constexpr int kAfterUnloadMs = 100;

 private:
  static engine::Task<bool> StartNewGame(const std::string& sceneName, const GameTemplate& gameTemplate);
  static engine::Task<bool> StartGame(const std::string& sceneName);
};

}  // namespace zolt
