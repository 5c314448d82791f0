#pragma once
#include "core/events/GameEvents.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace zolt {

// The home camera: hidden while a game is open, shown again when it closes.
class OutGameCameraActivator : public engine::Component {
 public:
  ~OutGameCameraActivator() override { OnDestroy(); }
  void OnGameClose(const GameCloseEvent&);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Subscription _openGame;
  bool _subscribed = false;
};

}  // namespace zolt
