/*
 * Forwards bus events to the attribution service under fixed names. Initialize loads the names
 * already sent, then registers one rule per event name; a rule tests its predicate and sends
 * either every time or once. All once-only sends share the set of names in _unique, which is saved
 * on pause and quit. Rules stay subscribed until the logger is destroyed.
 */
#include "shell/analytics/game/AttributionEventLogger.h"

#include "core/events/EconomyEvents.h"
#include "core/events/GameEvents.h"
#include "core/events/TutorialEvents.h"
#include "engine/core/Log.h"
#include "engine/settings/SettingsStore.h"
#include "framework/save/SaveManager.h"
#include "framework/time/DeviceClock.h"
#include "framework/time/KorviStd.h"
#include "platform/attribution/Attribution.h"

namespace zolt {

using Korvi::Save::SaveDict;
using Korvi::Save::SaveSet;

AttributionEventLogger::AttributionEventLogger() = default;

AttributionEventLogger::~AttributionEventLogger() {
  // The delegates on the bus point into _rules, so they have to be taken off here, in the
  // destructor body, while the rules still exist.
  for (auto& off : _unsubscribe) off();
}

SaveDict AttributionEventLogger::GetSaveData() {
  SaveSet names;
  for (const auto& n : _unique) names.Add(n);
  SaveDict d;
  d.Set("unique", std::move(names));
  return d;
}

// Adds to the set and removes nothing. Without a save, or without a "unique" set in it, the names
// held stay as they are.
void AttributionEventLogger::Load(const SaveDict* saveData) {
  if (!saveData) return;
  const SaveSet* names = saveData->Get<SaveSet>("unique");
  if (!names) return;
  for (const auto& n : names->items) _unique.insert(n);
}

void AttributionEventLogger::Save() { Korvi::Save::SaveManager::Save(*this); }

void AttributionEventLogger::OnApplicationPause(bool paused) {
  // Before Initialize the stored names have not been loaded, and saving then would replace them
  // with a set that lacks them.
  if (paused && _initialized) Save();
}

void AttributionEventLogger::OnApplicationQuit() {
  if (_initialized) Save();
}

void AttributionEventLogger::SendEvent(const std::string& name) { platform::Attribution::SendEvent(name, _emptyDictionary); }

// The name is recorded in memory at once, so a repeat in the same run is dropped even before the
// next save.
void AttributionEventLogger::SendUniqueEvent(const std::string& name) {
  if (_unique.contains(name)) return;
  SendEvent(name);
  _unique.insert(name);
}

bool AttributionEventLogger::SessionGateOpen() {
  const Korvi::DateTime now = Korvi::DeviceClock::UtcNow();
  const std::string fallback = Korvi::DeviceClock::Now().AddDays(-1).ToString(Korvi::KorviStd::DateTimeFormat);
  // A record made here stores its first value, as every record does.
  if (!_lastSessionTime) _lastSessionTime = std::make_unique<Korvi::RecordStringProperty>(kLastSessionKey, fallback);
  const std::string stored = _lastSessionTime->Value();
  // Text that does not parse opens the gate, so a damaged record cannot hold back the session
  // start.
  try {
    const Korvi::DateTime last = Korvi::DateTime::ParseExact(stored, Korvi::KorviStd::DateTimeFormat);
    return (now - last).TotalSeconds() >= 60;
  } catch (const std::exception&) {
    engine::Log::Warning("AttributionEventLogger :: \"{0}\" holds no time; session start is sent", kLastSessionKey);
    return true;
  }
}

void AttributionEventLogger::Initialize() {
  if (_initialized) return;
  // Set first, so a second call cannot subscribe the rules twice.
  _initialized = true;
  // Must come before the sends and subscriptions below, as both consult the loaded names:
  // "First_open" goes out only if it is not among them, and a finished milestone gets no rule at
  // all.
  Korvi::Save::SaveManager::Load(*this);
  SendUniqueEvent("First_open");

  // A once-only rule stays on the bus after it has sent; SendUniqueEvent drops the repeats until
  // the next run skips the rule.
  SubscribeEvent<LoadingDoneEvent>("First_loading", true);
  SubscribeEvent<TutorialEvent>("tutorial_start", true, [](const TutorialEvent& e) { return e.Id == 1; });
  SubscribeEvent<TutorialEvent>("tutorial_end", true, [](const TutorialEvent& e) { return e.Id == 9; });
  SubscribeEvent<GameStartEvent>("First_game", true);
  SubscribeEvent<GameOverEvent>("First_clear", true);
  SubscribeEvent<GameOverEvent>("play_count", false);
  SubscribeEvent<AdEvent>("Ads_imps_reward", false, [](const AdEvent& e) { return e.type == AdEvent::Type::rv; });
  SubscribeEvent<AdEvent>("First_RV", true, [](const AdEvent& e) { return e.type == AdEvent::Type::rv; });
  SubscribeEvent<AdEvent>("Ads_imps_bannerbar", false, [](const AdEvent& e) { return e.type == AdEvent::Type::ba; });
  SubscribeEvent<AdEvent>("Ads_imps_interstitial", false,
                          [](const AdEvent& e) { return e.type == AdEvent::Type::is; });
  // The predicate does the sending itself and returns false, so the rule never sends its own name.
  // A rewarded ad event with count_imps 30 sends "RV_BU_Mid"; one with 31 sends nothing. The exact
  // comparison works because AdsEventLogger raises the totals by one, and an event repeating the
  // same total is caught by the once-only check.
  SubscribeEvent<AdEvent>("", false, [this](const AdEvent& e) {
    if (e.type == AdEvent::Type::ba) return false;
    const char* level = e.count_imps == 5 ? "Light" : e.count_imps == 30 ? "Mid" : e.count_imps == 100 ? "Heavy" : nullptr;
    if (level) SendUniqueEvent(std::string(e.type == AdEvent::Type::rv ? "RV_BU_" : "IS_BU_") + level);
    return false;
  });
  // The four thresholds are tested independently: a first game over with Ts 4000 sends both "TS30"
  // and "TS60", but not "TS120".
  SubscribeEvent<GameOverEvent>("TS30", true, [](const GameOverEvent& e) { return e.Payload.Ts >= 1800; });
  SubscribeEvent<GameOverEvent>("TS60", true, [](const GameOverEvent& e) { return e.Payload.Ts >= 3600; });
  SubscribeEvent<GameOverEvent>("TS120", true, [](const GameOverEvent& e) { return e.Payload.Ts >= 7200; });
  SubscribeEvent<GameOverEvent>("TS180", true, [](const GameOverEvent& e) { return e.Payload.Ts >= 10800; });
  // The name depends on the event here too, so the predicate sends and returns false: PlayCounter
  // 100 gives "Play100", 101 gives nothing.
  SubscribeEvent<GameStartEvent>("", false, [this](const GameStartEvent& e) {
    if (e.PlayCounter == 50 || e.PlayCounter == 100 || e.PlayCounter == 200)
      SendUniqueEvent("Play" + std::to_string(e.PlayCounter));
    return false;
  });

  platform::Attribution::SetMinTimeBetweenSessions(60);
  if (SessionGateOpen()) SendEvent("Session_start");
}

}  // namespace zolt
