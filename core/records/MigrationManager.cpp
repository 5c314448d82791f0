/*
 * Brings data of older versions forward in ascending version order. The order matters because the
 * 1.11.0 step reads the stock that the two earlier steps may have granted, so one update across
 * all three versions ends with the flags set.
 */
#include "core/records/MigrationManager.h"

#include "core/records/IDailyQuestManager.h"
#include "core/records/InGameConfig.h"
#include "core/records/RankManager.h"
#include "engine/settings/SettingsStore.h"
#include "framework/economy/items/IInventory.h"
#include "framework/time/VersionManager.h"

namespace zolt {

engine::Task<> MigrationManager::LoadSelf() {
  // Synchronous on purpose: the steps finish before the task returns, and an error
  // in one skips the later ones and fails the task.
  if (Korvi::VersionManager::CheckVersionPassed("1.8.0")) Migrate_1_8_0();
  if (Korvi::VersionManager::CheckVersionPassed("1.10.0")) Migrate_1_10_0();
  if (Korvi::VersionManager::CheckVersionPassed("1.11.0")) Migrate_1_11_0();
  co_return;
}

void MigrationManager::Migrate_1_8_0() {
  _inventory->Obtain(*_dailyChallenge, 1, -1);
  _inventory->Obtain(*_footerPanel, 1, -1);
  _dailyQuestManager->SkipBeginnersQuest();
  // The old setting becomes an item only when none is in stock, so an owner gets no second one.
  if (engine::Settings::GetInt(kLegacyNoAdsKey, 0) == 1 && _inventory->GetStock(*_noads) <= 0)
    _inventory->Obtain(*_noads, 1, -1);
}

void MigrationManager::Migrate_1_10_0() {
  // Rank 5 is the lowest that receives the item.
  if (_rankManager->Rank() > 4) _inventory->Obtain(*_dailyPlant, 1, -1);
}

// Item ownership is turned into config flags here; the items themselves stay in the inventory.
void MigrationManager::Migrate_1_11_0() {
  if (_inventory->GetStock(*_dailyChallenge) > 0) _ingameConfig->UnlockDailyChallenge();
  if (_inventory->GetStock(*_dailyPlant) > 0) _ingameConfig->UnlockDailyPlant();
  if (_inventory->GetStock(*_footerPanel) > 0) _ingameConfig->UnlockFooterPanel();
}

}  // namespace zolt
