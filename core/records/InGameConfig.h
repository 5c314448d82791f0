#pragma once
#include "engine/reactive/Event.h"

namespace zolt {

// The app-wide switchboard of features that unlock over time or are toggled for
// testing. OnUpdated follows every change of a flag.
class InGameConfig {
 public:
  virtual ~InGameConfig() = default;

  virtual bool WowEffectOn() const = 0;
  virtual void SetWowEffectOn(bool on) = 0;
  virtual bool LevelUpEffectOn() const = 0;
  virtual void SetLevelUpEffectOn(bool on) = 0;
  virtual bool DailyChallengeUnlocked() const = 0;
  virtual bool FooterPanelUnlocked() const = 0;
  virtual bool DailyPlantUnlocked() const = 0;
  virtual bool AdsRemoved() const = 0;
  virtual bool AdsEnabled() const = 0;
  virtual void Initialize() = 0;
  virtual void UnlockDailyChallenge() = 0;
  virtual void UnlockFooterPanel() = 0;
  virtual void UnlockDailyPlant() = 0;

  engine::Event<> OnUpdated;
  void InvokeOnUpdated() { OnUpdated.Invoke(); }
};

}  // namespace zolt
