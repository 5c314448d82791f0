#pragma once
#include <array>
#include <map>
#include <memory>

#include "engine/core/Random.h"
#include "features/loot/ILoot.h"
#include "features/loot/ILuckyBonusLootTable.h"

namespace zolt {

// The prizes of each round: fixed lists for some rounds, else one draw from each
// of the three groups; then the lucky bonus when its rule says so. Holds no state
// between openings.
class LootTable {
 public:
  static constexpr int kGroupCount = 3;

  LootTable(std::unique_ptr<ILuckyBonusLootTable> luckyBonusLootTable, engine::Random& random)
      : _luckyBonusLootTable(std::move(luckyBonusLootTable)), _random(&random) {}

  // Out-of-range groups go to the nearest one (0 or 2).
  void AddLoot(std::shared_ptr<ILoot> loot, int group);
  // Sets or replaces the fixed prizes of a round.
  void AddPreset(int round, LootList loots) { _lootsPreset[round] = std::move(loots); }
  // A copy of the fixed prizes, or one uniform draw per group in order 0, 1, 2 (an
  // empty group gives nothing); plus the lucky bonus.
  LootList GetLoots(int round);

  const LootList& Group(int group) const { return _lootGroups.at(static_cast<size_t>(group)); }

 private:
  std::array<LootList, kGroupCount> _lootGroups;
  std::map<int, LootList> _lootsPreset;
  std::unique_ptr<ILuckyBonusLootTable> _luckyBonusLootTable;
  engine::Random* _random;
};

}  // namespace zolt
