#pragma once
#include "core/events/GameEvents.h"
#include "core/events/GamePayloads.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace zolt {

// On the home interface's root (with its canvas and UI frame): hides the home
// while a game is open and brings back the right screen when the game closes.
class HomeUIActivator : public engine::Component {
 public:
  static constexpr const char* kHomeScreen = "home";
  static constexpr const char* kDailyChallengeScreen = "daily_challenge";

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnGameClose(const GameCloseEvent& e);
  void SetCanvasEnabled(bool on);

  engine::Subscription _openSubscription;
  bool _subscribedToClose = false;
};

}  // namespace zolt
