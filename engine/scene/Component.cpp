/*
 * Handles the end of a component's life and its enabled flag. The destructor cancels the lifetime
 * token before running the destroy callbacks, so these already see it cancelled.
 */
#include "engine/scene/Component.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

Component::~Component() {
  lifetime_.Cancel();
  RunDestroyCallbacks();
}

int Component::AddDestroyCallback(std::function<void()> fn) {
  int id = nextCallbackId_++;
  destroyCallbacks_.emplace_back(id, std::move(fn));
  return id;
}

void Component::RemoveDestroyCallback(int id) {
  std::erase_if(destroyCallbacks_, [id](const auto& entry) { return entry.first == id; });
}

void Component::RunDestroyCallbacks() {
  // Moving the list out first lets a callback add or remove entries without disturbing the loop,
  // and a second run does not repeat these callbacks.
  auto callbacks = std::move(destroyCallbacks_);
  destroyCallbacks_.clear();
  for (auto& [id, fn] : callbacks)
    if (fn) fn();
}

Transform& Component::transform() const { return go_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && !destroyed_ && go_ && go_->activeInHierarchy(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  Engine* engine = Engine::Current();
  // On an inactive object only the flag changes, and no activation call is made.
  if (!engine || !go_ || !go_->activeInHierarchy()) return;
  if (enabled) engine->Activate(*this);
  else engine->Deactivate(*this);
}

}  // namespace engine
