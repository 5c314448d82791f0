#pragma once
#include "core/events/GameCompletePayload.h"
#include "engine/async/Task.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace Korvi::Currency {
class ICurrencyManager;
class ICurrencyType;
}  // namespace Korvi::Currency

namespace zolt {

class AdsManager;
class ComboCounter;
struct AdsPlacement;
class InGameQuitController;
class RankManager;
class StepCounter;

// What a mode's game-over handler takes from its scene and the app; any may be null
// (that part is then skipped).
struct GameOverSceneParts {
  InGameQuitController* inGameQuitController = nullptr;
  Korvi::Currency::ICurrencyManager* currencyManager = nullptr;
  const Korvi::Currency::ICurrencyType* coin = nullptr;
  RankManager* rankManager = nullptr;
  StepCounter* stepCounter = nullptr;
  ComboCounter* comboCounter = nullptr;
};

// The mode's game-over component: settles a game that ended (Handle) or that the
// player abandoned by restarting it from the pause menu (HandleRestartOver).
class GameOverHandler : public engine::Component {
 public:
  // The result screen of the mode listens; it gets its own copy.
  engine::Event<const GameCompletePayload&> OnGameComplete;

  virtual void Handle() = 0;
  virtual void HandleRestartOver() = 0;

  // The interstitial the result screen's restart shows first; without a manager none.
  void SetRestartAds(AdsManager* adsManager, const AdsPlacement* restartAdsPlacement) {
    _adsManager = adsManager;
    _restartAdsPlacement = restartAdsPlacement;
  }

 protected:
  // Ends when the interstitial is over or was not shown; its answer does not matter.
  engine::Task<> ShowRestartInterstitial();

  void InvokeOnGameComplete(const GameCompletePayload& payload) {
    if (!OnGameComplete.HasSubscribers()) return;
    const GameCompletePayload copy = payload;
    OnGameComplete.Invoke(copy);
  }

  AdsManager* _adsManager = nullptr;
  const AdsPlacement* _restartAdsPlacement = nullptr;
};

}  // namespace zolt
