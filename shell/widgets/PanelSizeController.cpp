/*
 * Scales the target's size at the moment of the call onto its own rectangle: 0.5 of an 800 wide
 * target gives 400.
 */
#include "shell/widgets/PanelSizeController.h"

#include "engine/scene/GameObject.h"

namespace zolt {

void PanelSizeController::Apply() {
  engine::RectTransform* target = targetRect.get();
  auto* own = gameObject().GetComponent<engine::RectTransform>();
  if (!target || !own) return;
  const engine::RectF r = target->rect();
  own->SetSizeWithCurrentAnchors(0, relativeSize.x * r.w);
  own->SetSizeWithCurrentAnchors(1, relativeSize.y * r.h);
}

}  // namespace zolt
