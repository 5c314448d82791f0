#pragma once
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "framework/save/ISaveable.h"
#include "framework/time/DateTime.h"

namespace zolt {

enum class TrophyLevel { IRON = 0, BRONZE = 1, SILVER = 2, GOLD = 3 };

// The cleared daily levels, year -> month -> days, saved under
// "daily_challenge_record" as {"records": list of dates at midnight}. Loading adds
// to what is held; the caller saves after a change.
class DailyChallengeRecord : public Korvi::Save::ISaveable {
 public:
  static constexpr const char* kKey = "daily_challenge_record";

  // The run's record, loaded from its save on first use.
  static DailyChallengeRecord& Instance();
  // Forgets the run's record (tests).
  static void ResetInstance();

  void AddRecord(const Korvi::DateTime& date);
  bool IsCleared(const Korvi::DateTime& date) const;
  int GetClearedCountOf(int year, int month) const;
  TrophyLevel GetTrophyLevel(int year, int month) const;
  // (gold, silver, bronze) over every month held; iron months are not counted.
  std::tuple<int, int, int> GetTrophyCount() const;

  std::string Key() const override { return kKey; }
  Korvi::Save::SaveDict GetSaveData() override;
  void Load(const Korvi::Save::SaveDict* saveData) override;

 private:
  std::map<int, std::map<int, std::set<int>>> _records;
};

}  // namespace zolt
