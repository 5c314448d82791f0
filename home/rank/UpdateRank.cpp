/*
 * Remembers a finished game's rank change until the home screen asks, then shows the popup and
 * holds the step until it closes. Start subscribes to unlocks and game-over events, OnGameOver
 * arms the step, and Interrupt hands over the result and the skin queue. Closing the popup reaches
 * SetResult, which completes the source that Interrupt awaits.
 */
#include "home/rank/UpdateRank.h"

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/records/InGameConfig.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIProperties.h"
#include "framework/ui/popup/UIPopup.h"
#include "skin_model/model/ItemLockManager.h"

namespace zolt {

UpdateRank::UpdateRank(Parts parts) : _p(parts) {}

void UpdateRank::Start() {
  if (_p.itemLockManager)
    _unlocked = _p.itemLockManager->OnItemUnlocked.Subscribe([this](const LockInfo& info) { EnqueueUnlocked(info); });
  EventBroadcaster::Subscribe(this, &UpdateRank::OnGameOver);
  _subscribed = true;
}

void UpdateRank::OnDestroy() {
  _unlocked.Dispose();
  if (_subscribed) EventBroadcaster::Unsubscribe(this, &UpdateRank::OnGameOver);
  _subscribed = false;
}

void UpdateRank::OnGameOver(const GameOverEvent& e) {
  // A game that leaves both blocks and rank alone keeps an earlier armed result in place.
  if (e.Payload.gameMode != _p.targetGameMode || !RankStateModified(e.Payload.rankResult)) return;
  _rankUpdated = true;
  _result = e.Payload.rankResult;
}

void UpdateRank::SetResult() {
  if (_complete) _complete->TrySetResult(true);
}

engine::Task<> UpdateRank::Interrupt() {
  co_await engine::BindTo(LifetimeToken());  // ends with the home scene
  // A fresh source per showing, since a completed one would end the next wait at once.
  _complete.emplace();
  UIPropertiesPtr bag = UIProperties::Get();
  bag->Set("result", _result);
  bag->Set("unlocked_skins", _unlockedSkins);
  UIPopup* popup = _p.uiFrame ? _p.uiFrame->ShowPopup(UpdateRankPopup::kId, bag) : nullptr;
  if (!popup) {
    // Without its popup the step would never end and would hold the whole queue.
    engine::Log::Error("UpdateRank :: popup \"{0}\" could not be shown", UpdateRankPopup::kId);
    // Disarmed, but the skins stay queued for the next showing.
    _rankUpdated = false;
    co_return;
  }
  engine::Subscription onClose = popup->OnClose.Subscribe([this] { SetResult(); });

  const bool footerUnlocked = _p.inGameConfig && _p.inGameConfig->FooterPanelUnlocked();
  // Remembered so that only a footer that was hidden before gets hidden again at the end.
  const bool shouldPanelAppear = !_p.uiFrame->IsPanelShowing(kFooterId) && _result.coinGet > 0;
  if (shouldPanelAppear && footerUnlocked) _p.uiFrame->ShowPanel(kFooterId);

  engine::CompletionSource<bool> complete = *_complete;  // shares the state
  // A step still waiting when its screen goes stops instead of holding its task.
  const int gone = AddDestroyCallback([complete]() mutable { complete.TrySetCanceled(); });
  co_await complete.AsTask();
  RemoveDestroyCallback(gone);

  onClose.Dispose();
  _rankUpdated = false;
  // Drops whatever the popup left, for example when the footer is locked and it takes none.
  _unlockedSkins->clear();
  if (shouldPanelAppear && _p.inGameConfig && _p.inGameConfig->FooterPanelUnlocked() && _p.hidePanelAfterInterrupt) {
    co_await engine::Delay(kHidePanelDelayMs);
    _p.uiFrame->HidePanel(kFooterId);
  }
}

}  // namespace zolt
