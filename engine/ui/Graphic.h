#pragma once
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"
#include "engine/ui/Canvas.h"

namespace engine {

class RectTransform;

// Something a canvas draws in its object's rectangle. The drawn colour is the
// graphic's colour times the tint its button or toggle applies, times the alpha of
// the canvas groups above.
class Graphic : public Component {
 public:
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  // Whether the graphic catches touches.
  bool raycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool on) { raycastTarget_ = on; }

  // A multiplier set by the selectable that uses this graphic (pressed, disabled).
  Color tint() const { return tint_; }
  void SetTint(Color c) { tint_ = c; }

  RectTransform& rectTransform();

  virtual void Populate(DrawList& list, const UiNodeState& state) = 0;
  // Whether a touch at the canvas point lands on this graphic.
  virtual bool Raycast(Vec2 canvasPoint, const UiNodeState& state);
  // The size the content wants (layouts and size fitters read it).
  virtual Vec2 PreferredSize() { return {}; }

 protected:
  void Awake() override;
  // A command covering the rectangle (or `local`, a rectangle in local space), with
  // colour, rotation, clip and sort order filled in.
  DrawCommand BaseCommand(const UiNodeState& state);
  DrawCommand BaseCommand(const UiNodeState& state, const RectF& local);
  Color DrawColor(const UiNodeState& state) const;

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
};

}  // namespace engine
