/*
 * Moves a content rectangle within a viewport by dragging, by inertia after release and from code.
 * The drag handlers turn pointer positions into content positions, while LateUpdate measures a
 * velocity during the drag and uses it up afterwards. These moves are corrected by ClampOffset,
 * which compares content and view in the viewport's local space, and applied by MoveContentTo,
 * which reports them through onValueChanged. SetNormalizedPosition writes the position itself,
 * without that correction.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask.h"

namespace engine {

void ScrollRect::Awake() {
  RectTransform::Ensure(gameObject());
  if (!viewport_) SetViewport(nullptr);
}

RectTransform& ScrollRect::viewport() {
  if (RectTransform* v = viewport_.get()) return *v;
  return RectTransform::Ensure(gameObject());
}

void ScrollRect::SetViewport(RectTransform* v) {
  // Stored before viewport() is called, which falls back to this object's own rectangle on null;
  // the mask then goes on this object.
  viewport_.Reset(v);
  GameObject& go = viewport().gameObject();
  if (!go.GetComponent<RectMask>()) go.AddComponent<RectMask>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() {
  RectF r = viewport().rect();
  return {{r.x, r.y}, {r.x + r.w, r.y + r.h}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() {
  RectTransform* c = content_.get();
  if (!c) return {};
  Vec2 corners[4];
  c->GetWorldCorners(corners);
  RectTransform& vp = viewport();
  // Starts from a real corner, since starting from zero would pull the viewport's pivot into the
  // bounds.
  Bounds b{vp.WorldToLocal(corners[0]), vp.WorldToLocal(corners[0])};
  for (auto& w : corners) {
    Vec2 p = vp.WorldToLocal(w);
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  // Content smaller than the view behaves as if as large, around its pivot.
  Bounds v = ViewBounds();
  Vec2 pv = c->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float& mn = axis == 0 ? b.min.x : b.min.y;
    float& mx = axis == 0 ? b.max.x : b.max.y;
    float view = axis == 0 ? v.max.x - v.min.x : v.max.y - v.min.y;
    // A view 500 high with content 300 high leaves 200. With pivot y 1 all of it is added below,
    // so the clamp holds the content at the top.
    float excess = view - (mx - mn);
    if (excess > 0) {
      float p = axis == 0 ? pv.x : pv.y;
      mn -= excess * p;
      mx += excess * (1 - p);
    }
  }
  return b;
}

// Returns the correction to add to a proposed move. With a view from 0 to 100 and content from -50
// to 100, a move of 80 would put the low end at 30, so the result is -30 and the content moves 50.
// The 0.001 tolerance keeps rounding from counting as a gap.
Vec2 ScrollRect::ClampOffset(Vec2 delta) {
  Vec2 off;
  if (movementType == MovementType::Unrestricted) return off;
  Bounds v = ViewBounds(), c = ContentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal : vertical)) continue;
    float d = axis == 0 ? delta.x : delta.y;
    float cmin = (axis == 0 ? c.min.x : c.min.y) + d, cmax = (axis == 0 ? c.max.x : c.max.y) + d;
    float vmin = axis == 0 ? v.min.x : v.min.y, vmax = axis == 0 ? v.max.x : v.max.y;
    float o = 0;
    if (vmin - cmin < -0.001f) o = vmin - cmin;        // a gap at the low end
    else if (vmax - cmax > 0.001f) o = vmax - cmax;    // a gap at the high end
    (axis == 0 ? off.x : off.y) = o;
  }
  return off;
}

void ScrollRect::MoveContentTo(Vec2 anchored) {
  RectTransform* c = content_.get();
  if (!c) return;
  Vec2 cur = c->anchoredPosition();
  if (!horizontal) anchored.x = cur.x;
  if (!vertical) anchored.y = cur.y;
  // Stopping here keeps listeners from being called when nothing moved.
  if (anchored == cur) return;
  c->SetAnchoredPosition(anchored);
  onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* c = content_.get();
  if (!c || !isActiveAndEnabled()) return;
  dragging_ = true;
  velocity_ = {};
  pointerStart_ = viewport().WorldToLocal(e.position);
  contentStart_ = c->anchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* c = content_.get();
  if (!dragging_ || !c) return;
  Vec2 local = viewport().WorldToLocal(e.position);
  // Measured from the start of the drag, not from the last frame: a pointer pulled 30 past the end
  // has to come back 30 before the content follows again.
  Vec2 target = contentStart_ + (local - pointerStart_);
  Vec2 delta = target - c->anchoredPosition();
  if (!horizontal) delta.x = 0;
  if (!vertical) delta.y = 0;
  MoveContentTo(c->anchoredPosition() + delta + ClampOffset(delta));
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.get();
  if (!c) return;
  float dt = Time::unscaledDeltaTime();
  Vec2 pos = c->anchoredPosition();
  if (!dragging_ && inertia && (velocity_.x != 0 || velocity_.y != 0) && dt > 0) {
    // The power makes the slowdown independent of frame rate: at a rate of 0.1, a tenth of the
    // speed is left after one second. Decay alone would not reach zero, hence the cut-off below 1.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    if (std::fabs(velocity_.x) < 1) velocity_.x = 0;
    if (std::fabs(velocity_.y) < 1) velocity_.y = 0;
    Vec2 delta = velocity_ * dt;
    Vec2 off = ClampOffset(delta);
    // A correction means an edge was reached, so the speed on that axis is dropped instead of
    // pushing against it.
    if (off.x != 0) velocity_.x = 0;
    if (off.y != 0) velocity_.y = 0;
    MoveContentTo(pos + delta + off);
  } else if (!dragging_) {
    // Content that shrank or moved from code comes back inside the view.
    Vec2 off = ClampOffset({});
    if (off.x != 0 || off.y != 0) MoveContentTo(pos + off);
  }
  // Blends towards the speed of this frame, with a weight of 0.2 at 0.02 seconds. Holding the
  // content still before release lets the velocity fade, so it does not fly off.
  if (dragging_ && inertia && dt > 0) velocity_ = Lerp(velocity_, (c->anchoredPosition() - prevAnchored_) / dt, std::min(1.0f, dt * 10));
  prevAnchored_ = c->anchoredPosition();
}

Vec2 ScrollRect::normalizedPosition() {
  Bounds v = ViewBounds(), c = ContentBounds();
  Vec2 out;
  for (int axis = 0; axis < 2; ++axis) {
    float cmin = axis == 0 ? c.min.x : c.min.y, cmax = axis == 0 ? c.max.x : c.max.y;
    float vmin = axis == 0 ? v.min.x : v.min.y, vmax = axis == 0 ? v.max.x : v.max.y;
    float hidden = (cmax - cmin) - (vmax - vmin);
    // 0 shows the left or bottom end, 1 the right or top. With a view from 0 to 100 and content
    // from -30 to 220, 150 is hidden and the result is 30 / 150 = 0.2. With nothing hidden the
    // division is avoided.
    float n = hidden > 0.001f ? (vmin - cmin) / hidden : (vmin > cmin ? 1.0f : 0.0f);
    (axis == 0 ? out.x : out.y) = n;
  }
  return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  SetNormalizedAxis(0, p.x);
  SetNormalizedAxis(1, p.y);
}

void ScrollRect::SetNormalizedAxis(int axis, float value) {
  RectTransform* c = content_.get();
  if (!c) return;
  // The hidden length depends on the content's final size, so pending layout is done first.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*c);
  Bounds v = ViewBounds(), b = ContentBounds();
  float cmin = axis == 0 ? b.min.x : b.min.y, cmax = axis == 0 ? b.max.x : b.max.y;
  float vmin = axis == 0 ? v.min.x : v.min.y, vmax = axis == 0 ? v.max.x : v.max.y;
  float hidden = (cmax - cmin) - (vmax - vmin);
  // With a view starting at 0, 150 hidden and content starting at -30, a value of 1 wants the
  // start at -150 and shifts by -120.
  float wantMin = vmin - value * hidden;
  float shift = wantMin - cmin;
  if (std::fabs(shift) < 0.001f) return;
  // Viewport-local units to the content parent's (the same unless scaled between).
  Vec3 vs = viewport().transform().lossyScale();
  Vec3 cs = c->transform().parent() ? c->transform().parent()->lossyScale() : Vec3::One();
  // With viewport scale 1 and parent scale 0.5, a shift of 10 becomes 20. A parent scale of zero
  // uses a factor of 1 to avoid dividing by it.
  float k = axis == 0 ? (cs.x != 0 ? vs.x / cs.x : 1) : (cs.y != 0 ? vs.y / cs.y : 1);
  Vec2 ap = c->anchoredPosition();
  (axis == 0 ? ap.x : ap.y) += shift * k;
  c->SetAnchoredPosition(ap);
  onValueChanged.Invoke(normalizedPosition());
}

}  // namespace engine
