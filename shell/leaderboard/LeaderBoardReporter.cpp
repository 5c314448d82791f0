#include "shell/leaderboard/LeaderBoardReporter.h"

#include "core/events/EventBroadcaster.h"
#include "core/records/DebugModeSettings.h"
#include "core/records/HighScoreManager.h"
#include "shell/leaderboard/LeaderBoardController.h"

namespace zolt {

void LeaderBoardReporter::Start() {
  EventBroadcaster::Subscribe(this, &LeaderBoardReporter::OnGameOver);
  EventBroadcaster::Subscribe(this, &LeaderBoardReporter::OnRankUp);
  subscribed_ = true;
}

void LeaderBoardReporter::OnDestroy() {
  if (!subscribed_) return;
  EventBroadcaster::Unsubscribe(this, &LeaderBoardReporter::OnGameOver);
  EventBroadcaster::Unsubscribe(this, &LeaderBoardReporter::OnRankUp);
  subscribed_ = false;
}

void LeaderBoardReporter::OnGameOver(const GameOverEvent& e) {
  if (DebugModeSettings::IsDebugMode() || !LeaderBoardController::Authenticated()) return;
  if (!e.Payload.globalBestBroken || !highScoreManager) return;
  LeaderBoardController::ReportHighscore(highScoreManager->GlobalHighScore().Value());
}

void LeaderBoardReporter::OnRankUp(const RankUpEvent& e) {
  if (DebugModeSettings::IsDebugMode() || !LeaderBoardController::Authenticated()) return;
  LeaderBoardController::ReportRank(e.rank);
}

}  // namespace zolt
