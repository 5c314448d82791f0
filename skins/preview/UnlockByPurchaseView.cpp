/*
 * Fills the purchase panel from an unlock condition and runs the rewarded-ad offer beside the buy
 * button. Fetch picks between two layouts: price with ad offer, or the buy button alone.
 * OfferSupplement arms the ad button, and OnGetReward pays the coins and arms it again with the
 * same data. The purchase itself is not made here: a click only raises OnTryPurchase, and the
 * listener can read CurrentProduct.
 */
#include "skins/preview/UnlockByPurchaseView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/economy/currency/CurrencyType.h"
#include "framework/economy/currency/ICurrencyManager.h"
#include "framework/economy/shop/Product.h"
#include "framework/economy/shop/modules/CurrencyPayment.h"
#include "framework/ui/counters/NumberFormat.h"
#include "framework/ui/transport/CurrencyTransportController.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "shell_base/ads/RewardedAdButton.h"

namespace zolt {

void UnlockInfoView::Show() { gameObject().SetActive(true); }
void UnlockInfoView::Hide() { gameObject().SetActive(false); }

void UnlockInfoView::OnEnable() {
  // A tween left from the previous showing would fight the new one over the same scale.
  _scaleTween.Kill();
  transform().SetLocalScale({0, 0, 1});
  _scaleTween = engine::Tween::Scale(transform(), 1.0f, 0.5f);
  _scaleTween.SetEase(engine::Ease::OutBack).SetLink(*this);
}

void UnlockByPurchaseView::Awake() {
  // The listener is added once in Awake rather than in Fetch, which would stack one more listener
  // for each skin shown.
  if (_p.unlockButton) _p.unlockButton->onClick.AddListener([this] { OnTryPurchase.Invoke(); });
}

void UnlockByPurchaseView::Fetch(const UnlockByPurchase& condition, bool locked) {
  // Set before anything else, so CurrentProduct matches the shown condition on both ways out of
  // this method.
  _currentProduct = condition.Product();
  auto* button = _p.unlockButton;
  // The local position is set as well as the anchored one, so a button without a RectTransform
  // still moves.
  auto placeButton = [button](float x) {
    if (!button) return;
    if (auto* rt = button->gameObject().GetComponent<engine::RectTransform>()) rt->SetAnchoredPosition({x, 0});
    button->transform().SetLocalPosition({x, 0, 0});
  };
  // Null without a product or when the payment is of another type; both cases end in the layout
  // without an ad.
  const auto* payment =
      _currentProduct ? dynamic_cast<const Korvi::ShopSystem::CurrencyPayment*>(_currentProduct->Payment()) : nullptr;
  if (payment) {
    const int price = payment->Price();
    if (_p.priceText) _p.priceText->SetText(price == 0 ? std::string("FREE") : NumberFormat::Format(price, "N0"));
    if (_p.unlockCurrencyImage)
      _p.unlockCurrencyImage->SetSprite(std::const_pointer_cast<engine::Sprite>(payment->CurrencyType().currencyImage));
    const CurrencyRewardedAdData& supplement = condition.SupplementData();
    // Without an ad to offer, the coin skin is sold like any other.
    if (price > 0 && supplement.amount > 0 && _p.rewardedAdButton) {
      // Moves the buy button aside for the ad button; the other layout puts it back at 0, since
      // the same view serves skin after skin.
      placeButton(-220);
      if (_p.rewardAmountText) _p.rewardAmountText->SetText("+" + NumberFormat::Format(supplement.amount, "N0"));
      OfferSupplement(supplement);
      // A locked skin keeps its buy button disabled, while the ad offer stays active.
      if (button) button->SetInteractable(!locked);
      return;
    }
  }
  if (_p.rewardedAdButton) {
    // Withdraws an offer armed for an earlier skin, whose callback would still pay that skin's
    // supplement.
    _p.rewardedAdButton->Deactivate();
    _p.rewardedAdButton->gameObject().SetActive(false);
  }
  placeButton(0);
  if (button) button->SetInteractable(!locked);
}

void UnlockByPurchaseView::OfferSupplement(const CurrencyRewardedAdData& supplement) {
  RewardedAdButton* ad = _p.rewardedAdButton;
  if (!ad) return;
  // A fresh offer for this skin: the button takes an offer only while deactivated.
  if (ad->gameObject().activeInHierarchy()) ad->gameObject().SetActive(false);
  // Deactivate comes before Activate, and the object is switched on in between.
  ad->Deactivate();
  ad->gameObject().SetActive(true);
  // Kept in a member because Activate receives its address, and a local would be gone when this
  // method returns.
  _supplementPlacement = AdsPlacement{supplement.adsPlacementId, supplement.adsPlacement};
  // The supplement is captured by copy: the reward arrives later, when the condition passed to
  // Fetch may no longer exist.
  ad->Activate(&_supplementPlacement, [this, supplement] { OnGetReward(supplement); });
}

// The balance is credited first and the flying coins are only a show, so a missing transport
// controller costs the player nothing. Without a currency type nothing is paid, yet the offer is
// still renewed.
void UnlockByPurchaseView::OnGetReward(const CurrencyRewardedAdData& data) {
  if (data.currencyType && _p.currencyManager)
    _p.currencyManager->Gain(*data.currencyType, data.amount, data.actionId, 0);
  if (data.currencyType)
    if (auto* transport = CurrencyTransportController::Instance())
      transport->SendCurrency(*data.currencyType, UITransportDestination::Get(kCoinDestination), 10, nullptr);
  // The offer stays: the same reward can be taken again.
  if (RewardedAdButton* ad = _p.rewardedAdButton) {
    ad->Deactivate();
    // The placement member still holds this offer's values, so only the callback has to be handed
    // over again.
    ad->Activate(&_supplementPlacement, [this, data] { OnGetReward(data); });
  }
}

}  // namespace zolt
