/*
 * Hands out pooled shape objects, placed and reset under a parent, and takes each back when it
 * signals its return.
 */
#include "core/tray/ShapeManager.h"

#include "core/tray/ShapeObject.h"

namespace zolt {

Korvi::ObjectPool<ShapeObject>& ShapeManager::Pool() {
  if (!_shapeObjectPool) _shapeObjectPool.emplace(_template, gameObject());
  return *_shapeObjectPool;
}

ShapeObject& ShapeManager::GetShapeObject(engine::Transform& parent) {
  ShapeObject& shape = Pool().Get();
  shape.transform().SetParent(&parent, false);
  shape.transform().SetLocalPosition({0, 0, 0});
  shape.Initialize();
  ShapeObject* s = &shape;
  // First() ends the subscription after one return, so a reused object is not retrieved again for
  // an earlier hand-out.
  returns_.Add(shape.ReturnToManager().First().Subscribe([this, s](engine::Unit) { RetrieveShapeObject(*s); }));
  return shape;
}

void ShapeManager::RetrieveShapeObject(ShapeObject& shapeObject) { Pool().Retrieve(shapeObject); }

}  // namespace zolt
