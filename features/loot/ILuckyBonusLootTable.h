#pragma once
#include <memory>

#include "features/loot/ILoot.h"

namespace zolt {

// The extra prize some rounds add after the regular ones.
class ILuckyBonusLootTable {
 public:
  virtual ~ILuckyBonusLootTable() = default;
  virtual bool TestLuckyBonus() = 0;
  virtual std::shared_ptr<ILoot> GetLuckyBonusLoot() = 0;
};

}  // namespace zolt
