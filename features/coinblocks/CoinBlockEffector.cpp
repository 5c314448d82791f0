/*
 * Turns coin block events into spawned effects, sounds and a coin flying to the counter. A cleared
 * coin needs two events: CoinBlockRemoved is parked in pending_, and the
 * BlockRemovingSequenceStart of the same block takes it out and starts PlayCleared. Waiting is
 * done in tasks bound to this component's lifetime token, which nobody awaits.
 */
#include "features/coinblocks/CoinBlockEffector.h"

#include <algorithm>

#include "core/board/BlockObject.h"
#include "core/board/BlockRenderer.h"
#include "core/board/GameBoardObject.h"
#include "core/events/AudioEvents.h"
#include "core/events/EventBroadcaster.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "features/coinblocks/CoinBlockRemovedEffect.h"
#include "features/coinblocks/CoinBlockRules.h"
#include "features/ui/InGameCurrencyUI.h"
#include "framework/ui/transport/TransportableImageController.h"
#include "framework/ui/transport/UITransportDestination.h"

namespace zolt {

CoinBlockEffector::~CoinBlockEffector() { OnDisable(); }

void CoinBlockEffector::OnEnable() {
  if (subscribed_) return;
  EventBroadcaster::Subscribe<CoinBlockObjectGenerated>(this, &CoinBlockEffector::OnObjectGenerated);
  EventBroadcaster::Subscribe<CoinBlockRemoved>(this, &CoinBlockEffector::OnCoinBlockRemoved);
  EventBroadcaster::Subscribe<BlockRemovingSequenceStart>(this, &CoinBlockEffector::OnSequenceStart);
  EventBroadcaster::Subscribe<CoinBlockDestroyed>(this, &CoinBlockEffector::OnCoinBlockDestroyed);
  subscribed_ = true;
}

void CoinBlockEffector::OnDisable() {
  // Once unsubscribed, no sequence start would arrive to take these entries out, and they hold raw
  // block pointers.
  pending_.clear();
  if (!subscribed_) return;
  EventBroadcaster::Unsubscribe<CoinBlockObjectGenerated>(this, &CoinBlockEffector::OnObjectGenerated);
  EventBroadcaster::Unsubscribe<CoinBlockRemoved>(this, &CoinBlockEffector::OnCoinBlockRemoved);
  EventBroadcaster::Unsubscribe<BlockRemovingSequenceStart>(this, &CoinBlockEffector::OnSequenceStart);
  EventBroadcaster::Unsubscribe<CoinBlockDestroyed>(this, &CoinBlockEffector::OnCoinBlockDestroyed);
  subscribed_ = false;
}

void CoinBlockEffector::Play(const Korvi::AudioClipObject* clip, engine::GameObject* source) {
  if (clip) EventBroadcaster::Broadcast(PlayAudioEvent::SFX("", clip, source, 1));
}

engine::GameObject& CoinBlockEffector::Spawn(const engine::Prefab& prefab, engine::Vec3 at, int lifeMs) {
  engine::GameObject& go = engine::Engine::Current()->Instantiate(prefab, &transform());
  // Set after parenting and as a world position, so the effect appears at the given point wherever
  // this component's object sits.
  go.transform().SetPosition(at);
  DestroyLater(&go, lifeMs).Forget();
  return go;
}

engine::Task<> CoinBlockEffector::DestroyLater(engine::GameObject* go, int ms) {
  // Bound before the delay, so that the wait is tied to this component; the object to destroy is
  // its child.
  co_await engine::BindTo(LifetimeToken());
  co_await engine::Delay(ms);
  engine::Engine::Current()->Destroy(*go);
}

void CoinBlockEffector::OnObjectGenerated(const CoinBlockObjectGenerated& e) {
  BlockObject* block = e.targetBlock;
  if (!block) return;
  Spawn(p_.shownEffect, block->transform().position(), kEffectLifeMs);
  Play(p_.shownSound, &block->gameObject());
  // The overlay takes the place of the block's picture from here on; OnCoinBlockDestroyed reveals
  // it again if the coin runs out.
  if (BlockRenderer* r = block->GetBlockRenderer()) r->Hide();
}

void CoinBlockEffector::OnCoinBlockRemoved(const CoinBlockRemoved& e) { pending_.push_back(e); }

void CoinBlockEffector::OnSequenceStart(const BlockRemovingSequenceStart& e) {
  // Matched by block pointer. Blocks without a coin start removal sequences too; they find no
  // entry and end here.
  auto it = std::find_if(pending_.begin(), pending_.end(),
                         [&](const CoinBlockRemoved& r) { return r.blockObject == e.blockObject; });
  if (it == pending_.end()) return;
  // Copied out first, because the erase invalidates the iterator.
  const CoinBlockRemoved cleared = *it;
  pending_.erase(it);
  PlayCleared(cleared).Forget();
}

// The event is taken by value so that the coroutine keeps its own copy across the delay; a
// reference would dangle once OnSequenceStart has returned.
engine::Task<> CoinBlockEffector::PlayCleared(CoinBlockRemoved e) {
  co_await engine::BindTo(LifetimeToken());
  co_await engine::Delay(kClearDelayMs);
  const int amount = CoinBlockRules::CoinAmount(e.timeLeft);
  const bool just = CoinBlockRules::IsJust(e.timeLeft);
  const engine::Vec3 at = p_.board ? p_.board->GetPosition(e.coords) : engine::Vec3{};
  // Both the lookup function and its result may be empty. The text and the sound further down play
  // in either case.
  if (InGameCurrencyUI* counter = p_.coinCounter ? p_.coinCounter() : nullptr) {
    auto* images = TransportableImageController::Instance();
    UITransportDestination* dst = images ? UITransportDestination::Get(kCoinDestination) : nullptr;
    if (images && dst && p_.camera) {
      const engine::Vec2 viewport = p_.camera->WorldToViewportPoint(at).xy();
      // The amount is added through the callback, which looks the counter up again because it may
      // have gone meanwhile. It captures copies and not this, so it does not depend on the
      // effector still existing.
      images->StartTransportationByViewportPosition(p_.coinSprite, dst, viewport, {kCoinSize, kCoinSize}, 0,
                                                    [find = p_.coinCounter, amount] {
                                                      if (InGameCurrencyUI* c = find()) c->AddCounter(amount);
                                                    });
    } else {
      counter->AddCounter(amount);  // nowhere to fly: the counter still shows the win
    }
  }
  engine::GameObject& text = Spawn(p_.removedEffect, at, kTextLifeMs);
  if (auto* effect = text.GetComponent<CoinBlockRemovedEffect>()) effect->Play(amount, just);
  Play(just ? p_.justClearSound : p_.clearSound, e.blockObject ? &e.blockObject->gameObject() : nullptr);
}

void CoinBlockEffector::OnCoinBlockDestroyed(const CoinBlockDestroyed& e) {
  BlockObject* block = e.blockObject;
  if (!block) return;
  Spawn(p_.runOutEffect, block->transform().position(), kEffectLifeMs);
  BlockRenderer* r = block->GetBlockRenderer();
  // The special look is cleared before Reveal, so the block comes back as a plain one.
  if (r) r->SetSpecialBlockData(std::nullopt);
  Play(p_.runOutSound, &block->gameObject());
  if (r) r->Reveal();
}

}  // namespace zolt
