#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UnmaskHole.h"

namespace engine {

namespace {
bool ActiveHole(const GameObject& go, RectF& hole) {
  auto* h = go.GetComponent<UnmaskHole>();
  return h && h->enabled() && h->HoleRect(hole);
}
}  // namespace

RectF Image::DrawnLocalRect() {
  RectF r = rectTransform().rect();
  if (!preserveAspect_ || !sprite_ || sprite_->pixelSize.x <= 0 || sprite_->pixelSize.y <= 0 || r.w <= 0 || r.h <= 0)
    return r;
  float aspect = sprite_->pixelSize.x / sprite_->pixelSize.y;
  float w = r.w, h = r.h;
  if (w / h > aspect) w = h * aspect;
  else h = w / aspect;
  Vec2 pv = rectTransform().pivot();
  // Shrinks toward the pivot, as the rectangle would.
  return {r.x + (r.w - w) * pv.x, r.y + (r.h - h) * pv.y, w, h};
}

Material& Image::material() {
  if (!ownMaterial_) {
    material_ = material_ ? material_->Instance() : std::make_shared<Material>();
    ownMaterial_ = true;
  }
  return *material_;
}

void Image::Populate(DrawList& list, const UiNodeState& state) {
  if (DrawColor(state).a <= 0) return;
  if (fillMethod_ != FillMethod::None && fillAmount_ <= 0) return;
  RectF hole;
  if (ActiveHole(gameObject(), hole)) {
    // The overlay as up to four flat bands around the hole (the overlay's own
    // rotation is ignored: dimmers cover the screen).
    RectF img = rectTransform().WorldRect();
    float x0 = std::clamp(hole.x, img.x, img.x + img.w), x1 = std::clamp(hole.x + hole.w, img.x, img.x + img.w);
    float y0 = std::clamp(hole.y, img.y, img.y + img.h), y1 = std::clamp(hole.y + hole.h, img.y, img.y + img.h);
    RectF bands[4] = {
        {img.x, img.y, img.w, y0 - img.y},              // below
        {img.x, y1, img.w, img.y + img.h - y1},         // above
        {img.x, y0, x0 - img.x, y1 - y0},               // left
        {x1, y0, img.x + img.w - x1, y1 - y0},          // right
    };
    for (auto& b : bands) {
      if (b.w <= 0 || b.h <= 0) continue;
      DrawCommand cmd;
      cmd.kind = DrawKind::Rect;
      cmd.layer = state.sortOrder;
      cmd.center = {b.x + b.w * 0.5f, b.y + b.h * 0.5f};
      cmd.size = {b.w, b.h};
      cmd.color = DrawColor(state);
      cmd.hasClip = state.hasClip;
      cmd.clip = state.clip;
      if (material_) material_->ApplyTo(cmd);
      list.Add(std::move(cmd));
    }
    return;
  }
  DrawCommand cmd = BaseCommand(state, DrawnLocalRect());
  cmd.kind = sprite_ ? DrawKind::Sprite : DrawKind::Rect;
  cmd.sprite = sprite_;
  // A sprite with borders keeps its corners and stretches its middle.
  cmd.sliced = sprite_ && fillMethod_ == FillMethod::None &&
               (sprite_->borderLeft > 0 || sprite_->borderRight > 0 || sprite_->borderTop > 0 || sprite_->borderBottom > 0);
  cmd.fill = fillMethod_;
  cmd.fillAmount = fillMethod_ == FillMethod::None ? 1 : fillAmount_;
  if (fillMethod_ == FillMethod::Radial360) {
    cmd.fillFromEnd = fillClockwise_;
    cmd.fillOrigin = fillOrigin_;
  } else if (fillMethod_ != FillMethod::None) {
    cmd.fillFromEnd = fillOrigin_ == 1;
  }
  if (material_) material_->ApplyTo(cmd);
  list.Add(std::move(cmd));
}

bool Image::Raycast(Vec2 p, const UiNodeState& state) {
  if (!Graphic::Raycast(p, state)) return false;
  RectF hole;
  return !(ActiveHole(gameObject(), hole) && hole.Contains(p));
}

Vec2 Image::PreferredSize() { return sprite_ ? sprite_->pixelSize : Vec2{}; }

}  // namespace engine
