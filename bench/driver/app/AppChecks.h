#pragma once
// What the player bot and the monkey check on whatever screen is up. Each fault
// is recorded once with what happened, the screen and the top popup.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "bench/driver/app/UiScan.h"

namespace engine {
class Engine;
}

namespace appbot {

class Faults {
 public:
  // Once per distinct text, or per key when one is given (a fault seen again with
  // other numbers).
  void Add(const std::string& what, const ScreenInfo& where, const std::string& key = "");
  void AddPlain(const std::string& what, const std::string& key = "");
  const std::vector<std::string>& list() const { return list_; }
  bool empty() const { return list_.empty(); }

 private:
  std::set<std::string> seen_;
  std::vector<std::string> list_;
};

// Error lines of the engine's log while it is alive.
class LogWatch {
 public:
  explicit LogWatch(Faults& faults);
  ~LogWatch();
  LogWatch(const LogWatch&) = delete;
  LogWatch& operator=(const LogWatch&) = delete;
  // Reports the lines seen since the last call against the screen now.
  void Flush(const ScreenInfo& where);
  int errors() const { return errors_; }
  int warnings() const { return warnings_; }

 private:
  Faults& faults_;
  int sink_ = 0;
  int errors_ = 0, warnings_ = 0;
  std::vector<std::string> pending_;
};

// A screen with no way forward: nothing changes for the limit of game time while
// the player presses what there is to press.
class ProgressWatch {
 public:
  static constexpr double kLimitSeconds = 30;
  // The state the app shows; a change counts as progress.
  // True when the limit has just passed.
  bool Observe(const std::string& state, double now, const ScreenInfo& where, Faults& faults,
               const std::vector<std::string>& pressable);
  void Reset(double now) {
    last_.clear();
    since_ = now;
    tried_.clear();
  }
  // A press on the state now; a state whose every target was pressed in vain is a dead end.
  void Pressed(const std::string& target) { tried_.insert(target); }

 private:
  std::set<std::string> tried_;
  std::string last_;
  double since_ = 0;
};

// A pressed button must lead where its label says.
class LabelWatch {
 public:
  // Called right before the press.
  void Pressed(const Target& t, const ScreenInfo& before, double now, int gamesStarted);
  void Observe(const ScreenInfo& now, double seconds, int gamesStarted, Faults& faults);
  // Another input before the press's effect stood: where it led so far decides, and
  // a press given no second to act is not judged.
  void Interrupted(const ScreenInfo& now, double seconds, int gamesStarted, Faults& faults);
  // The press is not judged: its target moved from under the finger (a popup still
  // scaling in), so a finger would have missed it too.
  void Forget() { pending_.reset(); }
  // The screen before the current one (what BACK returns to).
  void NoteScreen(const ScreenInfo& now);

 private:
  enum class Kind { Home, Options, Back, Close, NewGame };
  struct Expect {
    Kind kind;
    std::string label;
    ScreenInfo before;
    std::string backTo;
    double deadline;
    int gamesStarted;
    double metSince = -1;  // where the press led must stay a moment, not flash by
    double pressedAt = 0;
  };
  bool Met(const Expect& e, const ScreenInfo& now, int gamesStarted) const;
  void Report(const Expect& e, const ScreenInfo& now, Faults& faults);
  std::optional<Expect> pending_;
  std::string current_, previous_;
};

// Buttons a press at their centre cannot reach, once per button and screen.
void CheckCovered(const std::vector<Target>& targets, const ScreenInfo& where, Faults& faults);

// The analytics trail of the data folder: the coins the "asset" events moved, and
// events sent with an empty value where one is due.
struct Trail {
  long long coinDelta = 0;
  int assetEvents = 0;
  int playEnds = 0;
  std::map<std::string, int> events;
  std::vector<std::string> faults;
};
Trail ReadTrail(const std::string& dataDir);
// Save files the save reader cannot read.
std::vector<std::string> UnreadableSaves(const std::string& dataDir);

}  // namespace appbot
