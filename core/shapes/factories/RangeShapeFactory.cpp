/*
 * Deals from the booster set while the board holds kBoosterBlocks blocks or fewer, and otherwise
 * from the line GetLine picks for the current round.
 */
#include "core/shapes/factories/RangeShapeFactory.h"

namespace zolt {

ShapeFactoryLine* RangeShapeFactory::GetLine(int round) const {
  for (const LineRange& r : lineRanges)
    if (r.from <= round && round <= r.to) return r.line.get();
  const int n = static_cast<int>(lineRanges.size());
  // With five ranges, rounds 9, 10 and 11 past them all give index 4, 3 and 2; fewer than three
  // ranges could make the index negative.
  int index = n - (round % 3) - 1;
  // Negative rounds would reach past the end; they cycle the same way.
  if (index >= n) index -= 3;
  return lineRanges[static_cast<size_t>(index)].line.get();
}

std::vector<const Shape*> RangeShapeFactory::Deal(int count) {
  _shapeResult.clear();
  if (BlockOnBoardCount() <= kBoosterBlocks) {
    for (int i = 0; i < count; ++i) _shapeResult.push_back(_boosterSet->GetRandomShape());
  } else {
    ShapeFactoryLine* line = GetLine(CurrentRound());
    for (int i = 0; i < count; ++i) _shapeResult.push_back(line->GetRandomShape());
  }
  return _shapeResult;
}

void RangeShapeFactory::CollectCandidates(std::vector<const Shape*>& out) const {
  AddCandidates(_boosterSet.get(), out);
  for (const LineRange& r : lineRanges) AddCandidates(r.line.get(), out);
}

}  // namespace zolt
