#pragma once
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace engine {

class GameObject;

// The rectangle of a UI object, laid out against its parent's rectangle.
//
// Anchors are fractions of the parent's rectangle; sizeDelta is what the rectangle
// adds to the span between the anchors; anchoredPosition is the pivot's offset from
// the anchor reference point. The object's Transform carries the resulting local
// position (relative to the parent's pivot), so its scale and z rotation apply as
// usual and tweens of the local position move the rectangle. World space for UI
// objects is the logical canvas: a root canvas sits with its centre at (540, 960).
class RectTransform : public Component {
 public:
  // The rectangle of `go`, added when missing.
  static RectTransform& Ensure(GameObject& go);

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition() const;
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetSizeDelta(Vec2 v);
  void SetAnchoredPosition(Vec2 v);

  // Lower-left and upper-right corners relative to the anchors.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // Stretches over the whole parent with the given insets.
  void StretchToParent(Vec2 offsetMin = {}, Vec2 offsetMax = {});
  // Sets the size along one axis (0 x, 1 y) keeping the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // The rectangle in local space: x, y the lower-left corner relative to the pivot.
  RectF rect() const;
  Vec2 size() const;
  // Axis-aligned bounds of the rectangle on the canvas (through scale and rotation).
  RectF WorldRect();
  // Corners on the canvas: lower-left, upper-left, upper-right, lower-right.
  void GetWorldCorners(Vec2 out[4]);
  // Whether a canvas point lies inside the (possibly rotated or scaled) rectangle.
  bool ContainsWorldPoint(Vec2 canvasPoint);
  // A canvas point in this rectangle's local space (relative to the pivot).
  Vec2 WorldToLocal(Vec2 canvasPoint);
  Vec2 LocalToWorld(Vec2 local);

  RectTransform* parentRect() const;
  // Moves this object under `parent` (nullptr: to the scene root). With
  // worldPositionStays the object keeps its place on the canvas.
  void SetParent(RectTransform* parent, bool worldPositionStays = true);

  // Brings the Transform's local position in line with the anchors and the parent's
  // current size, adopting a local position written from outside meanwhile.
  void Sync();
  // Sync of every rectangle from the top of the hierarchy down to this one.
  void SyncChain();

 private:
  Vec2 AnchorReference() const;
  Vec2 ParentSize() const;
  bool IsRootCanvas() const;

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  mutable Vec2 anchoredPosition_{};
  mutable Vec2 lastWritten_{};
  mutable bool synced_ = false;
};

}  // namespace engine
