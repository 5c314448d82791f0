/*
 * Translates bus events into analytics events with named parameters and sends them through
 * EventLoggerProxy. Awake switches collection on, sets the user properties and subscribes the
 * handlers. The handlers use no logger object, so one set of subscriptions serves the whole
 * process and outlives the component that made it. What an event does not carry, such as the play
 * count or the network state, is read at the moment of reporting.
 */
#include "shell/analytics/game/CloudAnalyticsEventLogger.h"

#include "core/environment/GameContextData.h"
#include "core/events/EventBroadcaster.h"
#include "core/records/PlayCounter.h"
#include "engine/core/Application.h"
#include "engine/settings/SettingsStore.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/Reachability.h"
#include "shell_base/analytics/ActionIdTable.h"
#include "shell_base/analytics/EventLoggerProxy.h"

namespace zolt {

namespace {

using P = EventLoggerProxy::Parameter;

// Shared by all loggers of the process; returned by reference so that Awake can set it and
// ResetForTests can clear it.
bool& Subscribed() {
  static bool subscribed = false;
  return subscribed;
}

// Read anew for each event, so a report carries the count as it stands then.
int64_t PlayCount() { return PlayCounter::PlayCount().Value(); }

// The Name overloads give the text reported for an enum value. The return after each switch covers
// a value outside the enumerators: an unknown rating result, for example, is reported as "exit".
const char* Name(AdEvent::Type t) {
  switch (t) {
    case AdEvent::Type::rv: return "rv";
    case AdEvent::Type::is: return "is";
    case AdEvent::Type::ba: return "ba";
  }
  return "rv";
}

const char* Name(AdEvent::State s) {
  switch (s) {
    case AdEvent::State::imps: return "imps";
    case AdEvent::State::imps_fail: return "imps_fail";
    case AdEvent::State::view: return "view";
  }
  return "imps";
}

const char* Name(RatingPopupEvent::Result r) {
  switch (r) {
    case RatingPopupEvent::Result::yes: return "yes";
    case RatingPopupEvent::Result::no: return "no";
    case RatingPopupEvent::Result::exit: return "exit";
  }
  return "exit";
}

const char* Name(QuestCompleteEvent::QuestType t) {
  switch (t) {
    case QuestCompleteEvent::QuestType::Beginner: return "Beginner";
    case QuestCompleteEvent::QuestType::Special: return "Special";
    case QuestCompleteEvent::QuestType::Normal: return "Normal";
    case QuestCompleteEvent::QuestType::Bonus: return "Bonus";
  }
  return "Normal";
}

}  // namespace

// The client id source has to be set before this runs, otherwise "cuid" is sent as empty text. The
// settings and user properties are applied by every logger that wakes; only the subscriptions are
// limited to one set.
void CloudAnalyticsEventLogger::Awake() {
  platform::Analytics::SetAnalyticsCollectionEnabled(true);
  platform::Analytics::SetSessionTimeoutDuration(std::chrono::seconds(60));
  const std::string version = engine::Application::version();
  bool newUser = false;
  // The key is written only when absent, so it keeps the version of the first run: a player who
  // began on 1.2 and now runs 1.5 still reports 1.2 and is not a new user.
  if (!engine::Settings::HasKey(kFirstVersionKey)) {
    engine::Settings::SetString(kFirstVersionKey, version);
    newUser = true;
  }
  EventLoggerProxy::SetUserProperty("first_version", engine::Settings::GetString(kFirstVersionKey, version));
  EventLoggerProxy::SetUserProperty("app_name", kAppName);
  EventLoggerProxy::SetUserProperty("cuid", _clientId ? _clientId() : std::string());
  // Logged after the user properties, so they are already set when this first event goes out.
  if (newUser) EventLoggerProxy::LogEvent("new_user", {});
  // Once per process: a second logger (a scene built again) adds nothing.
  if (Subscribed()) return;
  Subscribed() = true;
  EventBroadcaster::Subscribe(EventDelegate<AdEvent>(&OnAdEvent));
  EventBroadcaster::Subscribe(EventDelegate<TutorialEvent>(&OnTutorialEvent));
  EventBroadcaster::Subscribe(EventDelegate<AssetEvent>(&OnAssetEvent));
  EventBroadcaster::Subscribe(EventDelegate<ItemEvent>(&OnItemEvent));
  EventBroadcaster::Subscribe(EventDelegate<RatingPopupEvent>(&OnRatingPopupEvent));
  EventBroadcaster::Subscribe(EventDelegate<RankUpEvent>(&OnRankUpEvent));
  EventBroadcaster::Subscribe(EventDelegate<QuestCompleteEvent>(&OnQuestCompleteEvent));
}

// Mirrors the subscriptions in Awake. An event type added there must be added here as well, or its
// handler would be subscribed twice after the next Awake and report each event twice.
void CloudAnalyticsEventLogger::ResetForTests() {
  if (!Subscribed()) return;
  EventBroadcaster::Unsubscribe(EventDelegate<AdEvent>(&OnAdEvent));
  EventBroadcaster::Unsubscribe(EventDelegate<TutorialEvent>(&OnTutorialEvent));
  EventBroadcaster::Unsubscribe(EventDelegate<AssetEvent>(&OnAssetEvent));
  EventBroadcaster::Unsubscribe(EventDelegate<ItemEvent>(&OnItemEvent));
  EventBroadcaster::Unsubscribe(EventDelegate<RatingPopupEvent>(&OnRatingPopupEvent));
  EventBroadcaster::Unsubscribe(EventDelegate<RankUpEvent>(&OnRankUpEvent));
  EventBroadcaster::Unsubscribe(EventDelegate<QuestCompleteEvent>(&OnQuestCompleteEvent));
  Subscribed() = false;
}

// "acc_count" is the count for this type, state and placement, not the running total in
// count_imps: the third viewed offer at "revive" reports 3.
void CloudAnalyticsEventLogger::OnAdEvent(const AdEvent& e) {
  EventLoggerProxy::LogEvent("ads", {P("gubun", Name(e.type)), P("state", Name(e.state)),
                                     P("network", platform::Reachability::IsOnline() ? "on" : "off"),
                                     P("placement_id", e.placementId), P("placement_name", e.placementName),
                                     P("play_count", PlayCount()), P("acc_count", e.count)});
}

// "score" is the same 100 for every tutorial step, while "play_time" is the game's Ts when the
// event arrives.
void CloudAnalyticsEventLogger::OnTutorialEvent(const TutorialEvent& e) {
  EventLoggerProxy::LogEvent("tutorial_activity", {P("tutorial_id", e.Id), P("tutorial_name", e.Name),
                                                   P("score", int64_t{100}),
                                                   P("play_time", static_cast<int64_t>(GameContextData::Ts()))});
}

void CloudAnalyticsEventLogger::OnAssetEvent(const AssetEvent& e) {
  // A negative action id keeps the change out of the reports; 0 is reported.
  if (e.ActionId < 0) return;
  // The direction comes from InOutState and not from the sign of Amount. Action ids and item ids
  // are both looked up in ActionIdTable, so their names come from one table.
  EventLoggerProxy::LogEvent(
      "asset", {P("asset_id", e.AssetId), P("asset_name", e.Name),
                P("gubun", e.InOutState == AssetEvent::State::out ? "out" : "in"), P("var", e.Amount),
                P("pre_var", e.PreBalance), P("curr_var", e.Balance), P("action_id", e.ActionId),
                P("action_name", ActionIdTable::GetName(e.ActionId)), P("item_id", e.ItemId),
                P("item_name", ActionIdTable::GetName(e.ItemId))});
}

void CloudAnalyticsEventLogger::OnItemEvent(const ItemEvent& e) {
  if (e.ActionId < 0) return;
  // Here the direction does come from the sign: an Amount of 3 is "in", -1 is "out", and 0 also
  // counts as "out".
  EventLoggerProxy::LogEvent("item", {P("item_id", e.ItemId), P("item_name", ActionIdTable::GetName(e.ItemId)),
                                      P("gubun", e.Amount > 0 ? "in" : "out"), P("var", e.Amount),
                                      P("pre_var", e.PreStock), P("curr_var", e.Stock), P("action_id", e.ActionId),
                                      P("action_name", ActionIdTable::GetName(e.ActionId))});
}

void CloudAnalyticsEventLogger::OnRatingPopupEvent(const RatingPopupEvent& e) {
  // "action_id" is the numeric value of the enumerator, so reordering RatingPopupEvent::Result
  // would change the meaning of reported ids.
  EventLoggerProxy::LogEvent("rating_popup", {P("imps", e.Count), P("action_id", static_cast<int>(e.PopupResult)),
                                              P("action_name", Name(e.PopupResult))});
}

void CloudAnalyticsEventLogger::OnRankUpEvent(const RankUpEvent& e) {
  // Set before the event is logged, so "rank_up" goes out with the new level already in place.
  EventLoggerProxy::SetUserProperty("user_level", std::to_string(e.rank));
  EventLoggerProxy::LogEvent("rank_up", {P("rank", e.rank), P("play_count", PlayCount())});
}

void CloudAnalyticsEventLogger::OnQuestCompleteEvent(const QuestCompleteEvent& e) {
  // The date is the one carried by the event, not the time of reporting, written as two digits
  // each for year, month and day.
  EventLoggerProxy::LogEvent("quest_complete", {P("type", Name(e.type)), P("date", e.date.ToString("yyMMdd")),
                                                P("play_count", PlayCount())});
}

}  // namespace zolt
