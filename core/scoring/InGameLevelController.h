#pragma once
#include <cstdint>
#include <string>

#include "core/environment/IResetWithEnvironment.h"
#include "engine/reactive/Event.h"
#include "framework/save/ISaveable.h"

namespace zolt {

// The in-game level and the experience inside it. Every point scored is
// experience; the level sets the score factor min(level, 10).
class InGameLevelController : public Korvi::Save::ISaveable, public IResetWithEnvironment {
 public:
  static int32_t GetExpRequirement(int32_t level);
  // The total experience at which the level begins.
  static int32_t GetTotalRequirement(int32_t level);
  static int32_t GetLevelFromScore(int32_t score);

  // At most one level per call; a surplus waits for the next gain.
  void GainExperience(int32_t points);
  int32_t GetCurrentExpRequirement() const { return GetExpRequirement(Level); }
  float BonusFactor() const { return static_cast<float>(Level < 10 ? Level : 10); }
  // Debug tool: the level only, no event.
  void ForceSetLevel(int32_t level) { Level = level; }

  void OnEnvironmentReset() override;

  std::string Key() const override { return "in_game_level"; }
  Korvi::Save::SaveDict GetSaveData() override;
  void Load(const Korvi::Save::SaveDict* saveData) override;

  int32_t Level = 1;
  int32_t Experience = 0;
  bool IsLocked = false;

  engine::Event<int32_t> ExperienceUpdated;
  engine::Event<int32_t, int32_t> LevelUp;  // new level, experience left
  engine::Event<> Reset;
  engine::Event<> Loaded;

 private:
  int32_t _versionCode = 0;
};

}  // namespace zolt
