/*
 * Drives the home tile: it shows today's date, switches between locked and unlocked, and opens the
 * daily challenge screen on a click. Start wires the click, picks the lock state from the config
 * and subscribes to the day change. A day change refreshes the texts and raises a flag, which the
 * next click hands to the screen in its properties and lowers again.
 */
#include "home/dailychallenge/HomeDailyChallengeButton.h"

#include <string>

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/records/InGameConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "framework/time/KorviDateTime.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIProperties.h"
#include "framework/ui/widgets/ImageEmphasizer.h"
#include "home/dailychallenge/DailyChallenge.h"

namespace zolt {

HomeDailyChallengeButton::~HomeDailyChallengeButton() {
  // A tile destroyed before Start ran has no subscription to drop.
  if (_subscribed) EventBroadcaster::Unsubscribe<DayPassedEvent>(this, &HomeDailyChallengeButton::OnDayPassed);
  _fade.Kill();
}

void HomeDailyChallengeButton::Start() {
  if (engine::Button* b = _parts.button) _clickListener = b->onClick.AddListener([this] { OnClick(); });
  // A missing config counts as locked.
  if (_parts.inGameConfig && _parts.inGameConfig->DailyChallengeUnlocked()) {
    if (_parts.lockGroup) _parts.lockGroup->gameObject().SetActive(false);
  } else {
    Lock();
  }
  RefreshTexts();
  EventBroadcaster::Subscribe<DayPassedEvent>(this, &HomeDailyChallengeButton::OnDayPassed);
  _subscribed = true;
}

void HomeDailyChallengeButton::OnClick() {
  UIPropertiesPtr bag = UIProperties::Get();
  if (_dayPassed) {
    // The key is set with a null value, so its presence is the whole message.
    bag->Set(DailyChallenge::kDayPassed, nullptr);
    _dayPassed = false;
  }
  if (UIFrame* frame = _parts.uiFrame) frame->ShowScreen(DailyChallenge::kScreenId, bag);
}

void HomeDailyChallengeButton::RefreshTexts() {
  const Korvi::DateTime today = Korvi::KorviDateTime::Today();
  if (_parts.dayText) _parts.dayText->SetText(std::to_string(today.Day()));
  if (_parts.monthText) {
    // Month names come from the locale's table.
    const std::string key = "month_" + std::to_string(today.Month());
    engine::Localization* l = engine::Localization::Current();
    // In March the key is "month_3"; with no localization the date's own month format is used
    // instead.
    _parts.monthText->SetText(l ? l->Get(key) : today.ToString("MMMM"));
  }
}

void HomeDailyChallengeButton::OnDayPassed(const DayPassedEvent&) {
  RefreshTexts();
  _dayPassed = true;
}

void HomeDailyChallengeButton::Lock() {
  if (_parts.button) _parts.button->SetInteractable(false);
  if (_parts.lockGroup) {
    _parts.lockGroup->gameObject().SetActive(true);
    // Unlock fades the group down to 0, so locking again has to restore its alpha.
    _parts.lockGroup->SetAlpha(1);
  }
  if (_parts.playButtonEmphasizer) _parts.playButtonEmphasizer->SetEnabled(false);
}

engine::Task<> HomeDailyChallengeButton::Unlock() {
  co_await engine::BindTo(LifetimeToken());
  if (engine::CanvasGroup* group = _parts.lockGroup) {
    _fade.Kill();
    _fade = engine::Tween::To([group] { return group->GetAlpha(); }, [group](float a) { group->SetAlpha(a); }, 0.0f,
                              0.5f)
                .SetEase(engine::Ease::OutQuad)
                .SetLink(*this);
    // The group stays active until the fade ends, and the button is enabled after that, so a
    // locked tile ignores clicks during the half second.
    co_await _fade;
    group->gameObject().SetActive(false);
  }
  if (_parts.button) _parts.button->SetInteractable(true);
  if (_parts.playButtonEmphasizer) _parts.playButtonEmphasizer->SetEnabled(true);
}

}  // namespace zolt
