/*
 * Plays a skeleton's animation tracks and turns the current pose into one sprite command per part.
 * Update only advances the tracks; Populate then asks the same state for each part's pose and
 * places the part around the centre of the base command. A part's place thus combines its own
 * offset, its pose, `scale`, and the object's scale and rotation.
 */
#include "engine/ui/SkeletonGraphic.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

SkeletonGraphic::SkeletonGraphic(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  // Null data becomes an empty skeleton, so Populate and skeleton() can dereference data_
  // unchecked.
  if (!data_) data_ = std::make_shared<SkeletonData>();
  state_.SetData(data_);
  SetRaycastTarget(false);
}

void SkeletonGraphic::Start() {
  // An animation put on track 0 before Start wins over the starting one.
  if (!startingAnimation.empty() && !state_.GetCurrent(0)) SetAnimation(0, startingAnimation, true);
}

void SkeletonGraphic::Update() {
  state_.Update((unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * timeScale);
}

void SkeletonGraphic::Populate(DrawList& list, const UiNodeState& state) {
  DrawCommand base = BaseCommand(state);
  const Color tint = DrawColor(state);
  if (tint.a <= 0) return;
  const Vec3 sc = transform().lossyScale();
  const float rad = base.rotationDeg * std::numbers::pi_v<float> / 180.0f;
  const float cs = std::cos(rad), sn = std::sin(rad);
  // Parts in their own draw order; equal orders keep the skeleton's listing.
  std::vector<const SkeletonPart*> parts;
  for (const auto& p : data_->parts) parts.push_back(&p);
  std::stable_sort(parts.begin(), parts.end(), [](auto* a, auto* b) { return a->order < b->order; });
  for (const SkeletonPart* part : parts) {
    const SkeletonPose pose = state_.PoseOf(part->name);
    Vec2 local = (part->offset + pose.offset) * scale;
    local = {local.x * sc.x, local.y * sc.y};
    DrawCommand c = base;
    c.kind = DrawKind::Sprite;
    // Rotates the scaled offset about the centre: at 90 degrees, (10, 0) becomes (0, 10).
    c.center = {base.center.x + local.x * cs - local.y * sn, base.center.y + local.x * sn + local.y * cs};
    // A negative scale moves parts to the opposite side, but sizes stay positive.
    c.size = {std::fabs(part->size.x * pose.scale.x * scale * sc.x), std::fabs(part->size.y * pose.scale.y * scale * sc.y)};
    c.rotationDeg = base.rotationDeg + pose.rotationDeg;
    c.color = {part->color.r * tint.r, part->color.g * tint.g, part->color.b * tint.b, part->color.a * tint.a};
    c.sprite = part->sprite ? part->sprite : ProceduralSprites::SoftCircle();
    list.Add(std::move(c));
  }
}

}  // namespace engine
