#include "engine/ui/Graphic.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"

namespace engine {

RectTransform& Graphic::rectTransform() { return RectTransform::Ensure(gameObject()); }

void Graphic::Awake() { RectTransform::Ensure(gameObject()); }

Color Graphic::DrawColor(const UiNodeState& state) const {
  Color c = Multiply(color_, tint_);
  c.a *= state.alpha;
  return c;
}

DrawCommand Graphic::BaseCommand(const UiNodeState& state) { return BaseCommand(state, rectTransform().rect()); }

DrawCommand Graphic::BaseCommand(const UiNodeState& state, const RectF& local) {
  RectTransform& rt = rectTransform();
  DrawCommand cmd;
  cmd.space = DrawSpace::Canvas;
  cmd.layer = state.sortOrder;
  cmd.center = rt.LocalToWorld({local.x + local.w * 0.5f, local.y + local.h * 0.5f});
  Vec3 s = transform().lossyScale();
  cmd.size = {local.w * std::fabs(s.x), local.h * std::fabs(s.y)};
  cmd.rotationDeg = transform().rotationZ();
  cmd.color = DrawColor(state);
  cmd.hasClip = state.hasClip;
  cmd.clip = state.clip;
  return cmd;
}

bool Graphic::Raycast(Vec2 p, const UiNodeState& state) {
  if (state.hasClip && !state.clip.Contains(p)) return false;
  return rectTransform().ContainsWorldPoint(p);
}

}  // namespace engine
