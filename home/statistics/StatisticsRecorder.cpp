/*
 * Ties the statistics to the game-over event: the constructor loads and subscribes, the destructor
 * unsubscribes.
 */
#include "home/statistics/StatisticsRecorder.h"

#include "core/events/EventBroadcaster.h"
#include "framework/save/SaveManager.h"
#include "home/statistics/StatisticsManager.h"

namespace zolt {

StatisticsRecorder::StatisticsRecorder(StatisticsManager& statistics) : _statisticsManager(&statistics) {
  // Loading comes before subscribing, so a game is added to the saved sums and not overwritten by
  // a later load.
  Korvi::Save::SaveManager::Load(*_statisticsManager);
  EventBroadcaster::Subscribe(this, &StatisticsRecorder::OnGameOver);
}

StatisticsRecorder::~StatisticsRecorder() { EventBroadcaster::Unsubscribe(this, &StatisticsRecorder::OnGameOver); }

void StatisticsRecorder::OnGameOver(const GameOverEvent& e) {
  if (e.Payload.gameMode != GameMode::Normal) return;
  _statisticsManager->RecordGameEnd(e.Payload);
  Korvi::Save::SaveManager::Save(*_statisticsManager);
}

}  // namespace zolt
