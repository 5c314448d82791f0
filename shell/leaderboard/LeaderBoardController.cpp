#include "shell/leaderboard/LeaderBoardController.h"

#include "engine/core/Log.h"
#include "platform/leaderboard/Leaderboard.h"

namespace zolt {

bool LeaderBoardController::Authenticated() { return platform::Leaderboard::IsAuthenticated(); }

void LeaderBoardController::Authenticate(std::function<void(bool)> callback) {
  platform::Leaderboard::Activate();
  platform::Leaderboard::Authenticate([callback = std::move(callback)](bool success) {
    engine::Log::Info("Authentication :: {0}", success ? "True" : "False");
    if (callback) callback(success);
  });
}

void LeaderBoardController::ReportHighscore(int highscore) {
  platform::Leaderboard::ReportScore(HighScoreBoardId, highscore, [](bool ok) {
    engine::Log::Info(ok ? "Reported highscore successfully" : "Failed to report highscore");
  });
}

void LeaderBoardController::ReportRank(int rank) {
  platform::Leaderboard::ReportScore(RankBoardId, rank, [](bool ok) {
    engine::Log::Info(ok ? "Reported rank successfully" : "Failed to report rank");
  });
}

void LeaderBoardController::OpenLeaderBoard() { platform::Leaderboard::ShowUI(); }

}  // namespace zolt
