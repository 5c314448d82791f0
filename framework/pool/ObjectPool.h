#pragma once
#include <cassert>
#include <deque>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ComponentRef.h"

namespace Korvi {

// A pool of scene components of type T, made as copies of a template object under
// a pool parent. Idle copies wait there, deactivated, in arrival order. A copy that
// is destroyed while it waits (its scene unloaded, someone destroyed it) is dropped
// instead of being handed out again.
template <typename T>
class ObjectPool {
 public:
  // The template is built as a new object whose T the pool hands out; the pool
  // parent must outlive the pool (the pool lives with its owner).
  ObjectPool(engine::Prefab templateObject, engine::GameObject& poolParent)
      : _template(std::move(templateObject)), _poolParent(&poolParent) {}

  T& Get() {
    DropDestroyed();
    if (_queue.empty()) {
      engine::GameObject& copy = engine::Engine::Current()->Instantiate(_template, &_poolParent->transform());
      T* component = copy.GetComponent<T>();
      if (!component) throw std::logic_error("ObjectPool: template " + _template.name() + " has no pooled component");
      copy.SetActive(false);
      _queue.emplace_back(component);
    }
    T* obj = _queue.front().get();
    _queue.pop_front();
    obj->gameObject().SetActive(true);
    return *obj;
  }

  void Retrieve(T& obj) {
#ifndef NDEBUG
    for (auto& idle : _queue) assert(idle.get() != &obj && "retrieved twice");
#endif
    obj.gameObject().transform().SetParent(&_poolParent->transform());
    obj.gameObject().SetActive(false);
    _queue.emplace_back(&obj);
  }

  size_t IdleCount() {
    DropDestroyed();
    return _queue.size();
  }

 private:
  void DropDestroyed() {
    std::erase_if(_queue, [](const engine::ComponentRef<T>& r) { return !r || r->gameObject().IsPendingDestroy(); });
  }

  std::deque<engine::ComponentRef<T>> _queue;
  engine::Prefab _template;
  engine::GameObject* _poolParent;
};

}  // namespace Korvi
