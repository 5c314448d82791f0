/*
 * Backs each query with a public field, so a test can put the configuration in any state without
 * stored data. Writing a field or switching an effect is silent; only the three unlocks notify
 * listeners.
 */
#pragma once
#include "core/records/InGameConfig.h"

namespace testsupport {

// An in-game configuration whose answers a test sets directly; the unlocks raise
// the update notification as the real one does.
class FakeInGameConfig : public zolt::InGameConfig {
 public:
  bool wowEffect = true;
  bool levelUpEffect = true;
  bool dailyChallenge = false;
  bool footer = false;
  bool dailyPlant = false;
  bool adsRemoved = false;
  bool adsEnabled = false;

  bool WowEffectOn() const override { return wowEffect; }
  void SetWowEffectOn(bool on) override { wowEffect = on; }
  bool LevelUpEffectOn() const override { return levelUpEffect; }
  void SetLevelUpEffectOn(bool on) override { levelUpEffect = on; }
  bool DailyChallengeUnlocked() const override { return dailyChallenge; }
  bool FooterPanelUnlocked() const override { return footer; }
  bool DailyPlantUnlocked() const override { return dailyPlant; }
  bool AdsRemoved() const override { return adsRemoved; }
  bool AdsEnabled() const override { return adsEnabled; }
  // Does nothing, so values a test set beforehand survive the call.
  void Initialize() override {}
  void UnlockDailyChallenge() override {
    // The field changes before the notification, so a listener that asks back already sees the
    // unlock. Unlocking again notifies again.
    dailyChallenge = true;
    InvokeOnUpdated();
  }
  void UnlockFooterPanel() override {
    footer = true;
    InvokeOnUpdated();
  }
  void UnlockDailyPlant() override {
    dailyPlant = true;
    InvokeOnUpdated();
  }
};

}  // namespace testsupport
