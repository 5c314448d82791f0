/*
 * Keeps the running sums, adds finished games to them and converts them to and from the save
 * format. Both RecordGameEnd and Load work on local copies and write the members only after every
 * check has passed, so the three numbers stay in step.
 */
#include "home/statistics/StatisticsManager.h"

#include <limits>

#include "engine/core/Log.h"
#include "framework/economy/SaveConvert.h"
#include "framework/save/SaveExceptions.h"

namespace zolt {

namespace {

bool FitsInt32(int64_t v) {
  return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

}  // namespace

float StatisticsManager::ScoreAverage() const {
  // Without games this is 0.0 / 0.0 in floating point, which gives NaN; an integer division would
  // be undefined.
  return static_cast<float>(static_cast<double>(scoreSum) / static_cast<double>(playCount));
}

float StatisticsManager::DefaultScoreAverage() const {
  if (playCount == 0) return 0.0f;
  return static_cast<float>(static_cast<double>(defaultScoreSum) / static_cast<double>(playCount));
}

void StatisticsManager::RecordGameEnd(const GameCompletePayload& payload) {
  // Widened to 64 bits before adding, so the sum itself cannot overflow. With 2147483600 stored, a
  // score of 100 gives 2147483700, above the limit of 2147483647, and the whole game is left out.
  const int64_t score = int64_t{scoreSum} + payload.score;
  const int64_t defaultScore = int64_t{defaultScoreSum} + payload.defaultScore;
  const int64_t count = int64_t{playCount} + 1;
  if (!FitsInt32(score) || !FitsInt32(defaultScore) || !FitsInt32(count)) {
    engine::Log::Warning("StatisticsManager :: a game of score {0} was not recorded: the sums are full",
                         payload.score);
    return;
  }
  scoreSum = static_cast<int32_t>(score);
  defaultScoreSum = static_cast<int32_t>(defaultScore);
  playCount = static_cast<int32_t>(count);
}

Korvi::Save::SaveDict StatisticsManager::GetSaveData() {
  Korvi::Save::SaveDict d;
  d.Append("score_sum", scoreSum);
  d.Append("play_count", playCount);
  d.Append("default_score_sum", defaultScoreSum);
  return d;
}

void StatisticsManager::Load(const Korvi::Save::SaveDict* saveData) {
  // No save data leaves the current values as they are.
  if (!saveData) return;
  // Starts from the current values, so a key that is not found keeps its number. The order here,
  // in keys and in the assignments after the loop must match.
  int32_t loaded[3] = {scoreSum, playCount, defaultScoreSum};
  const char* keys[3] = {"score_sum", "play_count", "default_score_sum"};
  for (int i = 0; i < 3; ++i) {
    const Korvi::Save::SaveValue* v = saveData->Find(keys[i]);
    if (!v) continue;
    try {
      loaded[i] = Korvi::SaveConvert::ToInt32(*v);
    } catch (const Korvi::Save::InvalidCastException& e) {
      engine::Log::Error("StatisticsManager :: {0}: field \"{1}\" is unreadable ({2}); the statistics start again",
                         Key(), keys[i], e.what());
      scoreSum = defaultScoreSum = playCount = 0;
      return;
    }
  }
  scoreSum = loaded[0];
  playCount = loaded[1];
  defaultScoreSum = loaded[2];
}

}  // namespace zolt
