#pragma once
#include "engine/async/Task.h"
#include "shell_base/ads/AdsPlacement.h"
#include "shell/boot/GameStartChannel.h"

namespace zolt {

class AdsManager;
class InGameConfig;

// Every game started from the home side passes here: the interstitial that
// precedes a daily level or a Normal game (while ads are enabled), then the
// request goes on to the game switch.
class GameStartController : public IGameStartChannel {
 public:
  static const AdsPlacement kInterstitialChallengePlay;
  static const AdsPlacement kInterstitialNewGame;

  // Either may be null: no ads then.
  GameStartController(const InGameConfig* inGameConfig, AdsManager* adsManager)
      : _inGameConfig(inGameConfig), _adsManager(adsManager) {}

  void StartGame(const GameTemplate& gameTemplate, bool newGame) override;
  // The same, awaitable: done once OnStartGame was raised.
  engine::Task<> StartGameAsync(const GameTemplate* gameTemplate, bool newGame);

 private:
  const AdsPlacement* PlacementFor(const GameTemplate& gameTemplate) const;

  const InGameConfig* _inGameConfig;
  AdsManager* _adsManager;
};

}  // namespace zolt
