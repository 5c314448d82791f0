#pragma once
#include <functional>
#include <string>

namespace zolt {

// The game's calls to the leaderboard service: sign-in, the two reports and the
// service's own board view. The board ids are account values, settings of the build.
class LeaderBoardController {
 public:
  static inline std::string HighScoreBoardId = "zolt_high_score";
  static inline std::string RankBoardId = "zolt_rank";

  static bool Authenticated();
  static void Authenticate(std::function<void(bool success)> callback);
  static void ReportHighscore(int highscore);
  static void ReportRank(int rank);
  // There is no daily board.
  static void ReportDailyHighscore(int) {}
  static void OpenLeaderBoard();
};

}  // namespace zolt
