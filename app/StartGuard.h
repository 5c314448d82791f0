#pragma once
#include <memory>
#include <optional>
#include <string>

#include "core/events/GameMode.h"
#include "engine/async/Task.h"

namespace app {

// The data folder can keep the player's files: made when missing, then a probe
// file written and removed. Answers the problem, naming the folder, or nothing.
std::optional<std::string> CheckDataFolder(const std::string& path);

// Says why the app stops before it could run: to the log (stderr) always, and in
// an error box when there is a window to show it in.
void ReportStop(const std::string& message, bool window);

// Starts the game and keeps the reason when that start cannot go on. The game's
// start answers after some frames, so the reason waits here until the frame loop
// has stopped. Declare it before the backend: the start may answer until the
// engine is gone.
class StartFailure {
 public:
  StartFailure();
  ~StartFailure();
  StartFailure(const StartFailure&) = delete;
  StartFailure& operator=(const StartFailure&) = delete;

  // Opens the game of that mode and template (the mode's first without an index);
  // a start that answers false is recorded and the engine is asked to quit.
  void StartGame(zolt::GameMode mode = zolt::GameMode::Normal, std::optional<int> templateIndex = std::nullopt);
  // The same for any start that answers whether it could go on.
  void Watch(engine::Task<bool> start);
  // A set-up step that cannot go on: recorded, and the engine is asked to quit.
  void Fail(const std::string& message);

  bool failed() const;
  // The errors logged while the game started, for the player.
  std::string message() const;

 private:
  struct State;
  static engine::Task<> Run(std::shared_ptr<State> s, engine::Task<bool> start);
  std::shared_ptr<State> state_;
};

}  // namespace app
