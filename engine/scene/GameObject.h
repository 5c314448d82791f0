/*
 * Defines a named node that owns its components and children through unique_ptr and points back to
 * its parent and scene without owning them. Typed lookups rest on dynamic_cast, so asking for a
 * base class finds derived components, and destroyed ones are skipped. A new component is built
 * first and then handed to Attach, which links it and activates it if the object is on. Prefab
 * wraps a function that fills in an object.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

// Only declared here, because Scene.h includes this header.
class Scene;

class GameObject {
 public:
  GameObject(std::string name, Scene* scene);
  ~GameObject();
  // Children, components and the transform refer to this object by address, so it must stay where
  // it is; deleting the copies also leaves it without moves.
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene* scene() const { return scene_; }
  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void SetActive(bool active);
  bool IsDestroyed() const { return destroyed_; }
  bool IsPendingDestroy() const { return pendingDestroy_; }

  // A new child object, active.
  GameObject& AddChild(std::string name);

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    // T's constructor runs before Attach sets go_, so it cannot look up other components yet. The
    // returned reference stays valid as the list grows, since the vector holds pointers.
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }

  template <typename T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
    return out;
  }
  // This object, then its ancestors.
  template <typename T>
  T* GetComponentInParent() const {
    for (const GameObject* g = this; g; g = g->parent_)
      if (auto* t = g->GetComponent<T>()) return t;
    return nullptr;
  }
  // This object, then its descendants depth-first in sibling order.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    // Tested again at each level, so an inactive child hides its whole subtree while its siblings
    // are still searched.
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  GameObject* FindChild(const std::string& name) const;

 private:
  // Transform offers the public calls that lead to Reparent, SiblingIndex and SetSiblingIndex.
  friend class Transform;
  friend class Engine;
  friend class Scene;
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
  }
  void Attach(std::unique_ptr<Component> c);
  void Reparent(GameObject* newParent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // Delivers Awake/OnEnable or OnDisable after an activity change above or here.
  void RefreshActivity();
  std::vector<std::unique_ptr<GameObject>>& SiblingList();

  std::string name_;
  Scene* scene_;
  GameObject* parent_ = nullptr;
  Transform transform_;
  bool active_ = true;
  bool destroyed_ = false;
  bool pendingDestroy_ = false;
  // Members are destroyed in reverse order: children first, then components, while name_ and
  // transform_ still exist.
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

// Defined here because it needs the full GameObject. go_ must be set, which Attach does.
template <typename T>
T* Component::GetComponent() const {
  return go_->GetComponent<T>();
}

// A template of an object: a name and a builder that adds its components and
// children. Instantiate makes a new object from it.
class Prefab {
 public:
  Prefab() = default;
  Prefab(std::string name, std::function<void(GameObject&)> build)
      : name_(std::move(name)), build_(std::move(build)) {}
  const std::string& name() const { return name_; }
  bool Valid() const { return static_cast<bool>(build_); }
  // Without a builder the object is left as it is.
  void Build(GameObject& go) const {
    if (build_) build_(go);
  }

 private:
  std::string name_;
  std::function<void(GameObject&)> build_;
};

}  // namespace engine
