#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/economy/items/ItemManager.h"
#include "skin_model/model/ItemLockManager.h"
#include "skin_model/model/SkinBonusManager.h"
#include "skin_model/model/SkinInfoTable.h"

namespace zolt {

class Equipment;
class IntegratedSkin;
class IItemPossessionChecker;
class ItemPossessionChecker;
class PlayerRankSource;
class SkinSystemLoader;
class TimeLimitItemManager;
struct NormalGameServices;

// The run's skin system and the boot steps that make it, in their order: the skins
// become items (the default skins, and any skin that is not sold, are owned from the
// start), the rank locks, then the skin system itself (equipped skin restored, the
// sold skins' unlock conditions, bonus sets, names). Also gives Normal games the
// owned skins' bonus once the footer panel is unlocked.
class SkinSystemBoot : public engine::Component {
 public:
  SkinSystemBoot();
  ~SkinSystemBoot() override;

  // Reads the catalogue from content (a bad skin file throws with its file and
  // field) and boots over the app's records.
  void Boot(NormalGameServices& services);
  // The same over a given catalogue (tests). itemsRegistered: the item system's boot
  // step has already made the skins known and given the default skins. locksByStep:
  // the rank locks are left to their own boot step (ItemLockManagerLoader).
  void Boot(NormalGameServices& services, SkinInfoTable table, std::vector<std::shared_ptr<IntegratedSkin>> defaults,
            bool itemsRegistered = false, bool locksByStep = false);

  // Ownership as the item system's boot step keeps it (stocks and running time
  // limits), for the equipment start-up and the collection. Without it, Boot makes
  // one of its own over the skins.
  void UsePossession(ItemPossessionChecker& checker, TimeLimitItemManager& timeLimits) {
    checker_ = &checker;
    timeLimits_ = &timeLimits;
  }

  const SkinInfoTable& Table() const { return table_; }
  ItemPossessionChecker& Possession() { return *checker_; }
  TimeLimitItemManager& TimeLimits() { return *timeLimits_; }
  Equipment& GetEquipment() { return *equipment_; }
  SkinBonusManager& Bonus() { return bonus_; }
  ItemLockManager& Locks() { return locks_; }
  // Asked for each rank lock as the locks are built at boot.
  void SetLiftedByHand(ItemLockManager::LiftedByHand liftedByHand) { liftedByHand_ = std::move(liftedByHand); }
  const ItemLockManager::LiftedByHand& LiftedByHand() const { return liftedByHand_; }

 private:
  SkinInfoTable table_;
  std::unique_ptr<Equipment> equipment_;
  ItemPossessionChecker* checker_ = nullptr;
  TimeLimitItemManager* timeLimits_ = nullptr;
  std::unique_ptr<TimeLimitItemManager> ownTimeLimits_;
  std::unique_ptr<ItemPossessionChecker> ownChecker_;
  std::unique_ptr<IItemPossessionChecker> possession_;
  SkinBonusManager bonus_;
  ItemLockManager locks_;
  ItemLockManager::LiftedByHand liftedByHand_;
  std::unique_ptr<PlayerRankSource> rank_;
  std::unique_ptr<SkinSystemLoader> loader_;
  Korvi::ItemSystem::ItemManager items_;  // the skins as items, for the purchases and an own checker
};

}  // namespace zolt
