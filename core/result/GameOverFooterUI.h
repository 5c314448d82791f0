#pragma once
#include "core/result/InGameCoinCounter.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ComponentRef.h"
#include "shell_base/ads/IRewardedAdProvider.h"

class CounterText;
namespace Korvi::Currency {
class CurrencyType;
}
namespace KorviCorp::UI {
class UIElementGroup;
}
namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace zolt {

class NormalGameOverHandler;
class RewardedAdButton;
struct AdsPlacement;

// The Normal result's footer: the coins won, the offer to double them for a
// rewarded ad, and the way home.
class GameOverFooterUI : public engine::Component, public IRewardedAdProvider {
 public:
  enum class State { Default = 0, Rewarded = 1, Disabled = 2 };
  static constexpr int kCoinsPerIcon = 50;
  static constexpr const char* kDestination = "ingame_coin";

  // Scene data; any may be null (that part is then skipped).
  struct Parts {
    KorviCorp::UI::UIElementGroup* uiElementGroup = nullptr;
    engine::Button* startButton = nullptr;
    engine::Button* startButtonAfterDoubleCoin = nullptr;
    const Korvi::Currency::CurrencyType* coin = nullptr;
    RewardedAdButton* doubleCoinButton = nullptr;
    IInGameCoinCounter* coinUi = nullptr;
    CounterText* coinText = nullptr;
    const AdsPlacement* doubleCoinAdsPlacement = nullptr;
    const AdsPlacement* doubleCoinRewardAdsPlacement = nullptr;
  };
  explicit GameOverFooterUI(Parts parts) : p_(parts) {}

  void Initialize(NormalGameOverHandler& handler) { _normalGameOverHandler = &handler; }
  void Show(int coin);
  void Hide();
  void StartNewGame();
  void ReturnToHome();
  void HandleDoubleCoinButton();

  State state() const { return _state.Value(); }
  engine::Event<const AdsPlacement*>& OnAdShown() override { return _onAdShown; }
  engine::Event<> _onShow;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnStateChanged(State s);
  void OnDoubleCoinWatched();

  Parts p_;
  NormalGameOverHandler* _normalGameOverHandler = nullptr;
  engine::ReactiveProperty<State> _state{State::Default};
  engine::Event<const AdsPlacement*> _onAdShown;
  engine::Subscription stateSub_;
  engine::TweenHandle popTween_;
  // The buttons may go first when the scene is torn down.
  engine::ComponentRef<engine::Button> startRef_, afterRef_;
  int startListener_ = 0, afterListener_ = 0;
  bool started_ = false;
};

}  // namespace zolt
