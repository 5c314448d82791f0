#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skin_model/model/SkinInfo.h"

namespace Korvi::ItemSystem {
class IInventory;
}

namespace zolt {

class IPlayerRankSource;

struct LockInfo {
  std::shared_ptr<IntegratedSkin> skin;
  int unlockRank = 0;
};

// Skins the player cannot buy yet: those not owned and above the player's rank.
// Each lock lifts at the first rank-up that reaches it (or by hand), and listeners
// hear of every lock lifted. Rebuilt at every boot; nothing is saved.
class ItemLockManager {
 public:
  // Whether a lock was lifted by hand in an earlier run and must stay lifted (the
  // daily quest's skin once its quest is done).
  using LiftedByHand = std::function<bool(int skinId)>;

  ItemLockManager() = default;
  ItemLockManager(const ItemLockManager&) = delete;
  ItemLockManager& operator=(const ItemLockManager&) = delete;

  // Locks, in catalogue order, every skin without stock whose unlock rank is above
  // the current rank.
  void Initialize(const std::vector<SkinInfo>& skinInfos, IPlayerRankSource& rankManager,
                  Korvi::ItemSystem::IInventory& inventory, LiftedByHand liftedByHand = {});

  void Lock(const LockInfo& info);
  // Raises OnItemUnlocked, then removes the lock; an id not locked does nothing.
  void Unlock(int id);
  bool IsItemLocked(int id) const { return _lockedItemInfo.contains(id); }
  std::optional<LockInfo> GetLockInfo(int id) const;
  // The lock's rank; 0 when not locked.
  int GetUnlockLevel(int id) const;

  engine::Event<const LockInfo&> OnItemUnlocked;

 private:
  std::map<int, LockInfo> _lockedItemInfo;
  std::vector<engine::Subscription> rankUpHandlers_;
};

}  // namespace zolt
