#include "core/shapes/factories/FixShapeFactory.h"

#include "core/shapes/ShapeCatalog.h"

namespace zolt {

std::vector<const Shape*> FixShapeFactory::Deal(int count) {
  const int round = CurrentRound();
  for (const FixedSet& f : fixedSets) {
    if (f.round != round) continue;
    std::vector<const Shape*> shapes;
    for (int id : f.shapes) shapes.push_back(ShapeCatalog::LoadById(id));
    return shapes;
  }
  // The base has no way to hand over an environment alone, and a fallback that was
  // never initialised (a composite's sub-rules, a best score) cannot deal; so it is
  // initialised once with this rule's game.
  if (Environment() && fallback->Environment() != Environment()) fallback->Initialize(*Environment());
  return fallback->PullShapes(count);
}

void FixShapeFactory::CollectCandidates(std::vector<const Shape*>& out) const {
  for (const FixedSet& f : fixedSets)
    for (int id : f.shapes)
      if (const Shape* s = ShapeCatalog::LoadById(id)) out.push_back(s);
  if (auto* rule = dynamic_cast<const DealingRule*>(fallback.get())) rule->CollectCandidates(out);
}

}  // namespace zolt
