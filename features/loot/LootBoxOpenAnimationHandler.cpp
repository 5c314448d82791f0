/*
 * Runs the single loot box opening screen as one coroutine. Play shows the object, deals the loots
 * onto the cards and waits for one or two timelines, each wait ending when OnBoxOpened completes
 * the shared waiter. After the claim it hides the object and only then raises AfterOpenLootBox.
 */
#include "features/loot/LootBoxOpenAnimationHandler.h"

#include "engine/anim/Timeline.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "features/loot/LootCard.h"
#include "framework/ui/transition/UIElementGroup.h"
#include "framework/ui/widgets/AwaitableButton.h"

namespace zolt {

namespace {
LootBoxOpenAnimationHandler* gInstance = nullptr;
constexpr size_t kPrizesWithLuckyBonus = 4;
}  // namespace

LootBoxOpenAnimationHandler* LootBoxOpenAnimationHandler::Instance() { return gInstance; }

engine::Event<>& LootBoxOpenAnimationHandler::AfterOpenLootBox() {
  static engine::Event<> event;
  return event;
}

void LootBoxOpenAnimationHandler::Awake() {
  // A second screen destroys itself and leaves the first one registered.
  if (gInstance && gInstance != this) {
    engine::Engine::Current()->Destroy(gameObject());
    return;
  }
  gInstance = this;
  // The screen stays hidden until Play activates it, but Instance() can already find it.
  gameObject().SetActive(false);
}

void LootBoxOpenAnimationHandler::OnDestroy() {
  // A destroyed duplicate must not clear the pointer to the screen still in use.
  if (gInstance == this) gInstance = nullptr;
  _animationWaiter.reset();  // a wait still open ends with the screen
}

engine::Task<> LootBoxOpenAnimationHandler::Play(LootList loots) {
  co_await engine::BindTo(LifetimeToken());
  gameObject().SetActive(true);
  for (size_t i = 0; i < loots.size() && i < _lootCards.size(); ++i)
    if (_lootCards[i]) _lootCards[i]->FetchLoot(loots[i]);

  co_await PlayAndWait(_playableDirector);
  // The count alone decides: a list of 4 plays the second timeline, a list of 3 goes straight to
  // the claim.
  if (loots.size() == kPrizesWithLuckyBonus) co_await PlayAndWait(_luckyBonusPlayable);

  if (_uiElementGroup) _uiElementGroup->TurnOn(kGroupTransitionSeconds);
  if (_claimButton) co_await _claimButton->Wait();
  if (_uiElementGroup) _uiElementGroup->TurnOff(kGroupTransitionSeconds);
  co_await engine::Delay(kCloseDelayMs);
  gameObject().SetActive(false);
  AfterOpenLootBox().Invoke();
}

engine::Task<> LootBoxOpenAnimationHandler::PlayAndWait(engine::Timeline* timeline) {
  // The wait is in place before the timeline can signal. Only the member holds the
  // source, so dropping it (the screen destroyed) releases this wait.
  _animationWaiter.emplace();
  if (timeline) timeline->Play();
  co_await *_animationWaiter;
}

void LootBoxOpenAnimationHandler::OnBoxOpened() {
  if (!_animationWaiter) return;
  // The waiter is copied out and the member emptied before completion. Setting the result may
  // resume Play at once, which can place the waiter for the second timeline; a reset after that
  // would drop the new wait.
  engine::CompletionSource<bool> waiter = *_animationWaiter;
  _animationWaiter.reset();
  waiter.TrySetResult(true);
}

}  // namespace zolt
