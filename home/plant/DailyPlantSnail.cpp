/*
 * Walks a snail between two waypoints by the device clock, pays for taps on it, and opens each
 * help page once. The position is worked out afresh in every Update from the time of day, so no
 * walk state is kept. Taps share a counter and a last-paid time: Tap updates both, and OnEnable
 * clears the counter once the wait is over. The help opener listens to the plant viewer and keeps
 * a shown flag per page in the settings.
 */
#include "home/plant/DailyPlantSnail.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/SettingsStore.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/economy/currency/ICurrencyManager.h"
#include "framework/time/DeviceClock.h"
#include "framework/time/KorviDateTime.h"
#include "home/plant/PlantViewer.h"

namespace zolt {

using engine::Ease;
using engine::Tween;

// One way takes 600 s and a round trip 1200 s: 00:15 is 900 s, which gives 1.5, halfway back. A
// day holds exactly 72 rounds, so the walk passes midnight without a jump.
float DailyPlantSnail::WalkPhase(double secondsSinceMidnight) {
  return static_cast<float>(std::fmod(secondsSinceMidnight / 600.0, 2.0));
}

void DailyPlantSnail::Awake() {
  // The records are made before the listener is added, since Tap uses them without a null test.
  _touchCounter = std::make_unique<Korvi::RecordIntProperty>("snail_touch_counter", 0);
  _lastTouchTime = std::make_unique<Korvi::RecordDateTimeProperty>(
      "snail_touch_time", Korvi::KorviDateTime::Now() - Korvi::TimeSpan::FromMinutes(20));
  if (parts_.crying) parts_.crying->transform().SetLocalScale({0, 0, 1});
  if (parts_.touchButton) _tapListener = parts_.touchButton->onClick.AddListener([this] { Tap(); });
}

void DailyPlantSnail::OnEnable() {
  if (!_touchCounter) return;
  // Only a full counter is cleared: after 7 taps there are 3 left, however long the player stays
  // away.
  if (_touchCounter->Value() >= kMaxTouches &&
      Korvi::KorviDateTime::Now() - _lastTouchTime->Value() > Korvi::TimeSpan::FromMinutes(5))
    _touchCounter->SetValue(0);
}

void DailyPlantSnail::Tap() {
  if (parts_.playSound) parts_.playSound();
  if (_touchCounter->Value() < kMaxTouches) {
    if (parts_.currencyManager && parts_.coin) parts_.currencyManager->Gain(*parts_.coin, kCoins, kActionId, 0);
    _touchCounter->SetValue(_touchCounter->Value() + 1);
    _lastTouchTime->SetValue(Korvi::KorviDateTime::Now());
    if (parts_.coinParticle) parts_.coinParticle->Emit(1);
    return;
  }
  if (!parts_.crying) return;
  // A tap during the cry restarts it from scale zero, so two sequences never pull at the same
  // bubble.
  _cryingSequence.Kill();
  engine::Transform& bubble = parts_.crying->transform();
  bubble.SetLocalScale({0, 0, 1});
  _cryingSequence = Tween::Sequence();
  _cryingSequence.Append(Tween::Scale(bubble, 1.0f, 0.5f).SetEase(Ease::OutBack));
  _cryingSequence.AppendInterval(1);
  _cryingSequence.Append(Tween::Scale(bubble, 0.0f, 0.5f).SetEase(Ease::InBack));
  _cryingSequence.SetLink(*this);
}

void DailyPlantSnail::Update() {
  if (!parts_.snail) return;
  const float p = WalkPhase(Korvi::DeviceClock::Now().TimeOfDay().TotalSeconds());
  const engine::Vec2 a = parts_.waypoint0, b = parts_.waypoint1;
  const bool out = p <= 1;
  const float t = out ? p : p - 1;
  const engine::Vec2 from = out ? a : b, to = out ? b : a;
  parts_.snail->transform().SetLocalPosition({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 0});
  parts_.snail->transform().SetLocalScale({out ? 1.0f : -1.0f, 1, 1});
  if (parts_.snailSprite) {
    // The squash goes on the sprite because the walking object's scale holds the facing. At d =
    // 0.1 the sprite is 1.1 wide and 0.9 high.
    const float d = 0.1f * std::cos(0.5f * engine::Time::time());
    parts_.snailSprite->transform().SetLocalScale({1 + d, 1 - d, 1});
  }
}

void DailyPlantHelpPopupOpener::Awake() {
  _dry = _plantViewer.OnPlantStateTransitionDone.AsObservable()
             .Where([](PlantState s) { return s == PlantState::Dry; })
             .Subscribe([this](PlantState) { ShowPopup(kDryHelp); });
  _water = _plantViewer.OnWaterAnimationDone.AsObservable().Subscribe([this](engine::Unit) { ShowPopup(kWaterHelp); });
}

bool DailyPlantHelpPopupOpener::GetPopupShown(const std::string& id) {
  return engine::Settings::GetInt("popup_shown_" + id, 0) == 1;
}

void DailyPlantHelpPopupOpener::SetPopupShown(const std::string& id) { engine::Settings::SetInt("popup_shown_" + id, 1); }

void DailyPlantHelpPopupOpener::ShowPopup(const std::string& id) {
  if (GetPopupShown(id)) return;
  if (showPopup_) showPopup_(id);
  SetPopupShown(id);
}

}  // namespace zolt
