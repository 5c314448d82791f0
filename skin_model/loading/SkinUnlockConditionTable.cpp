/*
 * Keeps the unlock condition of each skin id in one map for the whole process, which AddCondition
 * writes and GetCondition searches.
 */
#include "skin_model/loading/SkinUnlockConditionTable.h"

namespace zolt {

std::map<int, std::shared_ptr<SkinUnlockCondition>>& SkinUnlockConditionTable::_skinWinningConditions() {
  // A function-local static, so the map is built on first use, whichever caller comes first.
  static std::map<int, std::shared_ptr<SkinUnlockCondition>> table;
  return table;
}

void SkinUnlockConditionTable::AddCondition(int skinId, std::shared_ptr<SkinUnlockCondition> condition) {
  _skinWinningConditions()[skinId] = std::move(condition);
}

std::shared_ptr<SkinUnlockCondition> SkinUnlockConditionTable::GetCondition(int skinId) {
  auto it = _skinWinningConditions().find(skinId);
  return it == _skinWinningConditions().end() ? nullptr : it->second;
}

}  // namespace zolt
