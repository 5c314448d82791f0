#include "home/dailybonus/DailyBonusInterrupter.h"

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/records/InGameConfig.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/Log.h"
#include "framework/time/KorviDateTime.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIProperties.h"
#include "framework/ui/popup/UIPopup.h"
#include "framework/ui/popup/PopupCloseWait.h"

namespace zolt {

DailyBonusInterrupter::DailyBonusInterrupter(UIFrame& frame, InGameConfig& inGameConfig)
    : _uiFrame(frame), _inGameConfig(inGameConfig) {
  if (_inGameConfig.FooterPanelUnlocked())
    _shouldInterrupt = _dailyBonus.LastClaim().Date() != Korvi::KorviDateTime::Today().Date();
  else
    _configUpdated = _inGameConfig.OnUpdated.Subscribe([this] { InvokeFirst(); });
  EventBroadcaster::Subscribe(this, &DailyBonusInterrupter::OnDayPassed);
}

void DailyBonusInterrupter::OnDestroy() {
  EventBroadcaster::Unsubscribe(this, &DailyBonusInterrupter::OnDayPassed);
  _configUpdated.Dispose();
}

void DailyBonusInterrupter::InvokeFirst() {
  if (!_inGameConfig.FooterPanelUnlocked()) return;
  _shouldInterrupt = true;
  _configUpdated.Dispose();
}

void DailyBonusInterrupter::OnDayPassed(const DayPassedEvent&) {
  // A report of the day already claimed (the date moved back and forth) pays nothing twice.
  if (_inGameConfig.FooterPanelUnlocked() && _dailyBonus.LastClaim().Date() != Korvi::KorviDateTime::Today().Date())
    _shouldInterrupt = true;
}

engine::Task<> DailyBonusInterrupter::Interrupt() {
  // The day being paid is the day the popup opened on: a day change while it is
  // open must neither be swallowed by this claim nor pay this day again.
  const Korvi::DateTime claimDate = Korvi::KorviDateTime::Today().Date();
  UIPropertiesPtr bag = UIProperties::Get();
  bag->Set("day", _dailyBonus.Day());
  UIPopup* popup = _uiFrame.ShowPopup(kPopupId, bag);
  if (!popup) {
    engine::Log::Error("DailyBonusInterrupter :: popup \"{0}\" could not be shown; the bonus waits", kPopupId);
    _shouldInterrupt = false;
    co_return;
  }
  co_await WaitForPopupClose(*popup, *this);
  _dailyBonus.Claim(claimDate);
  _shouldInterrupt = _dailyBonus.LastClaim().Date() != Korvi::KorviDateTime::Today().Date();
}

}  // namespace zolt
