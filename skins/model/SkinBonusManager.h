#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "skins/model/IntegratedSkin.h"

namespace zolt {

// The score bonus of the owned skins: 3 % per Normal, 5 % per Special, 7 % per Premium.
class SkinBonusManager {
 public:
  using StockOf = std::function<int(int itemId)>;
  SkinBonusManager(std::vector<std::shared_ptr<IntegratedSkin>> skins, StockOf stockOf)
      : skins_(std::move(skins)), stockOf_(std::move(stockOf)) {}

  static int BonusOf(SkinTier tier);
  int GetTotalBonus() const;

 private:
  std::vector<std::shared_ptr<IntegratedSkin>> skins_;
  StockOf stockOf_;
};

}  // namespace zolt
