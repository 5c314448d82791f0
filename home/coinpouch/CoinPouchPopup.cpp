/*
 * Shows one level's gift and pays it on a claim, which comes from the plain button at level 0 or
 * from the ad button above it. Opening resets the result, the texts and the claimed flag, so the
 * same popup object can be used again. The result is the only answer to the opener, which advances
 * the level itself.
 */
#include "home/coinpouch/CoinPouchPopup.h"

#include <stdexcept>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/economy/currency/CurrencyType.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIScreen.h"
#include "framework/ui/transport/CurrencyTransportController.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "home/coinpouch/CoinPouch.h"
#include "shell_base/ads/RewardedAdButton.h"
#include "shell_base/analytics/UserActivityEventLogger.h"

namespace zolt {

CoinPouchPopup::CoinPouchPopup(Parts parts) : _parts(std::move(parts)), _claimButton(_parts.claimButton) {
  if (!_parts.coinPouch) throw std::invalid_argument("CoinPouchPopup needs its pouch");
}

void CoinPouchPopup::Start() {
  if (engine::Button* b = _claimButton.get()) _clickListener = b->onClick.AddListener([this] { Claim(); });
  // The flying coins land on the home screen's play button. If a step of this search fails, the
  // target stays null and Claim pays without the flight.
  if (UIFrame* frame = GetUIFrame())
    if (UIScreen* home = frame->GetScreen("home"))
      if (engine::GameObject* play = home->Find("play_button"))
        _homeButton = play->GetComponentInChildren<UITransportDestination>(true);
}

void CoinPouchPopup::OnDestroy() {
  if (engine::Button* b = _claimButton.get()) b->onClick.RemoveListener(_clickListener);
}

void CoinPouchPopup::OpenImpl(const UIPropertiesPtr& properties) {
  // Written first, so closing without a claim answers false.
  Result()->Set("success", false);
  _level = properties ? properties->GetInt("level") : 0;
  _bonusFactor = _parts.coinPouch->GetBonusFactor(_level);
  _coinAmount = _parts.coinPouch->GetCoinAmount(_level);
  const std::string amount = "<sprite=0> " + std::to_string(_coinAmount);
  if (_parts.coinCountText) _parts.coinCountText->SetText(amount);
  if (_parts.coinCountWithAds) _parts.coinCountWithAds->SetText(amount);
  _claimed = false;
  // One particle for every full 50 coins: 120 coins emit 2, and fewer than 50 emit none.
  if (_parts.coinParticle && _coinAmount >= 50) _parts.coinParticle->Emit(_coinAmount / 50);

  if (_parts.bonusFactorText) _parts.bonusFactorText->SetText("x" + std::to_string(_bonusFactor));
  if (_parts.badgeImage) _parts.badgeImage->SetSprite(_bonusFactor < 5 ? _parts.greenBadge : _parts.redBadge);
  if (engine::Transform* badge = _parts.badge) {
    // An earlier opening may have left the badge at full size; it grows again only for a factor
    // above 1.
    badge->SetLocalScale({0, 0, 1});
    if (_bonusFactor > 1)
      engine::Tween::Scale(*badge, 1.0f, 0.35f).SetEase(engine::Ease::OutBack).SetLink(badge->gameObject());
  }

  const bool free = _level <= 0;
  if (_parts.claimButtonObject) _parts.claimButtonObject->SetActive(free);
  if (_parts.claimButtonObjectWithAds) _parts.claimButtonObjectWithAds->SetActive(!free);
  // The ad button gets the level's placement and calls the same Claim as the plain button;
  // CloseImpl deactivates it.
  if (!free && _parts.adClaimButton)
    _parts.adClaimButton->Activate(_parts.coinPouch->GetRVPlacment(_level), [this] { Claim(); });
  UserActivityEventLogger::LogActivity(UserActivityActionId::OPEN_COIN_POUCH, _bonusFactor);
}

void CoinPouchPopup::CloseImpl() {
  if (_parts.adClaimButton) _parts.adClaimButton->Deactivate();
  UserActivityEventLogger::LogActivity(UserActivityActionId::CLOSE_COIN_POUCH, _bonusFactor);
}

void CoinPouchPopup::Claim() {
  // Pays once per opening: a second click, or an ad callback arriving after the popup has closed,
  // ends here.
  if (_claimed || !IsOpened()) return;
  _claimed = true;
  _parts.coinPouch->Claim(_level);
  if (_parts.coin && _homeButton)
    if (CurrencyTransportController* flights = CurrencyTransportController::Instance())
      flights->SendCurrency(*_parts.coin, _homeButton, _coinAmount / 100);
  // Must come before CloseSelf, since the opener reads the result when the popup closes.
  Result()->Set("success", true);
  CloseSelf();
}

}  // namespace zolt
