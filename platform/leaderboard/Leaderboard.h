#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

// The phone's leaderboard service. The stand-in keeps every board's reported
// scores in <data dir>/leaderboard.json (best first, at most kKeep per board) and
// shows a board through the presenter the app installs (the desktop's popup of the
// local scores). Sign-in answers in a later frame with the scripted result
// (success unless a test says otherwise). Main thread only; needs a running engine.
class Leaderboard {
 public:
  static constexpr size_t kKeep = 20;
  using Callback = std::function<void(bool success)>;
  // Gets every board's scores, best first.
  using Presenter = std::function<void(const std::map<std::string, std::vector<long long>>& boards)>;

  static void Activate();
  static bool Activated();
  static void Authenticate(Callback callback);
  static bool IsAuthenticated();
  // Fails (callback false) while signed out.
  static void ReportScore(const std::string& boardId, long long value, Callback callback);
  static void ShowUI();

  static void SetPresenter(Presenter presenter);
  static void ScriptAuthentication(bool success, int latencyFrames = 1);
  static std::vector<long long> Scores(const std::string& boardId);
  static int ReportCount();
  static int ShowCount();
  static std::string FilePath();
  // Forgets the session and the scripts (not the file).
  static void ResetForTests();
};

}  // namespace platform
