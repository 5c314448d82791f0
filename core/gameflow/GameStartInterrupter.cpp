/*
 * Decides whether the offline support popup is due and, if so, shows it and waits for it to close.
 * The time of the last request is kept in a record, and the interval is measured from it. The
 * latest instance built is held in a static pointer, through which InterruptCurrent reaches it
 * without a reference.
 */
#include "core/gameflow/GameStartInterrupter.h"

#include <exception>
#include <string>

#include "core/records/InGameConfig.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "framework/time/KorviStd.h"
#include "framework/ui/frame/UIProperties.h"
#include "framework/ui/popup/PopupManager.h"
#include "platform/device/Reachability.h"

namespace zolt {

namespace {
GameStartInterrupter*& Current() {
  static GameStartInterrupter* instance = nullptr;
  return instance;
}
}  // namespace

GameStartInterrupter::GameStartInterrupter(InGameConfig* inGameConfig)
    : _inGameConfig(inGameConfig),
      _lastRequestTime(kLastRequestKey, Korvi::KorviStd::DateTimeToString(Korvi::KorviStd::UtcNow().AddDays(-1))) {
  Current() = this;
}

GameStartInterrupter::~GameStartInterrupter() {
  // If a newer instance has taken the place, it must stay current when the older one goes.
  if (Current() == this) Current() = nullptr;
}

bool GameStartInterrupter::Due() const {
  if (platform::Reachability::IsOnline()) return false;
  if (_inGameConfig && _inGameConfig->AdsRemoved()) return false;
  try {
    const Korvi::DateTime last = Korvi::KorviStd::ParseDateTime(_lastRequestTime.Value());
    return (Korvi::KorviStd::UtcNow() - last).TotalSeconds() >= kIntervalSeconds;
  } catch (const std::exception&) {
    engine::Log::Warning("GameStartInterrupter :: \"{0}\" holds no time; the request is due", kLastRequestKey);
    return true;
  }
}

engine::Task<> GameStartInterrupter::Interrupt() {
  co_await engine::BindTo(LifetimeToken());
  if (!Due()) co_return;
  // Recorded before the popup is looked up or shown, so the interval counts from the request and
  // not from its close. It also replaces a value that could not be parsed, which would otherwise
  // make each start due.
  _lastRequestTime.SetValue(Korvi::KorviStd::UtcNowAsString());
  PopupManager* popups = PopupManager::Instance();
  if (!popups) co_return;
  UIPropertiesPtr bag = UIProperties::Get();
  bag->Set("title", std::string(kTitleKey));
  bag->Set("message", std::string(kMessageKey));
  (void)co_await popups->Show(kPopupId, bag);
  co_await engine::Delay(kAfterCloseMs);
}

engine::Task<> GameStartInterrupter::InterruptCurrent() {
  if (GameStartInterrupter* interrupter = Current()) co_await interrupter->Interrupt();
}

}  // namespace zolt
