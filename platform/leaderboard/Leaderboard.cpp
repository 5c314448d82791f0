/*
 * Simulates a leaderboard service: the session lives in one static State, the scores in a JSON
 * file that is read afresh for each report, query or show. A report counts only after a successful
 * sign-in, which in turn needs Activate to have been called. Callbacks never run inside the call
 * that takes them; they go through the engine's scheduler and arrive in a later frame. Without a
 * current engine those calls throw.
 */
#include "platform/leaderboard/Leaderboard.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace platform {

namespace {

// All that ResetForTests forgets, since it assigns a fresh State. The scores are not here, so they
// survive a reset.
struct State {
  bool activated = false;
  bool authenticated = false;
  bool authSuccess = true;
  int authLatencyFrames = 1;
  int reports = 0;
  int shows = 0;
  Leaderboard::Presenter presenter;
};

State& S() {
  static State s;
  return s;
}

using Boards = std::map<std::string, std::vector<long long>>;

// A missing or unreadable file is an empty set of boards; a bad file is named in the log.
Boards ReadBoards() {
  Boards boards;
  const std::string path = Leaderboard::FilePath();
  if (path.empty() || !std::filesystem::exists(path)) return boards;
  try {
    std::ifstream in(path, std::ios::binary);
    const nlohmann::json j = nlohmann::json::parse(in);
    if (!j.is_object()) throw std::runtime_error("the top level is not an object");
    for (const auto& [board, scores] : j.items()) {
      if (!scores.is_array()) throw std::runtime_error("board \"" + board + "\" is not a list");
      // A value that is not an integer is skipped on its own, whereas a board that is not a list
      // rejects the whole file.
      for (const auto& s : scores)
        if (s.is_number_integer()) boards[board].push_back(s.get<long long>());
    }
  } catch (const std::exception& e) {
    engine::Log::Warning("Leaderboard :: {0} is unreadable ({1}); starting empty", path, e.what());
    // Boards read before the error was met are dropped too, so a bad file never yields half its
    // content.
    boards.clear();
  }
  return boards;
}

void WriteBoards(const Boards& boards) {
  const std::string path = Leaderboard::FilePath();
  if (path.empty()) return;
  // The text goes to a side file first and the rename puts it in place, so readers do not see a
  // half-written file. The inner block closes the stream before the rename; otherwise buffered
  // text could still be missing.
  const std::string tmp = path + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return;
    out << nlohmann::json(boards).dump(1) << '\n';
  }
  std::error_code ec;
  std::filesystem::rename(tmp, path, ec);
  if (ec) engine::Log::Warning("Leaderboard :: cannot write {0}: {1}", path, ec.message());
}

// Runs fn after the given number of frames by chaining NextFrame calls: 3 schedules 2, then 1, and
// the last one runs fn. Values of 1 or less still wait one frame. A cancellation anywhere in the
// chain drops fn without calling it.
void Later(int frames, std::function<void()> fn) {
  engine::Engine* e = engine::Engine::Current();
  if (!e) throw std::logic_error("the leaderboard service needs a running engine");
  if (frames <= 1) {
    e->GetScheduler().NextFrame([fn = std::move(fn)](bool canceled) {
      if (!canceled) fn();
    });
    return;
  }
  e->GetScheduler().NextFrame([frames, fn = std::move(fn)](bool canceled) mutable {
    if (!canceled) Later(frames - 1, std::move(fn));
  });
}

}  // namespace

void Leaderboard::Activate() { S().activated = true; }
bool Leaderboard::Activated() { return S().activated; }
bool Leaderboard::IsAuthenticated() { return S().authenticated; }

void Leaderboard::Authenticate(Callback callback) {
  const bool success = S().authSuccess;
  Later(S().authLatencyFrames, [success, callback = std::move(callback)] {
    // The scripted result was fixed when sign-in was asked for, but activation is read now, so
    // Activate may still come in between. A failed attempt also ends an earlier signed-in session.
    S().authenticated = success && S().activated;
    if (callback) callback(S().authenticated);
  });
}

void Leaderboard::ReportScore(const std::string& boardId, long long value, Callback callback) {
  const bool ok = S().authenticated;
  if (ok) {
    ++S().reports;
    Boards boards = ReadBoards();
    auto& scores = boards[boardId];
    scores.push_back(value);
    // Sorting best first before the cut makes resize drop the lowest score: with 20 kept, a 21st
    // report pushes out the smallest, which may be the new one.
    std::sort(scores.begin(), scores.end(), std::greater<>());
    if (scores.size() > kKeep) scores.resize(kKeep);
    WriteBoards(boards);
  }
  Later(1, [ok, callback = std::move(callback)] {
    if (callback) callback(ok);
  });
}

void Leaderboard::ShowUI() {
  ++S().shows;
  if (S().presenter) S().presenter(ReadBoards());
}

void Leaderboard::SetPresenter(Presenter presenter) { S().presenter = std::move(presenter); }

void Leaderboard::ScriptAuthentication(bool success, int latencyFrames) {
  S().authSuccess = success;
  // Raised to at least 1, so even a script asking for 0 frames answers later and not at once.
  S().authLatencyFrames = std::max(1, latencyFrames);
}

std::vector<long long> Leaderboard::Scores(const std::string& boardId) {
  Boards boards = ReadBoards();
  auto it = boards.find(boardId);
  return it == boards.end() ? std::vector<long long>{} : it->second;
}

int Leaderboard::ReportCount() { return S().reports; }
int Leaderboard::ShowCount() { return S().shows; }

std::string Leaderboard::FilePath() {
  const std::string& dir = engine::Application::persistentDataPath();
  if (dir.empty()) return {};
  return (std::filesystem::path(dir) / "leaderboard.json").string();
}

void Leaderboard::ResetForTests() { S() = State{}; }

}  // namespace platform
