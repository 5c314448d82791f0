/*
 * Adds root objects to a scene and finds them by name; the search covers roots only and skips
 * destroyed ones.
 */
#include "engine/scene/Scene.h"

namespace engine {

Scene::~Scene() = default;

GameObject& Scene::CreateObject(std::string name) {
  roots_.push_back(std::make_unique<GameObject>(std::move(name), this));
  return *roots_.back();
}

GameObject* Scene::Find(const std::string& name) const {
  for (auto& r : roots_)
    if (r->name() == name && !r->IsDestroyed()) return r.get();
  return nullptr;
}

}  // namespace engine
