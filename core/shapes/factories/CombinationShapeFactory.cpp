/*
 * Deals three shapes from one randomly chosen combination, then shuffles them so that each leaves
 * the slot of its set. The requested count is ignored.
 */
#include "core/shapes/factories/CombinationShapeFactory.h"

#include <utility>

#include "core/shapes/ShapeRandom.h"

namespace zolt {

std::vector<const Shape*> CombinationShapeFactory::Deal(int) {
  const int n = static_cast<int>(_shapeSetCombinations.size());
  // Needs at least one combination, with all three sets present.
  const ShapeSetCombination& c = _shapeSetCombinations[static_cast<size_t>(ShapeRandom::Range(0, n))];
  std::vector<const Shape*> shapes{c.shapeSet0->GetRandomShape(), c.shapeSet1->GetRandomShape(),
                                   c.shapeSet2->GetRandomShape()};
  // Each entry swaps with one strictly after it: a single cycle, no fixed point.
  const int size = static_cast<int>(shapes.size());
  // For A, B, C the draws 1 and 2 give B, A, C and then B, C, A.
  for (int i = 0; i < size - 1; ++i)
    std::swap(shapes[static_cast<size_t>(i)], shapes[static_cast<size_t>(ShapeRandom::Range(i + 1, size))]);
  return shapes;
}

void CombinationShapeFactory::CollectCandidates(std::vector<const Shape*>& out) const {
  for (const ShapeSetCombination& c : _shapeSetCombinations) {
    AddCandidates(c.shapeSet0.get(), out);
    AddCandidates(c.shapeSet1.get(), out);
    AddCandidates(c.shapeSet2.get(), out);
  }
}

}  // namespace zolt
