#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// A scroll view: dragging inside it moves `content` within `viewport` (its own
// rectangle unless set), clamped so the content never leaves a gap, with inertia
// after release. The viewport clips what it shows (a RectMask is added to it).
// Normalized positions run 0..1: horizontal 0 shows the left end, vertical 0 the
// bottom end.
class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  enum class MovementType { Unrestricted, Clamped };

  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Clamped;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second

  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* c) { content_.Reset(c); }
  RectTransform& viewport();
  void SetViewport(RectTransform* v);

  Vec2 velocity() const { return velocity_; }
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool isDragging() const { return dragging_; }

  Vec2 normalizedPosition();
  void SetNormalizedPosition(Vec2 p);
  float horizontalNormalizedPosition() { return normalizedPosition().x; }
  float verticalNormalizedPosition() { return normalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedAxis(0, v); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedAxis(1, v); }

  // The normalized position whenever the content moves.
  UiEvent<Vec2> onValueChanged;

  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  struct Bounds {
    Vec2 min, max;
  };
  Bounds ViewBounds();
  Bounds ContentBounds();
  // How far the content must move to close a gap after moving by `delta`.
  Vec2 ClampOffset(Vec2 delta);
  void SetNormalizedAxis(int axis, float v);
  void MoveContentTo(Vec2 anchored);

  ComponentRef<RectTransform> content_;
  ComponentRef<RectTransform> viewport_;
  bool dragging_ = false;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  Vec2 velocity_;
  Vec2 prevAnchored_;
};

}  // namespace engine
