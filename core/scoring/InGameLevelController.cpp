/*
 * Turns points into levels: GainExperience adds them up, compares them with the current level's
 * requirement and raises either a level-up or a plain update. The static functions work out the
 * same curve from a level or a score without touching the state. Saving keeps level and
 * experience, and Load announces them with its own event.
 */
#include "core/scoring/InGameLevelController.h"

#include "core/events/EventBroadcaster.h"
#include "core/events/ScoreEvents.h"

namespace zolt {

namespace {
constexpr int32_t kRequirements[] = {100, 240, 420, 640, 900, 1200, 1540, 1920, 2340};
}

int32_t InGameLevelController::GetExpRequirement(int32_t level) {
  if (level >= 1 && level <= 9) return kRequirements[level - 1];
  if (level < 1) return kRequirements[0];
  // The formula carries on from the table: level 9 needs 2340, level 10 needs 2800 and level 11
  // needs 3000.
  return 200 * level + 800;
}

int32_t InGameLevelController::GetTotalRequirement(int32_t level) {
  int32_t total = 0;
  for (int32_t k = 1; k < level; ++k) total += GetExpRequirement(k);
  return total;
}

// The inverse of GetTotalRequirement: level 3 begins at 100 + 240 = 340, so 340 gives 3 and 339
// gives 2.
int32_t InGameLevelController::GetLevelFromScore(int32_t score) {
  int32_t level = 1;
  int32_t rest = score;
  while (rest >= GetExpRequirement(level)) {
    rest -= GetExpRequirement(level);
    ++level;
  }
  return level;
}

void InGameLevelController::GainExperience(int32_t points) {
  if (IsLocked) return;
  Experience += points;
  const int32_t required = GetExpRequirement(Level);
  // At level 1 with 90 experience, 400 points lead to level 2 with 390 left; that is over the 240
  // needed, but level 3 comes with the next call.
  if (Experience >= required) {
    ++Level;
    Experience -= required;
    LevelUp.Invoke(Level, Experience);
    EventBroadcaster::Broadcast(InGameLevelUp(Level, Experience));
  } else {
    ExperienceUpdated.Invoke(Experience);
  }
}

void InGameLevelController::OnEnvironmentReset() {
  Level = 1;
  Experience = 0;
  Reset.Invoke();
}

Korvi::Save::SaveDict InGameLevelController::GetSaveData() {
  Korvi::Save::SaveDict d;
  d.Append("level", Level);
  d.Append("exp", Experience);
  d.Append("ver", _versionCode);
  return d;
}

void InGameLevelController::Load(const Korvi::Save::SaveDict* saveData) {
  const auto level = saveData ? saveData->GetInt32("level") : std::nullopt;
  const auto exp = saveData ? saveData->GetInt32("exp") : std::nullopt;
  // A record without both is damaged: the game keeps the state it has.
  if (!level || !exp) return;
  Level = *level;
  Experience = *exp;
  Loaded.Invoke();
}

}  // namespace zolt
