#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::Counts(int n, int& cols, int& rows) {
  int count = std::max(1, constraintCount);
  Vec2 size = rectTransform().size();
  if (constraint == Constraint::FixedColumnCount) {
    cols = count;
    rows = CeilDiv(n, cols);
  } else if (constraint == Constraint::FixedRowCount) {
    rows = count;
    cols = CeilDiv(n, rows);
  } else if (startAxis == Axis::Horizontal) {
    float fit = (size.x - padding.horizontal() + spacing.x + 0.001f) / (cellSize.x + spacing.x);
    cols = std::max(1, static_cast<int>(std::floor(fit)));
    rows = CeilDiv(n, cols);
  } else {
    float fit = (size.y - padding.vertical() + spacing.y + 0.001f) / (cellSize.y + spacing.y);
    rows = std::max(1, static_cast<int>(std::floor(fit)));
    cols = CeilDiv(n, rows);
  }
}

void GridLayoutGroup::Arrange() {
  auto kids = LayoutChildren();
  int n = static_cast<int>(kids.size());
  if (n == 0) return;
  int cols = 1, rows = 1;
  Counts(n, cols, rows);
  // Cells actually used along each axis (a short last row does not shift the grid).
  int usedCols = startAxis == Axis::Horizontal ? std::min(cols, n) : CeilDiv(n, std::max(1, rows));
  int usedRows = startAxis == Axis::Horizontal ? CeilDiv(n, std::max(1, cols)) : std::min(rows, n);
  float needX = static_cast<float>(usedCols) * cellSize.x + static_cast<float>(usedCols - 1) * spacing.x;
  float needY = static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y;
  float x0 = StartOffset(0, needX), y0 = StartOffset(1, needY);
  for (int i = 0; i < n; ++i) {
    int cx, cy;
    if (startAxis == Axis::Horizontal) {
      cx = i % std::max(1, cols);
      cy = i / std::max(1, cols);
    } else {
      cx = i / std::max(1, rows);
      cy = i % std::max(1, rows);
    }
    SetChildAlongAxis(*kids[static_cast<size_t>(i)], 0, x0 + (cellSize.x + spacing.x) * static_cast<float>(cx),
                      cellSize.x);
    SetChildAlongAxis(*kids[static_cast<size_t>(i)], 1, y0 + (cellSize.y + spacing.y) * static_cast<float>(cy),
                      cellSize.y);
  }
}

Vec2 GridLayoutGroup::PreferredSize() {
  int n = static_cast<int>(LayoutChildren().size());
  int cols = 1, rows = 1;
  if (constraint == Constraint::Flexible) {
    // A square-ish grid when free; the other axis follows the current rectangle.
    Counts(n, cols, rows);
    int side = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n)))));
    if (startAxis == Axis::Horizontal) cols = side;
    else rows = side;
  } else {
    Counts(n, cols, rows);
  }
  cols = std::max(cols, 0);
  rows = std::max(rows, 0);
  float w = padding.horizontal() + static_cast<float>(cols) * cellSize.x + static_cast<float>(std::max(0, cols - 1)) * spacing.x;
  float h = padding.vertical() + static_cast<float>(rows) * cellSize.y + static_cast<float>(std::max(0, rows - 1)) * spacing.y;
  return {w, h};
}

void GridLayoutGroup::AppendInputs(std::vector<double>& out) {
  out.insert(out.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<double>(static_cast<int>(startAxis)),
                         static_cast<double>(static_cast<int>(constraint)), static_cast<double>(constraintCount)});
  for (auto* c : LayoutChildren()) {
    out.push_back(static_cast<double>(reinterpret_cast<std::uintptr_t>(c)));
    Vec2 pv = c->pivot();
    out.insert(out.end(), {pv.x, pv.y});
  }
}

}  // namespace engine
