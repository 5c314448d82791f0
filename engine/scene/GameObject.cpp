/*
 * Keeps the tree of scene objects and passes activity changes on to the engine. An object lives in
 * one owning list, its parent's children or its scene's roots, and reparenting or reordering moves
 * it between or within those lists. Toggling and reparenting share RefreshActivity, which walks
 * the whole subtree.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (!g->active_) return false;
  return !destroyed_;
}

void GameObject::SetActive(bool active) {
  if (active_ == active) return;
  active_ = active;
  RefreshActivity();
}

void GameObject::RefreshActivity() {
  // The previous state is not recorded, so Deactivate also reaches components that were already
  // off, as after SetActive(true) under an inactive parent.
  bool on = activeInHierarchy();
  Engine* engine = Engine::Current();
  // Index loop: callbacks may add components or children.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (on && engine) engine->Activate(*c);
    else if (!on && engine) engine->Deactivate(*c);
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActivity();
}

GameObject& GameObject::AddChild(std::string name) {
  children_.push_back(std::make_unique<GameObject>(std::move(name), scene_));
  GameObject& child = *children_.back();
  child.parent_ = this;
  return child;
}

void GameObject::Attach(std::unique_ptr<Component> c) {
  c->go_ = this;
  Component* raw = c.get();
  // go_ is set and the list holds the component before Activate, so code run from there can
  // already find its object and its siblings.
  components_.push_back(std::move(c));
  if (activeInHierarchy())
    if (Engine* engine = Engine::Current()) engine->Activate(*raw);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() {
  if (parent_) return parent_->children_;
  if (!scene_) throw std::logic_error("object without scene");
  return scene_->roots_;
}

void GameObject::Reparent(GameObject* newParent) {
  if (newParent == parent_) return;
  for (GameObject* g = newParent; g; g = g->parent_)
    if (g == this) throw std::logic_error("cannot parent an object under itself");
  bool wasOn = activeInHierarchy();
  // SiblingList follows parent_, so the old list is taken before parent_ changes and the new one
  // after. self owns the object in between; without it the erase would delete this object.
  auto& from = SiblingList();
  auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  parent_ = newParent;
  if (newParent) scene_ = newParent->scene_;
  SiblingList().push_back(std::move(self));
  if (wasOn != activeInHierarchy()) RefreshActivity();
}

int GameObject::SiblingIndex() const {
  auto& list = const_cast<GameObject*>(this)->SiblingList();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = SiblingList();
  int cur = SiblingIndex();
  if (cur < 0) return;
  // The index is the final place: moving A to 2 in [A, B, C, D] erases to [B, C, D] and inserts to
  // [B, C, A, D]. The return above ensures a non-empty list, so the upper bound is at least 0.
  index = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (index == cur) return;
  auto self = std::move(list[static_cast<size_t>(cur)]);
  list.erase(list.begin() + cur);
  list.insert(list.begin() + index, std::move(self));
}

GameObject* GameObject::FindChild(const std::string& name) const {
  for (auto& c : children_)
    if (c->name_ == name && !c->destroyed_) return c.get();
  return nullptr;
}

}  // namespace engine
