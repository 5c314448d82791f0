#pragma once
#include <vector>

#include "core/shapes/ShapeFactory.h"

namespace zolt {

class Shape;
class ShapeSet;
class ShapeFactoryLine;

// The common base of the game's dealing rules. It keeps the condition retry from
// dealing an unplayable set when a playable one exists: when the draws keep being
// refused up to the retry cap, the last draw is replaced by shapes that fit the
// board (the rule's own shapes first, then the whole catalogue), chosen so that the
// set passes the conditions where it can. Conditions are asked twice per draw (here
// and by the base), so they must answer from the set and the board alone.
class DealingRule : public ShapeFactory {
 public:
  // The shapes this rule can deal, in the order the fallback prefers them.
  virtual void CollectCandidates(std::vector<const Shape*>& out) const { (void)out; }

 protected:
  // One draw of the rule, before the conditions.
  virtual std::vector<const Shape*> Deal(int count) = 0;

  std::vector<const Shape*> PullShapesImpl(int count) final;

  // The round of the current deal as the tray counts it.
  int CurrentRound() const;
  // Read from the game's registry at each deal.
  int CurrentScore() const;
  int DefaultScore() const;
  int BlockOnBoardCount() const;

  static void AddCandidates(const ShapeSet* set, std::vector<const Shape*>& out);
  static void AddCandidates(const ShapeFactoryLine* line, std::vector<const Shape*>& out);

 private:
  bool PassesConditions(const std::vector<const Shape*>& shapes) const;
  std::vector<const Shape*> FittingSet(const std::vector<const Shape*>& last) const;

  int refusedInRow_ = 0;
};

}  // namespace zolt
