/*
 * Declares a component that ties a background image and a skin preview to the calendar's selected
 * date.
 */
#pragma once
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Image.h"
#include "framework/time/DateTime.h"

class Calender;

namespace zolt {

class DailyChallengeDecoratorManager;

// The screen's background and the picture of the skin a decorated day lends: both
// follow the date selected on the calendar.
class DailyChallengeBackground : public engine::Component {
 public:
  // Every pointer may be null; the component then skips the part it concerns.
  struct Parts {
    Calender* calender = nullptr;
    const DailyChallengeDecoratorManager* decoratorManager = nullptr;
    engine::Image* backgroundImage = nullptr;
    engine::Image* skinPreviewImage = nullptr;
    engine::Transform* skinPreviewTransform = nullptr;
  };
  explicit DailyChallengeBackground(Parts parts);

  bool PreviewShown() const;

 protected:
  void Awake() override;
  void OnDestroy() override { _buttonTween.Kill(); }

 private:
  void OnDateSelected(const Korvi::DateTime& date);

  engine::ComponentRef<Calender> _calender;
  // A plain pointer, unlike the component references around it, so the manager must outlive this
  // component.
  const DailyChallengeDecoratorManager* _decoratorManager;
  engine::ComponentRef<engine::Image> _backgroundImage;
  engine::ComponentRef<engine::Image> _skinPreviewImage;
  engine::Transform* _skinPreviewTransform;
  // Holds whichever scale animation ran last, and is killed on destruction so that it cannot run
  // on.
  engine::TweenHandle _buttonTween;
  // Its callback captures this component, so it must not outlive it.
  engine::Subscription _dateSelected;
};

}  // namespace zolt
