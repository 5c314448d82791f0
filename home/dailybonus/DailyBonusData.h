#pragma once
#include <string>
#include <vector>

namespace engine {
class ContentNode;
}

namespace zolt {

// The login bonus's rewards per cycle day, from a content file.
class DailyBonusData {
 public:
  enum class RewardType { Currency = 0, Item = 1 };

  struct DailyBonusRewardEntry {
    RewardType type = RewardType::Currency;
    // "coin" for coins; any other id is the skin currency.
    std::string id;
    int quantity = 0;
  };

  struct DailyBonusReward {
    int day = 1;
    std::vector<DailyBonusRewardEntry> rewards;
  };

  static constexpr const char* kContentFile = "home/daily_bonus.json";

  // Throws std::invalid_argument for an empty table: every day falls back to its first row.
  explicit DailyBonusData(std::vector<DailyBonusReward> rows);
  // {"days": [{"day": 1..7, "rewards": [{"type": "currency"|"item", "id", "quantity" >= 0}]}]};
  // a bad field throws a ContentError naming the file and the field.
  static DailyBonusData Load(const engine::ContentNode& root);

  // The rewards of the first row of that day, else of the first row.
  const std::vector<DailyBonusRewardEntry>& GetDailyBonusRewards(int day) const;

 private:
  std::vector<DailyBonusReward> _dailyBonusRewards;
};

}  // namespace zolt
