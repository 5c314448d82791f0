/*
 * Hides the home interface when a game opens and shows it again on GameCloseEvent. Both
 * subscriptions last from Start to OnDestroy, not just until a disable, because the open handler
 * deactivates this very object, which must still hear the close.
 */
#include "shell/boot/HomeUIActivator.h"

#include "core/environment/GamePlacementStack.h"
#include "core/events/EventBroadcaster.h"
#include "core/gameflow/GameStarter.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/frame/UIFrame.h"

namespace zolt {

void HomeUIActivator::SetCanvasEnabled(bool on) {
  if (auto* canvas = GetComponent<engine::Canvas>()) canvas->SetEnabled(on);
}

void HomeUIActivator::Start() {
  _openSubscription = GameStarter::OnOpenGame().Subscribe([this](const GameOpenPayload&) {
    SetCanvasEnabled(false);
    gameObject().SetActive(false);
  });
  EventBroadcaster::Subscribe<GameCloseEvent>(this, &HomeUIActivator::OnGameClose);
  _subscribedToClose = true;
  // When the location is not HOME at start, only the canvas goes off; the object stays active.
  if (GamePlacementStack::CurrentReactive().Value() != GamePlacementStack::Placement::HOME) SetCanvasEnabled(false);
}

void HomeUIActivator::OnDestroy() {
  _openSubscription = {};
  if (_subscribedToClose) EventBroadcaster::Unsubscribe<GameCloseEvent>(this, &HomeUIActivator::OnGameClose);
  _subscribedToClose = false;
}

void HomeUIActivator::OnGameClose(const GameCloseEvent& e) {
  gameObject().SetActive(true);
  SetCanvasEnabled(true);
  auto* frame = GetComponent<UIFrame>();
  if (!frame) return;
  // Other game modes leave the frame's screen as it was.
  if (e.gameMode == GameMode::Number) frame->ShowScreen(kDailyChallengeScreen);
  else if (e.gameMode == GameMode::Normal) frame->ShowScreen(kHomeScreen);
}

}  // namespace zolt
