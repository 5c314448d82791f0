/*
 * Builds two sibling layers under a root, a dimmer with a hole and a pointing hand, and returns
 * the components that drive them. Each layer has its own canvas, so the look's sorting orders
 * decide which lies on top.
 */
#include "home/screen/widgets/GuideOverlay.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UnmaskHole.h"
#include "framework/ui/widgets/DarkScreen.h"
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/UiKit.h"
#include "framework/ui/widgets/FingerPointer.h"

namespace zolt {

GuideOverlay GuideOverlay::Build(engine::GameObject& root, const Look& look) {
  engine::GameObject& overlay = root.AddChild(look.dimmerName);
  engine::RectTransform::Ensure(overlay).StretchToParent();
  auto& canvas = overlay.AddComponent<engine::Canvas>();
  // Without the override the canvas would follow its parent's sorting and the order set next would
  // not count.
  canvas.overrideSorting = true;
  canvas.SetSortingOrder(look.dimmerOrder);
  auto& group = overlay.AddComponent<engine::CanvasGroup>();
  // Starts fully transparent; the group is handed to the dark screen below together with the hole
  // and the canvas.
  group.alpha = 0;
  overlay.AddComponent<engine::Image>().SetColor(style::color::kBackdrop.WithAlpha(look.dim));
  auto& hole = overlay.AddComponent<engine::UnmaskHole>();
  auto& dark = overlay.AddComponent<DarkScreen>();
  dark.SetParts(&hole, &canvas, &group);

  // A sibling of the dimmer rather than a child, so the dimmer group's alpha does not fade the
  // hand.
  engine::GameObject& fingerRoot = root.AddChild(look.fingerName);
  auto& screenRect = engine::RectTransform::Ensure(fingerRoot);
  screenRect.StretchToParent();
  auto& fingerCanvas = fingerRoot.AddComponent<engine::Canvas>();
  fingerCanvas.overrideSorting = true;
  fingerCanvas.SetSortingOrder(look.fingerOrder);
  engine::GameObject& pointer = style::Box(fingerRoot, "Pointer", {0, 0}, {10, 10});
  // A child of the pointer, so the hand keeps its offset of 150 wherever the pointer is moved.
  engine::GameObject& hand = style::Box(pointer, "Hand", {0, 150}, {130, 130});
  auto& handImage = hand.AddComponent<engine::Image>();
  handImage.SetSprite(look.hand ? look.hand : style::Icons::Get(style::icon::kHand));
  handImage.SetPreserveAspect(true);
  // The hand waits above its target, so its finger points down at it.
  if (!look.hand) hand.transform().SetLocalRotationZ(180);
  handImage.SetColor(look.handColor);
  // The hand must not catch taps meant for the control beneath it.
  handImage.SetRaycastTarget(false);
  auto& finger = fingerRoot.AddComponent<FingerPointer>();
  finger.SetParts(&screenRect, &engine::RectTransform::Ensure(pointer), &engine::RectTransform::Ensure(hand), nullptr);
  // The pointers refer to components on the root's new children and are valid only as long as
  // those live.
  return {&dark, &finger};
}

}  // namespace zolt
