/*
 * Walks a saved level through the day: a click opens the popup with the current level, a
 * successful close raises it by one, and a new day sets it back to 0. The look follows the level
 * through the subscription made in Start, so code that changes the level needs no redraw of its
 * own.
 */
#include "home/coinpouch/CoinPouchButton.h"

#include <stdexcept>
#include <string>

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/time/KorviDateTime.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIProperties.h"
#include "framework/ui/popup/UIPopup.h"
#include "home/coinpouch/CoinPouch.h"

namespace zolt {

// The button reference is built from the stored parts, as the argument has been moved from by
// then; this relies on _parts being declared first.
CoinPouchButton::CoinPouchButton(Parts parts)
    : _parts(std::move(parts)),
      _level("coin_pouch_level", 0),
      _date("coin_pouch_date", Korvi::KorviDateTime::Today()),
      _button(_parts.button) {
  if (!_parts.uiFrame || !_parts.coinPouch) throw std::invalid_argument("CoinPouchButton needs its frame and pouch");
  // The saved level belongs to the saved date, so a level left from another day is dropped before
  // it can be shown.
  if (_date.Value().Date() != Korvi::KorviDateTime::Today().Date()) ApplyDayChange();
  EventBroadcaster::Subscribe(this, &CoinPouchButton::OnDayPassed);
  if (engine::Button* b = _button.get()) _clickListener = b->onClick.AddListener([this] { OpenPopup(); });
}

void CoinPouchButton::OnDestroy() {
  EventBroadcaster::Unsubscribe(this, &CoinPouchButton::OnDayPassed);
  if (engine::Button* b = _button.get()) b->onClick.RemoveListener(_clickListener);
}

void CoinPouchButton::ApplyDayChange() {
  _date.SetValue(Korvi::KorviDateTime::Today());
  _level.SetValue(0);
}

void CoinPouchButton::OnDayPassed(const DayPassedEvent&) {
  // The open popup still shows and pays the old level, so the reset waits for OnPopupClosed.
  if (_popupShowing)
    _dayPassed = true;
  else
    ApplyDayChange();
}

void CoinPouchButton::Start() {
  // Starts invisible, so that ShowLevel can grow it when the level has a factor.
  transform().SetLocalScale({0, 0, 1});
  _levelShown = _level.AsObservable().Subscribe([this](int level) { ShowLevel(level); });
}

void CoinPouchButton::ShowLevel(int level) {
  const int factor = _parts.coinPouch->GetBonusFactor(level);
  engine::Tween::Scale(transform(), factor > 0 ? 1.0f : 0.0f, 0.35f)
      .SetEase(factor > 0 ? engine::Ease::OutBack : engine::Ease::InBack)
      .SetLink(gameObject());
  engine::Transform* badge = _parts.badgeTransform;
  if (!badge) return;
  // A factor of 1 is the plain amount and 0 means nothing is left, so neither gets a badge.
  if (factor < 2) {
    badge->SetLocalScale({0, 0, 1});
    return;
  }
  if (_parts.bonusFactorText) _parts.bonusFactorText->SetText("x" + std::to_string(factor));
  engine::Tween::Scale(*badge, 1.0f, 0.35f).SetEase(engine::Ease::OutBack).SetLink(badge->gameObject());
  if (_parts.badgeImage) _parts.badgeImage->SetSprite(factor > 4 ? _parts.x5Sprite : _parts.x4Sprite);
}

void CoinPouchButton::OpenPopup() {
  if (_popupShowing) return;
  UIPropertiesPtr bag = UIProperties::Get();
  bag->Set("level", _level.Value());
  UIPopup* popup = _parts.uiFrame->ShowPopup(kPopupId, bag);
  if (!popup) {
    engine::Log::Error("CoinPouchButton :: popup \"{0}\" could not be shown", kPopupId);
    return;
  }
  // Set only after the popup is really shown; otherwise a failed opening would block later clicks
  // and hold back day changes.
  _popupShowing = true;
  _popupClosed = popup->OnClose.Subscribe([this, popup] { OnPopupClosed(*popup); });
}

void CoinPouchButton::OnPopupClosed(UIPopup& popup) {
  _popupClosed.Dispose();
  _popupShowing = false;
  // A missing result counts as no success, and the level stays for another try.
  const bool success = popup.Result() && popup.Result()->Get<bool>("success");
  // The day change wins over a success: claiming level 1 across midnight leads to level 0 of the
  // new day, not to level 2.
  if (_dayPassed) {
    _dayPassed = false;
    ApplyDayChange();
  } else if (success) {
    _level.SetValue(_level.Value() + 1);
  }
}

}  // namespace zolt
