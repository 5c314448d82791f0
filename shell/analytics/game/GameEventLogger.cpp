/*
 * Listens on the event bus for game starts, game ends and item uses, and flattens each into one
 * named analytics event with a list of parameters. A start also records its date in
 * GameContextData, which the end report reads back as its start date. The skin and the best score
 * come from the parts given through SetParts, and the reports still go out when those are missing.
 * Subscribing and unsubscribing are paired through a flag.
 */
#include "shell/analytics/game/GameEventLogger.h"

#include "core/environment/GameContextData.h"
#include "core/events/EventBroadcaster.h"
#include "core/records/HighScoreManager.h"
#include "core/records/PlayCounter.h"
#include "core/scoring/InGameLevelController.h"
#include "shell_base/analytics/EventLoggerProxy.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/ITesselSkinItem.h"

namespace zolt {

namespace {

using P = EventLoggerProxy::Parameter;

// The switch has no default, so a compiler can warn when a new mode is left out. The return after
// it covers values outside the enum.
const char* ModeMemberName(GameMode mode) {
  switch (mode) {
    case GameMode::Number: return "Number";
    case GameMode::Triple: return "Triple";
    case GameMode::Star: return "Star";
    case GameMode::Normal: return "Normal";
    case GameMode::Timer: return "Timer";
    case GameMode::Viral: return "Viral";
    case GameMode::Merge: return "Merge";
  }
  return "Normal";
}

int64_t PlayCount() { return PlayCounter::PlayCount().Value(); }

}  // namespace

// Play reports identify a mode by this pair, while item reports use ModeMemberName. Just Normal
// and Number have an id here: Triple goes out as 0 and "UNKNOWN" in play_start, but as "Triple" in
// use_ingame_item.
std::pair<int, std::string> GameEventLogger::GetModeIdAndName(GameMode mode) {
  switch (mode) {
    case GameMode::Normal: return {101, "메인모드"};
    case GameMode::Number: return {201, "넘버모드"};
    default: return {0, "UNKNOWN"};
  }
}

void GameEventLogger::Start() {
  EventBroadcaster::Subscribe(this, &GameEventLogger::LogPlayStart);
  EventBroadcaster::Subscribe(this, &GameEventLogger::LogPlayEnd);
  EventBroadcaster::Subscribe(this, &GameEventLogger::LogUseItem);
  // Set after the three subscriptions, so that OnDestroy removes handlers only when they were
  // added.
  _subscribed = true;
}

// The bus holds `this`: a logger that goes away (end of run, tests) takes its handlers with it.
void GameEventLogger::OnDestroy() {
  // This can run twice, once as the component's callback and once from the destructor. The flag
  // makes the second call, or a call on a logger that never started, do nothing.
  if (!_subscribed) return;
  EventBroadcaster::Unsubscribe(this, &GameEventLogger::LogPlayStart);
  EventBroadcaster::Unsubscribe(this, &GameEventLogger::LogPlayEnd);
  EventBroadcaster::Unsubscribe(this, &GameEventLogger::LogUseItem);
  _subscribed = false;
}

// Asks for the equipment anew on each call and gives an empty string at the first gap: no source
// set, no equipment yet, an empty slot, or an item that is not an ITesselSkinItem. The end report
// then still carries its "skin" parameter, with an empty value.
std::string GameEventLogger::SkinEventId() const {
  const Equipment* equipment = _equipment ? _equipment() : nullptr;
  if (!equipment || equipment->IsSlotEmpty("skin")) return {};
  auto skin = equipment->GetItem<ITesselSkinItem>("skin");
  return skin ? skin->EventId() : std::string();
}

void GameEventLogger::LogPlayStart(const GameStartEvent& e) {
  // A continued game belongs to a start already reported. Leaving here also keeps the recorded
  // start date, so its play_end spans the game from its first start.
  if (e.Type == GameStartEvent::StartType::CONTINUE) return;
  const auto [modeId, modeName] = GetModeIdAndName(e.GameMode);
  EventLoggerProxy::LogEvent("play_start", {P("start_date", GameContextData::GetCurrentDate()),
                                            P("play_count", PlayCount()), P("mode_id", modeId),
                                            P("mode_name", modeName)});
  GameContextData::RecordStartDate();
}

void GameEventLogger::LogPlayEnd(const GameOverEvent& e) {
  const GameCompletePayload& p = e.Payload;
  // One value feeds both "best_score" and "best_level", so the two agree within a report. Without
  // a manager both come from the default high score.
  const int best = _highScoreManager ? _highScoreManager->GlobalHighScore().Value() : HighScoreManager::DEFAULT_HIGHSCORE;
  const auto [modeId, modeName] = GetModeIdAndName(p.gameMode);
  // The play count here comes from the payload, whereas the start and item reports read the live
  // counter. Flags such as "revived" are sent as 1 or 0, and the submode fields are constants.
  EventLoggerProxy::LogEvent(
      "play_end",
      {P("start_date", GameContextData::StartDate()),
       P("end_date", GameContextData::GetCurrentDate()),
       P("play_ts", static_cast<double>(GameContextData::Ts())),
       P("play_time", static_cast<double>(p.playTime)),
       P("set_count", p.setCount),
       P("play_count", p.playCount),
       P("set_size_sum", p.setSizeSum),
       P("best_score", best),
       P("skin", SkinEventId()),
       P("default_score", p.defaultScore),
       P("level", p.level),
       P("best_level", InGameLevelController::GetLevelFromScore(best)),
       P("revived", p.revived ? int64_t{1} : int64_t{0}),
       P("end_type", p.type == GameOverType::RESTART ? "restart" : "normal"),
       P("mode_id", modeId),
       P("mode_name", modeName),
       P("submode_id", int64_t{0}),
       P("submode_name", "0"),
       P("stage", p.templateIdx),
       P("score", p.score),
       P("clear", p.clear),
       P("count_reroll", p.rerollCount),
       P("count_rotation", p.rotationCount),
       P("combo_2", p.combo_2),
       P("combo_3", p.combo_3),
       P("combo_4", p.combo_4),
       P("combo_5", p.combo_5),
       P("combo_6", p.combo_6),
       P("combo_7", p.combo_7),
       P("combo_8", p.combo_8),
       P("combo_9", p.combo_9),
       P("multi_1", p.multi_1),
       P("multi_2", p.multi_2),
       P("multi_3", p.multi_3),
       P("multi_4", p.multi_4),
       P("multi_5", p.multi_5),
       P("multi_6", p.multi_6),
       P("coin_block_generated", p.coinBlockGenerated),
       P("coin_block_removed", p.coinBlockRemoved),
       P("coin_block_removed_just", p.coinBlockJustRemoved)});
}

void GameEventLogger::LogUseItem(const UseItemEvent& e) {
  EventLoggerProxy::LogEvent("use_ingame_item",
                             {P("type", e.itemName), P("count", e.count), P("score", e.score),
                              P("default_score", e.defaultScore), P("high_score", e.highScore),
                              P("play_count", PlayCount()), P("set_count", e.setCount),
                              P("game_mode", ModeMemberName(e.gameMode)), P("stage", e.templateIdx)});
}

}  // namespace zolt
