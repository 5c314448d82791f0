#pragma once
#include "core/events/GameCompletePayload.h"
#include "core/modes/GamePlayPorts.h"
#include "engine/async/Task.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace zolt {

class AdsManager;
struct AdsPlacement;

// Base of the result screens: a panel of the game scene, reused for every game of
// the scene, that plays once the board has greyed out.
class GameOverUI : public engine::Component, public IGameOverUI {
 public:
  enum class GameOverState { NORMAL = 0, DAILY_BEST = 1, GLOBAL_BEST = 2, CLEAR = 3, FAILED = 4 };

  // Raised once the score is shown (the game screen's particles listen).
  static engine::Event<GameOverState>& ScoreShown();
  static void InvokeScoreShown(GameOverState state) { ScoreShown().Invoke(state); }

  // Started without being awaited; a running sequence ends with the screen. The
  // screen first moves over the rest of the game screen, whose pause button and
  // counters are built after it.
  void PlayGameOverUI() override;
  bool Playing() const { return !sequence_.IsDone(); }

  // Scene data (the ads facade may be null: no interstitial).
  AdsManager* _adsManager = nullptr;
  const AdsPlacement* _adsPlacement = nullptr;
  GameCompletePayload gameCompletePayload;

 protected:
  virtual engine::Task<> Play() = 0;
  // The finished game is already counted: from the configured play on, an
  // interstitial first, whose result does not matter.
  engine::Task<> ShowInterstitialAd();

 private:
  engine::Task<> sequence_;
};

}  // namespace zolt
