#pragma once
#include <map>
#include <memory>

#include "skin_model/loading/SkinUnlockCondition.h"

namespace zolt {

// What it takes to get each sold skin, by skin id; filled once at boot by the skin
// system's start-up and read by the preview, the collection and the missions.
class SkinUnlockConditionTable {
 public:
  // Replaces an earlier condition of the same id.
  static void AddCondition(int skinId, std::shared_ptr<SkinUnlockCondition> condition);
  // Null for a skin that is not sold, or whose currency was not recognised.
  static std::shared_ptr<SkinUnlockCondition> GetCondition(int skinId);
  // Each test starts without conditions.
  static void ClearForTests() { _skinWinningConditions().clear(); }

 private:
  static std::map<int, std::shared_ptr<SkinUnlockCondition>>& _skinWinningConditions();
};

}  // namespace zolt
