#pragma once
#include <string>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

// A badge shown while a new-content mark is set: it pops in when the mark is set
// and shrinks away when it is cleared.
class UIMark : public engine::Component {
 public:
  UIMark() = default;
  explicit UIMark(std::string dirtyMarkId) : _dirtyMarkId(std::move(dirtyMarkId)) {}
  void SetNewDirtyMarkId(std::string newId);
  const std::string& DirtyMarkId() const { return _dirtyMarkId; }

 protected:
  void Start() override;

 private:
  void Follow();
  void OnMark(bool dirty);
  std::string _dirtyMarkId;
  engine::TweenHandle _tween;
  engine::Subscription _dirtyMarkSubscription;
};
