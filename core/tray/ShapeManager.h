#pragma once
#include <optional>

#include "core/tray/ShapeObject.h"
#include "engine/reactive/CompositeSubscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/pool/ObjectPool.h"

namespace zolt {


// The pool of shape objects: each goes back on its first return after it is handed out.
class ShapeManager : public engine::Component {
 public:
  explicit ShapeManager(engine::Prefab shapeTemplate) : _template(std::move(shapeTemplate)) {}

  ShapeObject& GetShapeObject(engine::Transform& parent);
  void RetrieveShapeObject(ShapeObject& shapeObject);
  size_t IdleCount() { return Pool().IdleCount(); }

 private:
  Korvi::ObjectPool<ShapeObject>& Pool();

  engine::Prefab _template;
  std::optional<Korvi::ObjectPool<ShapeObject>> _shapeObjectPool;
  engine::CompositeSubscription returns_;
};

}  // namespace zolt
