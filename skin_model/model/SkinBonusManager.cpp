#include "skin_model/model/SkinBonusManager.h"

#include "framework/economy/items/IInventory.h"
#include "skin_model/model/SkinInfoTable.h"

namespace zolt {

int SkinBonusManager::GetBonus(SkinTier tier) {
  switch (tier) {
    case SkinTier::Normal: return 3;
    case SkinTier::Special: return 5;
    case SkinTier::Premium: return 7;
  }
  return 3;
}

void SkinBonusManager::Initialize(const SkinInfoTable& skinInfoTable, Korvi::ItemSystem::IInventory& inventory) {
  stockUpdates_.clear();
  _skinOwned.clear();
  for (const SkinInfo& info : skinInfoTable.skinInfos) {
    const IntegratedSkin* skin = info.skin.get();
    if (!skin) continue;
    auto& owned = _skinOwned[skin->Tier()];
    if (inventory.GetStock(*skin) > 0) {
      owned.insert(skin);
      continue;
    }
    stockUpdates_.push_back(
        inventory.OnStockUpdated().Subscribe([this, skin](const Korvi::ItemSystem::InventoryUpdatedPayload& p) {
          // Owned means a stock above 0: an update that leaves none adds nothing.
          if (p.itemId != skin->Id() || p.stock <= 0) return;
          _skinOwned[skin->Tier()].insert(skin);
          OnSkinBonusUpdated.Invoke();
        }));
  }
}

int SkinBonusManager::GetCount(SkinTier tier) const {
  // A tier without any skin in the catalogue counts none rather than failing: every
  // reader asks all three tiers.
  auto it = _skinOwned.find(tier);
  return it == _skinOwned.end() ? 0 : static_cast<int>(it->second.size());
}

int SkinBonusManager::GetTotalBonus() const {
  return GetTotalBonus(SkinTier::Normal) + GetTotalBonus(SkinTier::Special) + GetTotalBonus(SkinTier::Premium);
}

}  // namespace zolt
