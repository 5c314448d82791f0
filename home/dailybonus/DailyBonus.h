#pragma once
#include <string>

#include "framework/save/ISaveable.h"
#include "framework/time/DateTime.h"

namespace zolt {

// The login bonus's cycle, saved as "daily_bonus" {"day": the day offered next,
// 1 to 7; "last_claim": the game-clock date of the last claim}.
class DailyBonus : public Korvi::Save::ISaveable {
 public:
  static constexpr int kDays = 7;

  // Loads the save; without one, day 1 and a last claim of yesterday.
  DailyBonus();

  int Day() const { return _day; }
  const Korvi::DateTime& LastClaim() const { return _lastClaim; }
  // Moves the cycle one day on (7 is followed by 1), remembers the claim's date and saves.
  void Claim(const Korvi::DateTime& claimDate);

  std::string Key() const override { return "daily_bonus"; }
  Korvi::Save::SaveDict GetSaveData() override;
  // A field that cannot be read is logged (file and field) and keeps its value.
  void Load(const Korvi::Save::SaveDict* saveData) override;

 private:
  int _day = 1;
  Korvi::DateTime _lastClaim;
};

}  // namespace zolt
