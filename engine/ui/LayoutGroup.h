#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/UiTypes.h"

namespace engine {

class RectTransform;

// Places the active children of its object (those without LayoutElement
// ignoreLayout) inside its rectangle. Children are anchored to the upper-left
// corner of the group as they are placed. Layouts run before every draw for groups
// whose inputs changed, and at once through LayoutRebuilder.
class LayoutGroup : public Component {
 public:
  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  virtual void Arrange() = 0;
  virtual Vec2 PreferredSize() = 0;
  virtual Vec2 MinSize() { return PreferredSize(); }

  // Arranges when anything the layout reads has changed since the last time.
  void ArrangeIfChanged();

  RectTransform& rectTransform();
  std::vector<RectTransform*> LayoutChildren();

 protected:
  // What the layout reads (sizes, settings, children): equal inputs, equal result.
  virtual void AppendInputs(std::vector<double>& out) = 0;
  float StartOffset(int axis, float requiredWithoutPadding);
  float AlignmentOnAxis(int axis) const;
  // Places a child along one axis from the group's top-left corner; a negative
  // size keeps the child's current size.
  static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1);

 private:
  std::vector<double> lastInputs_;
};

}  // namespace engine
