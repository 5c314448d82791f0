/*
 * Holds a scene's root objects, which own everything below them, so destroying the scene destroys
 * the whole tree.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  GameObject& CreateObject(std::string name);
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  GameObject* Find(const std::string& name) const;
  bool isLoaded() const { return loaded_; }

  template <typename T>
  T* FindComponent() const {
    // Passing true includes inactive objects. Each root is searched depth-first before the next
    // one.
    for (auto& r : roots_)
      if (auto* t = r->GetComponentInChildren<T>(true)) return t;
    return nullptr;
  }

 private:
  friend class GameObject;
  friend class Engine;
  friend class SceneManager;
  std::string name_;
  // GameObject also edits this list when an object moves to or from the root level or is reordered
  // there.
  std::vector<std::unique_ptr<GameObject>> roots_;
  bool loaded_ = true;
};

}  // namespace engine
