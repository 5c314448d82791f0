#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Lines children up along one axis with spacing. With childControl the group sets
// the children's sizes from their min/preferred/flexible sizes; with
// childForceExpand every child takes a share of the spare room (its size too when
// controlled, else only its slot). Without control a child keeps its size and sits
// in its slot by childAlignment.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;
  bool childControlWidth = false;
  bool childControlHeight = false;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  void Arrange() override;
  Vec2 PreferredSize() override;
  Vec2 MinSize() override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
  void AppendInputs(std::vector<double>& out) override;

 private:
  struct Sizes {
    float min, preferred, flexible;
  };
  Sizes ChildSizes(RectTransform& child, int axis);
  bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
  bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }
  float Total(int axis, bool preferred);
  void ArrangeAxis(int axis);
  bool vertical_;
};

}  // namespace engine
