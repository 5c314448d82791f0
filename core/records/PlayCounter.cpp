/*
 * Holds the two counters in one function-local static and creates them on first access. The
 * accessors go through Plays and GameOvers, which call Initialize when their record is absent.
 */
#include "core/records/PlayCounter.h"

#include <memory>

namespace zolt {

namespace {

struct Counters {
  std::unique_ptr<Korvi::RecordIntProperty> playCount;
  std::unique_ptr<Korvi::RecordIntProperty> gameOverCount;
};

Counters& State() {
  static Counters c;
  return c;
}

Korvi::RecordIntProperty& Plays() {
  auto& c = State();
  if (!c.playCount) PlayCounter::Initialize();
  return *c.playCount;
}

Korvi::RecordIntProperty& GameOvers() {
  auto& c = State();
  if (!c.gameOverCount) PlayCounter::Initialize();
  return *c.gameOverCount;
}

}  // namespace

// Replaces both records together, so a reference obtained from PlayCount before this call no
// longer points to a living object.
void PlayCounter::Initialize() {
  auto& c = State();
  c.playCount = std::make_unique<Korvi::RecordIntProperty>("play_counter", 0);
  c.gameOverCount = std::make_unique<Korvi::RecordIntProperty>("game_over_counter", 0);
}

const engine::ReactiveProperty<int>& PlayCounter::PlayCount() { return Plays(); }
int PlayCounter::GameOverCount() { return GameOvers().Value(); }
void PlayCounter::IncreasePlayCount() { Plays().SetValue(Plays().Value() + 1); }
void PlayCounter::IncreaseGameOverCount() { GameOvers().SetValue(GameOvers().Value() + 1); }
// Overwrites rather than adds: 12 plays and 3 game overs become 12 game overs.
void PlayCounter::MigratePlayCount() { GameOvers().SetValue(Plays().Value()); }

}  // namespace zolt
