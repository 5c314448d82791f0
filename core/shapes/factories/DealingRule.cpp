#include "core/shapes/factories/DealingRule.h"

#include <algorithm>

#include "core/environment/GameEnvironment.h"
#include "core/placing/ShapePlaceChecker.h"
#include "core/shapes/IRoundGetter.h"
#include "core/shapes/ShapeCatalog.h"
#include "core/shapes/ShapeFactoryLine.h"
#include "core/shapes/ShapeSet.h"
#include "core/board/BlockManager.h"
#include "core/board/BlockObject.h"
#include "core/scoring/IScoreGetter.h"
#include "core/shapes/factories/IBlockCountSource.h"
#include "engine/core/Log.h"

namespace zolt {

std::vector<const Shape*> DealingRule::PullShapesImpl(int count) {
  std::vector<const Shape*> shapes = Deal(count);
  if (conditions.empty() || !Environment()) return shapes;
  // The base repeats the pull while a condition refuses; count the refusals here so
  // that the last try before its cap deals something playable instead.
  if (PassesConditions(shapes)) {
    refusedInRow_ = 0;
    return shapes;
  }
  if (++refusedInRow_ < kMaxPullAttempts) return shapes;
  refusedInRow_ = 0;
  return FittingSet(shapes);
}

bool DealingRule::PassesConditions(const std::vector<const Shape*>& shapes) const {
  for (const auto& c : conditions)
    if (c && !c->Check(shapes, *Environment())) return false;
  return true;
}

std::vector<const Shape*> DealingRule::FittingSet(const std::vector<const Shape*>& last) const {
  GameEnvironment& env = *Environment();
  if (last.empty() || !env.Has<ShapePlaceChecker>()) return last;
  const ShapePlaceChecker& checker = env.Get<ShapePlaceChecker>();

  std::vector<const Shape*> pool;
  CollectCandidates(pool);
  for (const Shape* s : ShapeCatalog::All()) pool.push_back(s);
  std::vector<const Shape*> fitting;
  for (const Shape* s : pool)
    if (s && std::find(fitting.begin(), fitting.end(), s) == fitting.end() && checker.CheckCanPlaceAnywhere(*s))
      fitting.push_back(s);
  if (fitting.empty()) return last;  // nothing fits: the base deals the last draw and says so

  // Slot by slot: the drawn shape when it fits, else the first fitting candidate
  // that keeps the set so far acceptable.
  std::vector<const Shape*> set;
  for (const Shape* drawn : last) {
    std::vector<const Shape*> options;
    if (drawn && checker.CheckCanPlaceAnywhere(*drawn)) options.push_back(drawn);
    options.insert(options.end(), fitting.begin(), fitting.end());
    const Shape* chosen = options.front();
    for (const Shape* o : options) {
      set.push_back(o);
      const bool ok = PassesConditions(set);
      set.pop_back();
      if (ok) {
        chosen = o;
        break;
      }
    }
    set.push_back(chosen);
  }
  engine::Log::Warning("ShapeFactory :: No set passed the conditions in {0} tries. Dealing shapes that fit.",
                       kMaxPullAttempts);
  return set;
}

int DealingRule::CurrentRound() const {
  return Environment() ? Environment()->Get<IRoundGetter>().RoundOfSet().Value() : 0;
}

int DealingRule::BlockOnBoardCount() const {
  GameEnvironment& env = *Environment();
  if (env.Has<IBlockCountSource>()) return env.Get<IBlockCountSource>().BlockOnBoardCount();
  return env.Get<BlockManager>().BlockOnBoardCount();
}

// The score controller is registered under IScoreGetter too, so the rules find it
// by the interface alone.
int DealingRule::CurrentScore() const { return Environment()->Get<IScoreGetter>().CurrentScore().Value(); }

int DealingRule::DefaultScore() const { return Environment()->Get<IScoreGetter>().DefaultScore(); }

void DealingRule::AddCandidates(const ShapeSet* set, std::vector<const Shape*>& out) {
  if (!set) return;
  for (const WeightedShape& e : set->shapes)
    if (const Shape* s = ShapeCatalog::LoadById(e.shape)) out.push_back(s);
}

void DealingRule::AddCandidates(const ShapeFactoryLine* line, std::vector<const Shape*>& out) {
  if (!line) return;
  for (const WeightedShapeSet& e : line->shapeSets) AddCandidates(e.shapeSet.get(), out);
}

}  // namespace zolt
