#pragma once
#include <map>
#include <set>
#include <vector>

#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "skin_model/model/IntegratedSkin.h"

namespace Korvi::ItemSystem {
class IInventory;
}

namespace zolt {

class SkinInfoTable;

// The owned skins per tier and the score bonus they give: 3 % per Normal skin,
// 5 % per Special, 7 % per Premium, all added up. Built from the stock at boot,
// then it follows the inventory for the skins not owned yet.
class SkinBonusManager {
 public:
  SkinBonusManager() = default;
  SkinBonusManager(const SkinBonusManager&) = delete;
  SkinBonusManager& operator=(const SkinBonusManager&) = delete;

  // Starts over from the catalogue and the stock. The table's skins must outlive
  // this manager.
  void Initialize(const SkinInfoTable& skinInfoTable, Korvi::ItemSystem::IInventory& inventory);

  // Owned skins of the tier; 0 for a tier the catalogue has no skin of.
  int GetCount(SkinTier tier) const;
  int GetTotalBonus() const;
  int GetTotalBonus(SkinTier tier) const { return GetBonus(tier) * GetCount(tier); }
  // The percent one skin of the tier gives.
  static int GetBonus(SkinTier tier);

  // A skin joined the owned ones after start-up (raised again on each later stock
  // update of such a skin).
  engine::Event<> OnSkinBonusUpdated;

 private:
  std::map<SkinTier, std::set<const IntegratedSkin*>> _skinOwned;
  std::vector<engine::Subscription> stockUpdates_;
};

}  // namespace zolt
