/*
 * Builds the skin locks at boot and lifts each when the player's rank reaches it. Initialize gives
 * every skin it locks its own rank-up subscription, which calls Unlock; Unlock tells the listeners
 * and then removes the entry from the map that all queries read.
 */
#include "skin_model/model/ItemLockManager.h"

#include "framework/economy/items/IInventory.h"
#include "skin_model/model/IPlayerRankSource.h"

namespace zolt {

void ItemLockManager::Initialize(const std::vector<SkinInfo>& skinInfos, IPlayerRankSource& rankManager,
                                 Korvi::ItemSystem::IInventory& inventory, LiftedByHand liftedByHand) {
  for (const SkinInfo& info : skinInfos) {
    if (!info.skin) continue;
    // Stock or rank alone is enough to leave a skin unlocked: at rank 5 a skin with unlock rank 5
    // is open, one with 6 is locked.
    if (inventory.GetStock(*info.skin) > 0 || rankManager.CurrentRank() >= info.unlockRank) continue;
    // Locks are rebuilt from stock and rank alone; one lifted by hand would come
    // back after a restart although the player was already shown it as theirs.
    if (liftedByHand && liftedByHand(info.skin->Id())) continue;
    Lock({info.skin, info.unlockRank});
    const int id = info.skin->Id();
    const int unlockRank = info.unlockRank;
    // The subscription outlives the lock; later rank-ups call Unlock again, which ignores an id no
    // longer in the map.
    rankUpHandlers_.push_back(rankManager.SubscribeRankUp([this, id, unlockRank](int rank) {
      if (rank >= unlockRank) Unlock(id);
    }));
  }
}

void ItemLockManager::Lock(const LockInfo& info) {
  if (info.skin) _lockedItemInfo.insert_or_assign(info.skin->Id(), info);
}

void ItemLockManager::Unlock(int id) {
  auto it = _lockedItemInfo.find(id);
  if (it == _lockedItemInfo.end()) return;
  // A listener may change the map, so the event gets a copy and the erase goes by id instead of
  // the iterator. While listeners run, IsItemLocked still answers true for this skin.
  const LockInfo info = it->second;
  OnItemUnlocked.Invoke(info);
  _lockedItemInfo.erase(id);
}

std::optional<LockInfo> ItemLockManager::GetLockInfo(int id) const {
  auto it = _lockedItemInfo.find(id);
  if (it == _lockedItemInfo.end()) return std::nullopt;
  return it->second;
}

int ItemLockManager::GetUnlockLevel(int id) const {
  auto it = _lockedItemInfo.find(id);
  return it == _lockedItemInfo.end() ? 0 : it->second.unlockRank;
}

}  // namespace zolt
