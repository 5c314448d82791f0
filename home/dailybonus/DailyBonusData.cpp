/*
 * Reads the reward table of the login bonus from content and answers what a given day pays. Load
 * checks the fields as it goes and hands the finished rows to the constructor, whose refusal of an
 * empty table is what lets the lookup fall back to a first row.
 */
#include "home/dailybonus/DailyBonusData.h"

#include <stdexcept>

#include "engine/assets/ContentNode.h"

namespace zolt {

DailyBonusData::DailyBonusData(std::vector<DailyBonusReward> rows) : _dailyBonusRewards(std::move(rows)) {
  // Tests the member, since the parameter has already been moved from.
  if (_dailyBonusRewards.empty()) throw std::invalid_argument("DailyBonusData needs at least one day");
}

DailyBonusData DailyBonusData::Load(const engine::ContentNode& root) {
  const engine::ContentNode days = root["days"];
  if (days.size() == 0) days.Fail("needs at least one day");
  std::vector<DailyBonusReward> rows;
  for (const engine::ContentNode& d : days.Elements()) {
    DailyBonusReward row;
    const engine::ContentNode day = d["day"];
    row.day = day.AsInt();
    if (row.day < 1 || row.day > 7) day.Fail("must be a day from 1 to 7");
    for (const engine::ContentNode& r : d["rewards"].Elements()) {
      DailyBonusRewardEntry e;
      // The node is kept beside its value so that a failure can be reported against this very
      // field.
      const engine::ContentNode type = r["type"];
      const std::string t = type.AsString();
      if (t == "currency")
        e.type = RewardType::Currency;
      else if (t == "item")
        e.type = RewardType::Item;
      else
        type.Fail("must be \"currency\" or \"item\"");
      e.id = r["id"].AsString();
      const engine::ContentNode quantity = r["quantity"];
      e.quantity = quantity.AsInt();
      if (e.quantity < 0) quantity.Fail("must not be negative");
      row.rewards.push_back(std::move(e));
    }
    rows.push_back(std::move(row));
  }
  return DailyBonusData(std::move(rows));
}

// The reference points into the table and lasts only as long as it does. With rows for days 1 and
// 2 in that order, asking for day 5 gives day 1's rewards.
const std::vector<DailyBonusData::DailyBonusRewardEntry>& DailyBonusData::GetDailyBonusRewards(int day) const {
  for (const DailyBonusReward& row : _dailyBonusRewards)
    if (row.day == day) return row.rewards;
  return _dailyBonusRewards.front().rewards;
}

}  // namespace zolt
