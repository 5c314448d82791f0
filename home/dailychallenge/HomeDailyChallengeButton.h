#pragma once
#include "engine/async/Task.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Text.h"

class ImageEmphasizer;
class UIFrame;

namespace zolt {

class DayPassedEvent;
class InGameConfig;

// The home's daily challenge tile: today's day and month, locked until the daily
// challenge is unlocked, and it opens the screen "daily_challenge" (turned to
// today's month after a day change).
class HomeDailyChallengeButton : public engine::Component {
 public:
  // The tile's element of the home screen; its fly-to destination has the same id.
  static constexpr const char* kElementId = "daily_challenge_button";

  struct Parts {
    UIFrame* uiFrame = nullptr;
    engine::Button* button = nullptr;
    const InGameConfig* inGameConfig = nullptr;
    engine::Text* dayText = nullptr;
    engine::Text* monthText = nullptr;
    engine::CanvasGroup* lockGroup = nullptr;
    ImageEmphasizer* playButtonEmphasizer = nullptr;
  };
  explicit HomeDailyChallengeButton(Parts parts) : _parts(parts) {}
  ~HomeDailyChallengeButton() override;

  void Lock();
  engine::Task<> Unlock();
  bool DayPassedPending() const { return _dayPassed; }

 protected:
  void Start() override;

 private:
  void OnClick();
  void RefreshTexts();
  void OnDayPassed(const DayPassedEvent& e);

  Parts _parts;
  bool _dayPassed = false;
  bool _subscribed = false;
  int _clickListener = 0;
  engine::TweenHandle _fade;
};

}  // namespace zolt
