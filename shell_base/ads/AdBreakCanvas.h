#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ComponentRef.h"

namespace zolt {

// The short break screen that announces an interstitial.
class AdBreakCanvas : public engine::Component {
 public:
  static constexpr float kFadeSeconds = 0.25f;
  static constexpr int kSortingOrder = 31000;

  // The app's break screen: a full-screen dim with the break message.
  static engine::Prefab DefaultTemplate();

  void SetCanvasGroup(engine::CanvasGroup* group) { _canvasGroup.Reset(group); }
  engine::CanvasGroup* canvasGroup() const { return _canvasGroup.get(); }

  // Activates and fades the group from 0 to 1.
  void Show();
  void Hide();

 private:
  engine::ComponentRef<engine::CanvasGroup> _canvasGroup;
  engine::TweenHandle _fade;
};

}  // namespace zolt
