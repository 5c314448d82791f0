#pragma once
#include <cstdint>
#include <string>

#include "core/events/GameCompletePayload.h"
#include "core/records/IScoreAverageSource.h"
#include "framework/save/ISaveable.h"

namespace zolt {

// Running sums over the finished Normal games, saved as "statistics_manager"
// {"score_sum", "play_count", "default_score_sum"} (32-bit integers). Their average
// feeds a dealing rule of the core and the debug tools.
class StatisticsManager : public Korvi::Save::ISaveable, public IScoreAverageSource {
 public:
  int ScoreSum() const { return scoreSum; }
  void SetScoreSum(int v) { scoreSum = v; }
  int DefaultScoreSum() const { return defaultScoreSum; }
  void SetDefaultScoreSum(int v) { defaultScoreSum = v; }
  int PlayCount() const { return playCount; }
  void SetPlayCount(int v) { playCount = v; }

  // Not a number before the first recorded game, so every comparison with it is
  // false (the dealing rule's test then never passes).
  float ScoreAverage() const override;
  // 0 before the first recorded game.
  float DefaultScoreAverage() const;

  // Adds the game's score, default score and one play; the caller saves. A game
  // whose scores would carry a sum past what the file's 32-bit fields hold is not
  // recorded, so the sums and the count keep giving a true average.
  void RecordGameEnd(const GameCompletePayload& payload);

  std::string Key() const override { return "statistics_manager"; }
  Korvi::Save::SaveDict GetSaveData() override;
  // Each entry is converted to a 32-bit integer; a missing one keeps its value. An
  // entry that cannot be converted is logged (file and field) and the statistics
  // start again from zero rather than stopping the start.
  void Load(const Korvi::Save::SaveDict* saveData) override;

 private:
  int32_t scoreSum = 0;
  int32_t defaultScoreSum = 0;
  int32_t playCount = 0;
};

}  // namespace zolt
