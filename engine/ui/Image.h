#pragma once
#include <memory>

#include "engine/render/Material.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite or a flat colour filling its rectangle, optionally only partly (bars,
// timers). With an UnmaskHole on the same object it draws around the hole.
class Image : public Graphic {
 public:
  // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
  // Radial360: 0 bottom, 1 right, 2 top, 3 left.
  enum Origin { Left = 0, Right = 1, Bottom = 0, Top = 1 };
  enum RadialOrigin { RadialBottom = 0, RadialRight = 1, RadialTop = 2, RadialLeft = 3 };

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }

  FillMethod fillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod m) { fillMethod_ = m; }
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float a) { fillAmount_ = Clamp01(a); }
  int fillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int o) { fillOrigin_ = o; }
  bool fillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool cw) { fillClockwise_ = cw; }
  bool preserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool on) { preserveAspect_ = on; }

  // The shared material (null: the default look); images share one until one asks
  // for its own copy with material().
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> m) {
    material_ = std::move(m);
    ownMaterial_ = false;
  }
  Material& material();
  // How much the image is blurred: its material's "_Size" (0 without a material).
  float blur() const { return material_ ? material_->GetFloat("_Size") : 0.f; }

  void Populate(DrawList& list, const UiNodeState& state) override;
  bool Raycast(Vec2 canvasPoint, const UiNodeState& state) override;
  Vec2 PreferredSize() override;

 private:
  RectF DrawnLocalRect();
  std::shared_ptr<Sprite> sprite_;
  FillMethod fillMethod_ = FillMethod::None;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
  std::shared_ptr<Material> material_;
  bool ownMaterial_ = false;
};

}  // namespace engine
