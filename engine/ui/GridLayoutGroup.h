#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine {

// Cells of one size in rows and columns from the upper-left corner, filled along
// startAxis. The number of columns (or rows) is fixed by the constraint or, when
// flexible, as many as fit the width (or height).
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 cellSize{100, 100};
  Vec2 spacing{};
  Axis startAxis = Axis::Horizontal;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  void Arrange() override;
  Vec2 PreferredSize() override;

 protected:
  void AppendInputs(std::vector<double>& out) override;

 private:
  // Columns and rows for n cells in the current rectangle.
  void Counts(int n, int& cols, int& rows);
};

}  // namespace engine
