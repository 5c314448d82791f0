#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/async/Cancellation.h"

namespace engine {

class GameObject;
class Transform;
class Engine;

// Behaviour attached to a game object. The engine calls, in order: Awake once when
// the object is first active, OnEnable whenever it becomes active and enabled, Start
// once before its first Update, Update and LateUpdate every frame while active and
// enabled, OnDisable when that ends, and OnDestroy once when destroyed.
class Component {
 public:
  Component() = default;
  virtual ~Component();
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *go_; }
  Transform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;
  bool IsDestroyed() const { return destroyed_; }

  // Cancelled when this component is destroyed: tasks bound to it stop at their
  // next await (`co_await BindTo(LifetimeToken())`).
  CancellationToken LifetimeToken() const { return lifetime_.Token(); }

  template <typename T>
  T* GetComponent() const;

  // Runs once when this component is destroyed (after OnDestroy); subscriptions use
  // it to end with their owner. Returns an id for RemoveDestroyCallback.
  int AddDestroyCallback(std::function<void()> fn);
  void RemoveDestroyCallback(int id);

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 public:
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class ComponentRunner;

  GameObject* go_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool on_ = false;  // OnEnable delivered, OnDisable not yet
  bool destroyed_ = false;
  bool pendingDestroy_ = false;
  int registryIndex_ = -1;
  void RunDestroyCallbacks();
  std::vector<std::pair<int, std::function<void()>>> destroyCallbacks_;
  int nextCallbackId_ = 1;
  CancellationSource lifetime_;
};

}  // namespace engine

// Component::GetComponent is defined with GameObject; including either header is enough.
#include "engine/scene/GameObject.h"
