/*
 * Declares the stored implementation of the feature switchboard. The getters answer from plain
 * fields, except AdsRemoved, which asks the inventory, while Initialize loads the fields and fills
 * the subscriptions that keep them current and saved.
 */
#pragma once
#include <string>

#include "core/records/InGameConfig.h"
#include "engine/reactive/Subscription.h"
#include "framework/save/ISaveable.h"

namespace Korvi::ItemSystem {
class IInventory;
class IItem;
}  // namespace Korvi::ItemSystem

namespace zolt {

// Saves the three unlock flags under "game_config"; the effect switches live for
// the run, ads-enabled in the settings store.
class InGameConfigImpl : public InGameConfig, public Korvi::Save::ISaveable {
 public:
  static constexpr const char* kAdsEnabledKey = "ads_enabled";

  // Both arguments are held by reference, so they must outlive this object. Nothing is loaded or
  // subscribed until Initialize.
  InGameConfigImpl(Korvi::ItemSystem::IInventory& inventory, const Korvi::ItemSystem::IItem& noads)
      : _inventory(inventory), _noads(noads) {}

  bool WowEffectOn() const override { return _wowEffectOn; }
  void SetWowEffectOn(bool on) override;
  bool LevelUpEffectOn() const override { return _levelUpEffectOn; }
  void SetLevelUpEffectOn(bool on) override;
  bool DailyChallengeUnlocked() const override { return _dailyChallengeUnlocked; }
  bool FooterPanelUnlocked() const override { return _footerPanelUnlocked; }
  bool DailyPlantUnlocked() const override { return _dailyPlantUnlocked; }
  bool AdsRemoved() const override;
  bool AdsEnabled() const override { return _adsEnabled; }
  void Initialize() override;
  void UnlockDailyChallenge() override;
  void UnlockFooterPanel() override;
  void UnlockDailyPlant() override;

  std::string Key() const override { return "game_config"; }
  Korvi::Save::SaveDict GetSaveData() override;
  void Load(const Korvi::Save::SaveDict* saveData) override;

 private:
  Korvi::ItemSystem::IInventory& _inventory;
  const Korvi::ItemSystem::IItem& _noads;
  bool _dailyChallengeUnlocked = false;
  bool _footerPanelUnlocked = false;
  bool _dailyPlantUnlocked = false;
  bool _adsEnabled = false;
  // Both effect switches start on in each run, as GetSaveData leaves them out.
  bool _wowEffectOn = true;
  bool _levelUpEffectOn = true;
  // The callbacks behind these three subscriptions capture this, so they must not run once the
  // object is gone.
  engine::Subscription _stockUpdated;
  // Stays empty when Initialize finds ads already enabled.
  engine::Subscription _playCount;
  engine::Subscription _saveOnUpdate;
};

}  // namespace zolt
