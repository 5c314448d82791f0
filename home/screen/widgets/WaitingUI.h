#pragma once
#include <memory>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Text.h"
#include "home/screen/widgets/JumpingDot.h"

namespace zolt {

// A row of dots that jump in turn beside a label whose alpha pulses between 0.5 and
// 1, for places where the player waits. It moves only while enabled.
class WaitingUI : public engine::Component {
 public:
  static constexpr int kDotGapMs = 100;
  static constexpr int kRowPauseMs = 300;
  static constexpr float kLowAlpha = 0.5f;

  WaitingUI(std::vector<JumpingDot*> dots, engine::Text* text);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Task<> JumpDots(engine::CancellationToken token);
  engine::Task<> PulseText(engine::CancellationToken token);
  void SetTextAlpha(float alpha);

  std::vector<engine::ComponentRef<JumpingDot>> _dots;
  engine::ComponentRef<engine::Text> _text;
  std::unique_ptr<engine::CancellationSource> _routines;
};

}  // namespace zolt
