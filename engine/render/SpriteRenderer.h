#pragma once
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace engine {

// Draws a sprite in world space at its object's position, rotation and scale, while
// the component is active and enabled. Without a sprite it draws a flat rectangle.
class SpriteRenderer : public Component, public DrawSource {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(std::shared_ptr<const Sprite> sprite) : sprite_(std::move(sprite)) {}
  ~SpriteRenderer() override;

  const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<const Sprite> s) { sprite_ = std::move(s); }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }

  const std::string& sortingLayerName() const { return layerName_; }
  void SetSortingLayerName(const std::string& name);
  int sortingLayerValue() const { return layer_; }
  int sortingOrder() const { return order_; }
  void SetSortingOrder(int order) { order_ = order; }

  bool flipX = false;
  bool flipY = false;

  // World size of the quad before the object's scale; (0, 0): the sprite's natural
  // size (pixels / pixels per unit), or one unit without a sprite.
  Vec2 size() const;
  void SetSize(Vec2 s) { size_ = s; }

  // The shared material (may be null: the default look).
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  // The renderer then draws with it as given: a later material() copies it again.
  void SetSharedMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    ownMaterial_ = false;
  }
  // This renderer's own material: made on first use as a copy of the shared one.
  Material& material();

  // World-space bounds of the drawn quad (axis-aligned, before rotation).
  RectF bounds() const;

  void Draw(DrawList& list) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::shared_ptr<const Sprite> sprite_;
  Color color_ = Color::White();
  std::string layerName_ = "Default";
  int layer_ = 0;
  int order_ = 0;
  Vec2 size_{0, 0};
  std::shared_ptr<Material> material_;
  bool ownMaterial_ = false;
  bool registered_ = false;
};

}  // namespace engine
