/*
 * Keeps the global best and a map of daily bests, and mirrors the current game day's entry in
 * _dailyHighScore. Initialize loads the save, takes over a legacy value and picks today's entry;
 * OnGameStart picks the day again. CheckHighScore only compares and raises events, while
 * RecordHighScore changes the bests and saves them.
 */
#include "core/records/HighScoreManager.h"

#include <algorithm>

#include "core/events/EventBroadcaster.h"
#include "core/records/DebugModeSettings.h"
#include "engine/settings/SettingsStore.h"
#include "framework/save/SaveDateTime.h"
#include "framework/save/SaveManager.h"
#include "framework/time/KorviDateTime.h"

namespace zolt {

using Korvi::Save::SaveDict;
using Korvi::Save::SaveMap;
using Korvi::Save::Nrbf::PrimitiveType;
using Korvi::Save::Nrbf::TypeRef;

HighScoreManager::~HighScoreManager() {
  if (_subscribed) EventBroadcaster::Unsubscribe(this, &HighScoreManager::OnGameStart);
}

void HighScoreManager::Initialize() {
  if (!Korvi::Save::SaveManager::Load(*this)) _globalHighScore.SetValue(DEFAULT_HIGHSCORE);
  const int legacy = engine::Settings::GetInt(kLegacyKey, -1);
  // Done after the load so that the legacy value wins; deleting the key keeps it from overriding
  // later bests.
  if (legacy > 0) {
    _globalHighScore.SetValue(legacy);
    engine::Settings::DeleteKey(kLegacyKey);
  }
  _gameStartDate = Korvi::KorviDateTime::Today();
  _dailyHighScore.SetValue(GetDailyHighScore(_gameStartDate));
  // Starting as broken keeps the first CheckHighScore silent; that call sets the flags from the
  // real comparison.
  _globalHighScoreBroken = true;
  _dailyHighScoreBroken = true;
  if (!_subscribed) {
    EventBroadcaster::Subscribe(this, &HighScoreManager::OnGameStart);
    _subscribed = true;
  }
}

void HighScoreManager::OnGameStart(const GameStartEvent&) {
  _gameStartDate = Korvi::KorviDateTime::Today();
  _dailyHighScore.SetValue(GetDailyHighScore(_gameStartDate));
}

int HighScoreManager::GetDailyHighScore(const Korvi::DateTime& date) {
  return _dailyHighScores.try_emplace(date, DEFAULT_HIGHSCORE).first->second;
}

int HighScoreManager::GetWeeklyHighScore(const Korvi::DateTime& date) {
  int best = GetDailyHighScore(date);
  for (int d = 1; d <= 7; ++d) best = std::max(best, GetDailyHighScore(date.AddDays(-d)));
  return best;
}

std::pair<bool, bool> HighScoreManager::CheckHighScore(int score) {
  if (_isLocked) return {false, false};
  const bool oldGlobal = _globalHighScoreBroken;
  const bool oldDaily = _dailyHighScoreBroken;
  const int global = _globalHighScore.Value();
  const int daily = _dailyHighScore.Value();
  _dailyHighScoreBroken = daily < score;
  _globalHighScoreBroken = global < score;
  // Announces only the crossing. With a best of 100 and the flag cleared by a score of 0, a score
  // of 120 reports true and a following 130 reports false. A best of 0 is never announced.
  const bool globalNow = global < score && global != 0 && !oldGlobal;
  const bool dailyNow = daily < score && daily != 0 && !oldDaily;
  if (globalNow) OnGlobalHighScoreBroken.Invoke();
  if (dailyNow) OnDailyHighScoreBroken.Invoke();
  return {dailyNow, globalNow};
}

void HighScoreManager::RecordHighScore(int score, int defaultScore) {
  if (DebugModeSettings::IsDebugMode()) return;
  if (score > _dailyHighScore.Value()) {
    // Filed under the day the game started, so a game that runs past midnight counts for that day.
    // The map and the reactive value must change together.
    _dailyHighScores[_gameStartDate] = score;
    _dailyHighScore.SetValue(score);
  }
  if (score > _globalHighScore.Value()) {
    _globalHighScore.SetValue(score);
    _defaultGlobalHighScore = defaultScore;
  }
  Korvi::Save::SaveManager::Save(*this);
}

SaveDict HighScoreManager::GetSaveData() {
  SaveDict d;
  d.Append("global", _globalHighScore.Value());
  SaveMap daily(TypeRef::Of(PrimitiveType::DateTime), TypeRef::Of(PrimitiveType::Int32));
  for (const auto& [date, best] : _dailyHighScores) daily.Add(Korvi::Save::ToSaveDateTime(date), best);
  d.Append("daily", std::move(daily));
  d.Append("default_global", _defaultGlobalHighScore);
  return d;
}

void HighScoreManager::Load(const SaveDict* saveData) {
  if (!saveData) return;
  if (auto global = saveData->GetInt32("global")) _globalHighScore.SetValue(*global);
  if (const auto* daily = saveData->Get<SaveMap>("daily")) {
    // Replaced only when the save has a daily map; otherwise the present entries stay. Pairs of
    // the wrong type are skipped one by one, so the rest still load.
    _dailyHighScores.clear();
    for (const auto& [k, v] : daily->pairs) {
      const auto* date = k.As<Korvi::Save::DateTime>();
      const auto* best = v.As<int32_t>();
      if (!date || !best) continue;
      try {
        _dailyHighScores[Korvi::Save::FromSaveDateTime(*date)] = *best;
      } catch (const std::out_of_range&) {
        // A date outside the calendar cannot be a played day.
      }
    }
  }
  if (auto def = saveData->GetInt32("default_global")) _defaultGlobalHighScore = *def;
}

}  // namespace zolt
