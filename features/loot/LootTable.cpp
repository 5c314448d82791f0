#include "features/loot/LootTable.h"

#include <algorithm>

namespace zolt {

void LootTable::AddLoot(std::shared_ptr<ILoot> loot, int group) {
  _lootGroups[static_cast<size_t>(std::clamp(group, 0, kGroupCount - 1))].push_back(std::move(loot));
}

LootList LootTable::GetLoots(int round) {
  LootList loots;
  if (auto it = _lootsPreset.find(round); it != _lootsPreset.end()) {
    loots = it->second;
  } else {
    for (const LootList& group : _lootGroups) {
      // A table built in code may leave a group empty; drawing from it would index
      // past the end.
      if (group.empty()) continue;
      loots.push_back(group[static_cast<size_t>(_random->Range(0, static_cast<int>(group.size())))]);
    }
  }
  if (_luckyBonusLootTable && _luckyBonusLootTable->TestLuckyBonus())
    loots.push_back(_luckyBonusLootTable->GetLuckyBonusLoot());
  return loots;
}

}  // namespace zolt
