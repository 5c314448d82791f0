/*
 * Switches its own object off when a game opens and on again at the close event.
 */
#include "shell/widgets/OutGameCameraActivator.h"

#include "core/environment/GamePlacementStack.h"
#include "core/events/EventBroadcaster.h"
#include "core/gameflow/GameStarter.h"
#include "engine/scene/GameObject.h"

namespace zolt {

void OutGameCameraActivator::Start() {
  _openGame = GameStarter::OnOpenGame().Subscribe([this](const GameOpenPayload&) { gameObject().SetActive(false); });
  EventBroadcaster::Subscribe(this, &OutGameCameraActivator::OnGameClose);
  _subscribed = true;
  // A game already open at Start has sent its signal before the subscription, so the placement is
  // checked too, the depth first.
  if (GamePlacementStack::Depth() > 0 && GamePlacementStack::Current() == GamePlacementStack::Placement::INGAME)
    gameObject().SetActive(false);
}

void OutGameCameraActivator::OnDestroy() {
  // The destructor calls OnDestroy again; the flag keeps the unsubscribe to one.
  if (_subscribed) EventBroadcaster::Unsubscribe(this, &OutGameCameraActivator::OnGameClose);
  _subscribed = false;
}

void OutGameCameraActivator::OnGameClose(const GameCloseEvent&) { gameObject().SetActive(true); }

}  // namespace zolt
