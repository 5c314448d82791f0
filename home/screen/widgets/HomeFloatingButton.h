#pragma once
#include "core/records/InGameConfig.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace zolt {

// A home button that stays hidden until the footer panel unlocks, then pops in once
// the home screen's interrupt pass that unlocked it has finished. Its job done (or
// never needed), the component removes itself and leaves the object as it is.
class HomeFloatingButton : public engine::Component {
 public:
  // `interruptingDone` is the home screen's interrupt queue's end-of-pass event.
  HomeFloatingButton(InGameConfig& inGameConfig, engine::Event<>& interruptingDone)
      : _inGameConfig(inGameConfig), _interruptingDone(interruptingDone) {}

  static constexpr float kPopInSeconds = 0.5f;

 protected:
  void Start() override;

 private:
  void OnConfigUpdated();
  void Show();
  void RemoveSelf();

  InGameConfig& _inGameConfig;
  engine::Event<>& _interruptingDone;
  engine::Subscription _configUpdated;
  engine::Subscription _passDone;
};

}  // namespace zolt
