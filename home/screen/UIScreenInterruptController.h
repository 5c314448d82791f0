#pragma once
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "home/screen/UIScreenInterrupter.h"

class UIFrame;

namespace zolt {

// Runs the due steps of a screen one after another whenever the screen opens,
// with the screen's input switched off meanwhile. An opening during a pass starts
// nothing. A pass ends early once its screen is no longer in front (another screen
// shows, or the frame is switched off for a game): the steps still due then run at
// the next opening.
class UIScreenInterruptController : public engine::Component {
 public:
  UIScreenInterruptController(UIFrame& uiFrame, std::string screenName)
      : _uiFrame(&uiFrame), _screenName(std::move(screenName)) {}

  // Raised at the end of every pass.
  engine::Event<> OnInterruptingDone;

  // Steps run in the order they were added; one added during a pass is still run
  // in it.
  void AddInterrupter(UIScreenInterrupter& interrupter) { _interrupters.emplace_back(&interrupter); }
  // Puts the step just before `next`, or last when `next` is not listed.
  void AddInterrupterBefore(UIScreenInterrupter& interrupter, const UIScreenInterrupter* next);
  // Switched off for the length of a pass.
  void AddComponentToDisable(engine::Component& component) { _componentsToDisable.emplace_back(&component); }

  bool Interrupting() const { return _interrupting; }
  const std::string& ScreenName() const { return _screenName; }

 protected:
  // The screen layer has woken by now, so the screen can be found; a screen that
  // is already open starts a pass at once.
  void Start() override;
  void OnDestroy() override { _openSubscription = {}; }

 private:
  engine::Task<> Pass();
  void SetComponentsEnabled(bool on);
  bool ScreenInFront() const;

  engine::ComponentRef<UIFrame> _uiFrame;
  std::string _screenName;
  std::vector<engine::ComponentRef<UIScreenInterrupter>> _interrupters;
  std::vector<engine::ComponentRef<engine::Component>> _componentsToDisable;
  engine::Subscription _openSubscription;
  bool _interrupting = false;
};

}  // namespace zolt
