#pragma once
#include "core/events/GameEvents.h"

namespace zolt {

class StatisticsManager;

// Feeds the statistics for as long as it lives: loads them from their save, then
// records and saves every Normal-mode game over. Games of other modes (daily
// levels included) leave them unchanged.
class StatisticsRecorder {
 public:
  explicit StatisticsRecorder(StatisticsManager& statistics);
  ~StatisticsRecorder();
  StatisticsRecorder(const StatisticsRecorder&) = delete;
  StatisticsRecorder& operator=(const StatisticsRecorder&) = delete;

 private:
  void OnGameOver(const GameOverEvent& e);

  StatisticsManager* _statisticsManager;
};

}  // namespace zolt
