#pragma once
#include <functional>
#include <memory>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace KorviCorp::UI {

// An on/off transition: a progress from 0 (off) to 1 (on) that the elements below
// map into fades, slides and scales. Progress moves in a fixed step of 1/60 per
// frame, so a transition's length is a count of frames.
class UIElementGroup : public engine::Component {
 public:
  static constexpr float kStep = 1.0f / 60.0f;

  bool turnedOnOnStart = false;

  bool IsOn() const { return _isOn; }
  float Progress() const { return _progress; }
  // Raises OnProgressChanged on every set, also when the value is unchanged.
  void SetProgress(float progress);

  engine::Event<float> OnProgressChanged;
  engine::Event<bool> OnTransitionDone;

  // Calls the handler at once with the current progress, then on every change.
  [[nodiscard]] engine::Subscription Subscribe(std::function<void(float)> handler);

  // Starts a transition to 1 or 0 taking |target - progress| x seconds; a running
  // one is stopped first. The first step runs inside the call.
  void TurnOn(float transitionTime) { StartTransition(true, transitionTime); }
  void TurnOff(float transitionTime) { StartTransition(false, transitionTime); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void StartTransition(bool on, float time);
  void StopTransition();
  engine::Task<> Transition(bool on, float time);
  void RebuildLayout();

  std::unique_ptr<engine::CancellationSource> _routine;
  bool _isOn = false;
  float _progress = 0;
};

}  // namespace KorviCorp::UI
