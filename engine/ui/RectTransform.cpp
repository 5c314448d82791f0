/*
 * Computes UI rectangles from anchors, pivot and sizeDelta, and keeps the Transform's local
 * position in step with them. Sizes are worked out on demand by recursing through the parents,
 * whereas positions are written to the Transform by Sync. Sync compares the Transform with the
 * last position it wrote, which is how it notices a move made from outside. Conversions to and
 * from canvas space run SyncChain first, because they depend on the Transforms of the ancestors as
 * well.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"

namespace engine {

RectTransform& RectTransform::Ensure(GameObject& go) {
  if (auto* rt = go.GetComponent<RectTransform>()) return *rt;
  return go.AddComponent<RectTransform>();
}

RectTransform* RectTransform::parentRect() const {
  GameObject* p = gameObject().parent();
  return p ? p->GetComponent<RectTransform>() : nullptr;
}

bool RectTransform::IsRootCanvas() const {
  auto* c = gameObject().GetComponent<Canvas>();
  return c && c->isRootCanvas();
}

// Without a parent rectangle this is zero, so the anchors add nothing and size() equals sizeDelta.
Vec2 RectTransform::ParentSize() const {
  RectTransform* p = parentRect();
  return p ? p->size() : Vec2{};
}

Vec2 RectTransform::size() const {
  if (IsRootCanvas()) return {kCanvasWidth, kCanvasHeight};
  Vec2 ps = ParentSize();
  // A parent width of 400, anchors at 0.25 and 0.75 and a sizeDelta of 20 give 200 + 20 = 220.
  return {ps.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x, ps.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

RectF RectTransform::rect() const {
  Vec2 s = size();
  Vec2 pv = IsRootCanvas() ? Vec2{0.5f, 0.5f} : pivot_;
  return {-pv.x * s.x, -pv.y * s.y, s.x, s.y};
}

Vec2 RectTransform::AnchorReference() const {
  RectTransform* p = parentRect();
  if (!p) return {};
  RectF pr = p->rect();
  // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.5 refer to the
  // parent's middle.
  Vec2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x, anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {pr.x + pr.w * a.x, pr.y + pr.h * a.y};
}

void RectTransform::Sync() {
  if (IsRootCanvas()) {
    // A screen-space canvas covers the logical canvas whatever its parents say.
    transform().SetPosition({kCanvasWidth * 0.5f, kCanvasHeight * 0.5f, transform().position().z});
    // The position was set in world space, so the resulting local one is read back from the
    // Transform.
    lastWritten_ = transform().localPosition().xy();
    synced_ = true;
    return;
  }
  Vec2 ref = AnchorReference();
  Vec3 local = transform().localPosition();
  // A local position other than the last one written came from outside, such as a tween, and
  // becomes the new anchored position. Otherwise anchoredPosition_ stands and the object follows
  // its parent's changes.
  if (!synced_ || local.xy() != lastWritten_) anchoredPosition_ = local.xy() - ref;
  Vec2 want = ref + anchoredPosition_;
  transform().SetLocalPosition({want.x, want.y, local.z});
  lastWritten_ = want;
  synced_ = true;
}

void RectTransform::SyncChain() {
  // Parents go first because a child's canvas position builds on theirs.
  if (RectTransform* p = parentRect()) p->SyncChain();
  Sync();
}

Vec2 RectTransform::anchoredPosition() const {
  const_cast<RectTransform*>(this)->Sync();
  return anchoredPosition_;
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
  // Takes in a pending outside move first; otherwise the Sync below would find it and overwrite v.
  Sync();
  anchoredPosition_ = v;
  Sync();
}

void RectTransform::SetAnchorMin(Vec2 v) {
  Sync();
  anchorMin_ = v;
  Sync();
}

void RectTransform::SetAnchorMax(Vec2 v) {
  Sync();
  anchorMax_ = v;
  Sync();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  // An outside move has to be converted with the old anchors, since the same local position means
  // another anchored position under the new ones.
  Sync();
  anchorMin_ = min;
  anchorMax_ = max;
  Sync();
}

// The anchored position stays, so the rectangle shifts: with both anchors at one point, width 100
// and pivot x going from 0.5 to 0, it moves 50 to the right.
void RectTransform::SetPivot(Vec2 v) {
  Sync();
  pivot_ = v;
  Sync();
}

void RectTransform::SetSizeDelta(Vec2 v) {
  Sync();
  sizeDelta_ = v;
  Sync();
}

Vec2 RectTransform::offsetMin() const {
  Vec2 ap = anchoredPosition();
  return {ap.x - sizeDelta_.x * pivot_.x, ap.y - sizeDelta_.y * pivot_.y};
}

Vec2 RectTransform::offsetMax() const {
  Vec2 ap = anchoredPosition();
  return {ap.x + sizeDelta_.x * (1 - pivot_.x), ap.y + sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vec2 v) {
  Vec2 d = v - offsetMin();
  Vec2 ap = anchoredPosition();
  sizeDelta_ = sizeDelta_ - d;
  SetAnchoredPosition({ap.x + d.x * (1 - pivot_.x), ap.y + d.y * (1 - pivot_.y)});
}

void RectTransform::SetOffsetMax(Vec2 v) {
  Vec2 d = v - offsetMax();
  Vec2 ap = anchoredPosition();
  sizeDelta_ = sizeDelta_ + d;
  SetAnchoredPosition({ap.x + d.x * pivot_.x, ap.y + d.y * pivot_.y});
}

void RectTransform::StretchToParent(Vec2 omin, Vec2 omax) {
  SetAnchors({0, 0}, {1, 1});
  SetOffsetMin(omin);
  SetOffsetMax(omax);
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float s) {
  Vec2 ps = ParentSize();
  Vec2 d = sizeDelta_;
  // Under a parent 400 wide with anchors 0 and 1, a size of 300 needs a sizeDelta of -100.
  if (axis == 0) d.x = s - ps.x * (anchorMax_.x - anchorMin_.x);
  else d.y = s - ps.y * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(d);
}

Vec2 RectTransform::LocalToWorld(Vec2 local) {
  SyncChain();
  return transform().TransformPoint({local.x, local.y, 0}).xy();
}

Vec2 RectTransform::WorldToLocal(Vec2 p) {
  SyncChain();
  return transform().InverseTransformPoint({p.x, p.y, 0}).xy();
}

void RectTransform::GetWorldCorners(Vec2 out[4]) {
  SyncChain();
  RectF r = rect();
  const Transform& t = transform();
  out[0] = t.TransformPoint({r.x, r.y, 0}).xy();
  out[1] = t.TransformPoint({r.x, r.y + r.h, 0}).xy();
  out[2] = t.TransformPoint({r.x + r.w, r.y + r.h, 0}).xy();
  out[3] = t.TransformPoint({r.x + r.w, r.y, 0}).xy();
}

RectF RectTransform::WorldRect() {
  Vec2 c[4];
  GetWorldCorners(c);
  // Rotation or a negative scale can make any corner the lowest or leftmost, so all four are
  // compared.
  float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
  for (auto& p : c) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsWorldPoint(Vec2 p) {
  SyncChain();
  // A zero scale cannot be inverted, so WorldToLocal would have no meaningful answer.
  Vec3 s = transform().lossyScale();
  if (s.x == 0 || s.y == 0) return false;  // collapsed (a popup scaling in from 0)
  return rect().Contains(WorldToLocal(p));
}

void RectTransform::SetParent(RectTransform* parent, bool worldPositionStays) {
  // Both chains are brought up to date before the move, since keeping the place on the canvas
  // relies on the current Transforms.
  SyncChain();
  if (parent) parent->SyncChain();
  transform().SetParent(parent ? &parent->transform() : nullptr, worldPositionStays);
  if (worldPositionStays) synced_ = false;  // adopt the local position that keeps the place
  else lastWritten_ = transform().localPosition().xy();  // keep the anchored position
  Sync();
}

}  // namespace engine
