/*
 * Turns a sprite, or a plain rectangle, into one world-space draw command per collection. Enabling
 * registers the component with the Renderer, and disabling or destroying it takes its pointer out
 * again. Draw reads the current fields each time, so setters only store values and show at the
 * next collection.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

SpriteRenderer::~SpriteRenderer() {
  if (registered_)
    if (auto* r = Renderer::Existing()) r->RemoveSource(this);
}

void SpriteRenderer::SetSortingLayerName(const std::string& name) {
  layerName_ = name;
  layer_ = SortingLayers::Value(name);
}

Vec2 SpriteRenderer::size() const {
  // One non-zero component makes the size explicit, so (2, 0) gives a flat quad. With (0, 0), a
  // 200 x 100 pixel sprite at 100 pixels per unit measures 2 x 1.
  if (size_.x != 0 || size_.y != 0) return size_;
  if (sprite_ && sprite_->pixelsPerUnit > 0) return sprite_->pixelSize / sprite_->pixelsPerUnit;
  return {1, 1};
}

Material& SpriteRenderer::material() {
  if (!ownMaterial_) {
    // Copying before handing out a mutable reference keeps edits away from other users of the
    // shared material; later calls return the same copy.
    material_ = material_ ? material_->Instance() : std::make_shared<Material>();
    ownMaterial_ = true;
  }
  return *material_;
}

RectF SpriteRenderer::bounds() const {
  Vec3 p = transform().position();
  Vec3 sc = transform().lossyScale();
  Vec2 s = size();
  float w = std::fabs(s.x * sc.x), h = std::fabs(s.y * sc.y);
  return {p.x - w / 2, p.y - h / 2, w, h};
}

void SpriteRenderer::Draw(DrawList& list) {
  if (!isActiveAndEnabled()) return;
  DrawCommand cmd;
  cmd.kind = sprite_ ? DrawKind::Sprite : DrawKind::Rect;
  cmd.space = DrawSpace::World;
  cmd.layer = layer_;
  cmd.order = order_;
  Vec3 p = transform().position();
  Vec3 sc = transform().lossyScale();
  Vec2 s = size();
  cmd.center = p.xy();
  cmd.size = {s.x * sc.x, s.y * sc.y};
  // A negative scale mirrors instead of giving a negative size.
  bool fx = flipX, fy = flipY;
  // A mirror from the scale cancels one from the flag: width -2 with flipX set becomes width 2,
  // not flipped.
  if (cmd.size.x < 0) {
    cmd.size.x = -cmd.size.x;
    fx = !fx;
  }
  if (cmd.size.y < 0) {
    cmd.size.y = -cmd.size.y;
    fy = !fy;
  }
  cmd.flipX = fx;
  cmd.flipY = fy;
  cmd.rotationDeg = transform().rotationZ();
  cmd.color = color_;
  cmd.sprite = sprite_;
  // Runs after the other fields are filled, so whatever the material writes to the command wins.
  if (material_) material_->ApplyTo(cmd);
  list.Add(std::move(cmd));
}

void SpriteRenderer::OnEnable() {
  if (auto* r = Renderer::Current()) {
    r->AddSource(this);
    registered_ = true;
  }
}

void SpriteRenderer::OnDisable() {
  if (auto* r = Renderer::Existing()) r->RemoveSource(this);
  registered_ = false;
}

}  // namespace engine
