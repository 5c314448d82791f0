#pragma once
#include <memory>

#include "engine/reactive/Event.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ComponentRef.h"
#include "shell_base/ads/AdsPlacement.h"
#include "skin_model/loading/SkinUnlockCondition.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
namespace Korvi::Currency {
class ICurrencyManager;
}
namespace Korvi::ShopSystem {
class Product;
}

namespace zolt {

class RewardedAdButton;

// One way of getting a skin, shown in the preview's unlock panel. Each showing
// pops it in.
class UnlockInfoView : public engine::Component {
 public:
  void Show();
  void Hide();
  // Part of the view's shape; nothing raises it.
  engine::Observable<engine::Unit> ItemUnlocked() const { return _itemUnlocked.AsObservable(); }

 protected:
  void OnEnable() override;
  void OnDestroy() override { _scaleTween.Kill(); }

 private:
  engine::TweenHandle _scaleTween;
  engine::Subject<void> _itemUnlocked;
};

// The price and currency of a sold skin, its buy button and, for coin skins, the
// rewarded-ad offer of extra coins.
class UnlockByPurchaseView : public UnlockInfoView {
 public:
  // The collection's coin counter, where the ad's coins fly.
  static constexpr const char* kCoinDestination = "collection_coin";

  struct Parts {
    engine::Text* priceText = nullptr;
    engine::Text* rewardAmountText = nullptr;
    engine::Image* unlockCurrencyImage = nullptr;
    engine::Button* unlockButton = nullptr;
    RewardedAdButton* rewardedAdButton = nullptr;  // null: no ad offer
    Korvi::Currency::ICurrencyManager* currencyManager = nullptr;
  };
  explicit UnlockByPurchaseView(Parts parts) : _p(parts) {}

  engine::Event<> OnTryPurchase;

  void Fetch(const UnlockByPurchase& condition, bool locked);
  const std::shared_ptr<Korvi::ShopSystem::Product>& CurrentProduct() const { return _currentProduct; }
  engine::Button* UnlockButton() const { return _p.unlockButton; }

 protected:
  void Awake() override;

 private:
  void OfferSupplement(const CurrencyRewardedAdData& supplement);
  void OnGetReward(const CurrencyRewardedAdData& data);

  Parts _p;
  std::shared_ptr<Korvi::ShopSystem::Product> _currentProduct;
  AdsPlacement _supplementPlacement;
};

}  // namespace zolt
