#pragma once
#include <deque>
#include <memory>
#include <span>
#include <vector>

#include "core/shapes/ShapeFactoryLine.h"
#include "core/shapes/factories/DealingRule.h"
#include "engine/reactive/Subject.h"

namespace zolt {

// Three copies of one shape per deal, taken from a queue of upcoming shapes that
// is topped up from a line. The queue lives with the rule for the whole run.
class TripleShapeFactory : public DealingRule {
 public:
  std::shared_ptr<ShapeFactoryLine> _shapeLine;

  // The ids of the queued shapes, head first.
  std::vector<int> GetQueue() const;
  // Replaces the queue by the catalogue shapes of the ids (unknown ids are skipped).
  void OverrideQueue(std::span<const int> shapeIds);
  void Clear() { _shapeQueue.clear(); }
  engine::Observable<std::vector<const Shape*>> OnShapeQueueUpdated() const {
    return _onShapeQueueUpdated.AsObservable();
  }

  void CollectCandidates(std::vector<const Shape*>& out) const override { AddCandidates(_shapeLine.get(), out); }

 protected:
  std::vector<const Shape*> Deal(int count) override;

 private:
  void Publish();
  std::deque<const Shape*> _shapeQueue;
  engine::Subject<std::vector<const Shape*>> _onShapeQueueUpdated;
};

}  // namespace zolt
