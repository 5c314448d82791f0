#pragma once
#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "engine/reactive/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "home/screen/UIScreenInterrupter.h"

class FingerPointer;
class DarkScreen;

namespace zolt {

class GameOverEvent;
class InGameConfig;

// Plays a feature's unlock the next time the home screen opens after the flag
// was set in this run. Armed only while the flag is unset when it is made; an
// unlock of an earlier run is never played again. Nothing is stored.
class FeatureUnlockInterrupter : public UIScreenInterrupter {
 public:
  using Flag = std::function<bool(const InGameConfig&)>;
  // The feature's own unlock, awaited to its end.
  using Unlock = std::function<engine::Task<>()>;

  FeatureUnlockInterrupter(InGameConfig& config, Flag flag, Unlock unlock);

  bool ShouldInterrupt() override { return _shouldInterrupt; }
  engine::Task<> Interrupt() override;

  std::vector<engine::Selectable*> raycastersToDisable;

 private:
  InGameConfig& _inGameConfig;
  Flag flag_;
  Unlock unlock_;
  bool _shouldInterrupt = false;
  engine::Subscription _updated;
};

// The daily challenge's home button plays its unlock.
class DailyChallengeUnlocked : public FeatureUnlockInterrupter {
 public:
  DailyChallengeUnlocked(InGameConfig& config, Unlock buttonUnlock);
};

// The footer panel slides in (when the frame has one that can).
class FooterPanelUnlocked : public FeatureUnlockInterrupter {
 public:
  FooterPanelUnlocked(InGameConfig& config, Unlock footerUnlock);
};

// After the very first game of a fresh install, points at the start button
// under a dimmed screen until it is pressed.
class FirstPlayDone : public UIScreenInterrupter {
 public:
  struct Parts {
    engine::Component* homeScreenRaycaster = nullptr;
    engine::Button* startButton = nullptr;
    engine::RectTransform* imageTransform = nullptr;
    FingerPointer* fingerPointer = nullptr;
    DarkScreen* darkScreen = nullptr;
  };
  explicit FirstPlayDone(Parts parts) : parts_(parts) {}

  bool ShouldInterrupt() override { return _shouldInterrupt; }
  engine::Task<> Interrupt() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnGameOver(const GameOverEvent& e);

  Parts parts_;
  bool _shouldInterrupt = false;
  bool _subscribed = false;
};

}  // namespace zolt
