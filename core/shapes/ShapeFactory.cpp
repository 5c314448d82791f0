/*
 * Redraws a set until every condition accepts it or the attempts run out; the drawing itself is
 * left to the derived rule.
 */
#include "core/shapes/ShapeFactory.h"

#include "core/environment/GameEnvironment.h"
#include "core/shapes/IRoundGetter.h"
#include "engine/core/Log.h"

namespace zolt {

void ShapeFactory::Initialize(GameEnvironment& env) {
  environment_ = &env;
  // Called after environment_ is set, so a derived rule can use it here.
  OnInitialized();
}

std::vector<const Shape*> ShapeFactory::PullShapes(int count) {
  std::vector<const Shape*> shapes;
  for (int attempt = 1;; ++attempt) {
    // Without an environment the round is 0 and no condition is asked, so the first draw is dealt.
    _roundLoaded = environment_ ? environment_->Get<IRoundGetter>().RoundOfSet().Value() : 0;
    shapes = PullShapesImpl(count);
    bool accepted = true;
    for (auto& c : conditions)
      if (c && environment_ && !c->Check(shapes, *environment_)) {
        accepted = false;
        break;
      }
    if (accepted) return shapes;
    if (attempt >= kMaxPullAttempts) {
      engine::Log::Warning("ShapeFactory :: No set passed the conditions in {0} tries. Dealing the last one.",
                           kMaxPullAttempts);
      return shapes;
    }
  }
}

}  // namespace zolt
