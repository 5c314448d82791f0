/*
 * Keeps the feature flags in memory and ties them to the save system, the inventory and the play
 * counter. Each setter and unlock method changes its field first and then raises OnUpdated, and
 * the subscription made at the end of Initialize turns that event into a save. A change made
 * before Initialize is therefore announced but not written.
 */
#include "core/records/InGameConfigImpl.h"

#include "core/records/PlayCounter.h"
#include "core/records/RemoteConfigFetcher.h"
#include "engine/settings/SettingsStore.h"
#include "framework/economy/items/IInventory.h"
#include "framework/economy/items/IItem.h"
#include "framework/save/SaveManager.h"

namespace zolt {

bool InGameConfigImpl::AdsRemoved() const { return _inventory.GetStock(_noads) > 0; }

void InGameConfigImpl::Initialize() {
  Korvi::Save::SaveManager::Load(*this);
  // AdsRemoved is computed from the stock on each call, so a stock change of that one item is
  // relayed as a change of the config.
  _stockUpdated = _inventory.OnStockUpdated().Subscribe([this](const Korvi::ItemSystem::InventoryUpdatedPayload& p) {
    if (p.itemId == _noads.Id()) InvokeOnUpdated();
  });
  _adsEnabled = engine::Settings::GetInt(kAdsEnabledKey, 0) == 1;
  if (!_adsEnabled) {
    _playCount = PlayCounter::PlayCount().Subscribe([this](int playCount) {
      // With a threshold of 2, a play count of 1 leaves ads off and 2 stores the switch; later
      // runs then skip this subscription.
      if (playCount >= RemoteConfigFetcher::GetIntValue("interstitial_from")) {
        engine::Settings::SetInt(kAdsEnabledKey, 1);
        _adsEnabled = true;
      }
    });
  }
  _saveOnUpdate = OnUpdated.Subscribe([this] { Korvi::Save::SaveManager::Save(*this); });
}

void InGameConfigImpl::SetWowEffectOn(bool on) {
  _wowEffectOn = on;
  InvokeOnUpdated();
}

void InGameConfigImpl::SetLevelUpEffectOn(bool on) {
  _levelUpEffectOn = on;
  InvokeOnUpdated();
}

void InGameConfigImpl::UnlockDailyChallenge() {
  _dailyChallengeUnlocked = true;
  InvokeOnUpdated();
}

void InGameConfigImpl::UnlockFooterPanel() {
  _footerPanelUnlocked = true;
  InvokeOnUpdated();
}

void InGameConfigImpl::UnlockDailyPlant() {
  _dailyPlantUnlocked = true;
  InvokeOnUpdated();
}

Korvi::Save::SaveDict InGameConfigImpl::GetSaveData() {
  Korvi::Save::SaveDict d;
  d.Append("daily_challenge", _dailyChallengeUnlocked);
  d.Append("footer_panel", _footerPanelUnlocked);
  d.Append("daily_plant", _dailyPlantUnlocked);
  return d;
}

void InGameConfigImpl::Load(const Korvi::Save::SaveDict* saveData) {
  // Without saved data, or for a key it lacks, the current value stays.
  if (!saveData) return;
  if (auto v = saveData->GetBool("daily_challenge")) _dailyChallengeUnlocked = *v;
  if (auto v = saveData->GetBool("footer_panel")) _footerPanelUnlocked = *v;
  if (auto v = saveData->GetBool("daily_plant")) _dailyPlantUnlocked = *v;
}

}  // namespace zolt
