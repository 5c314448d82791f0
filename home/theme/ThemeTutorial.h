#pragma once
#include "engine/reactive/Subscription.h"
#include "engine/ui/ComponentRef.h"
#include "home/screen/UIScreenInterrupter.h"

class DarkScreen;
class FingerPointer;
class UIFrame;

namespace zolt {

class InGameConfig;

// The home half of the theme tour: once the footer unlocks in this run, it points
// at the footer's collection button until the player touches it.
class ThemeTutorial : public UIScreenInterrupter {
 public:
  struct Parts {
    UIFrame* uiFrame = nullptr;
    InGameConfig* inGameConfig = nullptr;
    FingerPointer* fingerPointer = nullptr;  // may be null
    DarkScreen* darkScreen = nullptr;        // may be null
  };
  explicit ThemeTutorial(Parts parts) : _p(parts) {}
  // The tour's hand and dimmer, which the home's other guidance shares.
  const Parts& parts() const { return _p; }

  bool ShouldInterrupt() override { return _shouldInterrupt; }
  engine::Task<> Interrupt() override;

 protected:
  void Start() override;
  void OnDestroy() override { _configUpdated.Dispose(); }

 private:
  Parts _p;
  bool _shouldInterrupt = false;
  engine::Subscription _configUpdated;
};

}  // namespace zolt
