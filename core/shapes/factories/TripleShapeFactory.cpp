/*
 * Deals the head of a queue three times over and draws one replacement at the back, then sends
 * subscribers a copy of the queue.
 */
#include "core/shapes/factories/TripleShapeFactory.h"

#include "core/shapes/Shape.h"
#include "core/shapes/ShapeCatalog.h"

namespace zolt {

std::vector<const Shape*> TripleShapeFactory::Deal(int) {
  // Only an empty queue is filled, and a deal keeps the length: an override with two known ids
  // leaves it at two.
  if (_shapeQueue.empty())
    for (int i = 0; i < 3; ++i) _shapeQueue.push_back(_shapeLine->GetRandomShape());
  const Shape* shape = _shapeQueue.front();
  _shapeQueue.pop_front();
  _shapeQueue.push_back(_shapeLine->GetRandomShape());
  Publish();
  return {shape, shape, shape};
}

std::vector<int> TripleShapeFactory::GetQueue() const {
  std::vector<int> ids;
  for (const Shape* s : _shapeQueue) ids.push_back(s ? s->Id() : -1);
  return ids;
}

void TripleShapeFactory::OverrideQueue(std::span<const int> shapeIds) {
  _shapeQueue.clear();
  for (int id : shapeIds)
    if (const Shape* s = ShapeCatalog::LoadById(id)) _shapeQueue.push_back(s);
  Publish();
}

void TripleShapeFactory::Publish() {
  _onShapeQueueUpdated.OnNext(std::vector<const Shape*>(_shapeQueue.begin(), _shapeQueue.end()));
}

}  // namespace zolt
