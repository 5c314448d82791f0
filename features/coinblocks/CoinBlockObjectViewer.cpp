/*
 * Turns coin block events into overlays on the board. A loaded block goes straight to
 * GenerateCoinBlockOn, while other conversions go through SendRay, which calls it when the ray
 * lands. From then on OnTimerUpdated passes the countdown to the overlay, and the overlay's own
 * done signal sends it back to the pool. _coinBlockObjects holds the current overlay of a block,
 * and overlayDone_ holds the subscription of an overlay still in use, even one shrinking away.
 */
#include "features/coinblocks/CoinBlockObjectViewer.h"

#include "core/board/BlockObject.h"
#include "core/events/EventBroadcaster.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "features/coinblocks/CoinBlockDestroyTimer.h"
#include "features/coinblocks/CoinBlockManager.h"
#include "features/coinblocks/CoinBlockObject.h"

namespace zolt {

// Leaves the broadcaster without a pointer to a dead viewer; subscribed_ makes this harmless if
// OnDisable has already run.
CoinBlockObjectViewer::~CoinBlockObjectViewer() { OnDisable(); }

void CoinBlockObjectViewer::Awake() {
  _coinBlockObjectPool.emplace(p_.overlayTemplate, gameObject());
  if (p_.timer)
    timerSub_ = p_.timer->OnTimerUpdated.Subscribe([this](BlockObject* block, int time) { OnTimerUpdated(block, time); });
}

void CoinBlockObjectViewer::OnEnable() {
  if (subscribed_) return;
  EventBroadcaster::Subscribe<CoinBlockGenerated>(this, &CoinBlockObjectViewer::OnCoinBlockGenerated);
  subscribed_ = true;
}

void CoinBlockObjectViewer::OnDisable() {
  if (!subscribed_) return;
  EventBroadcaster::Unsubscribe<CoinBlockGenerated>(this, &CoinBlockObjectViewer::OnCoinBlockGenerated);
  subscribed_ = false;
}

CoinBlockObject* CoinBlockObjectViewer::OverlayOf(const BlockObject* block) const {
  auto it = _coinBlockObjects.find(block);
  return it == _coinBlockObjects.end() ? nullptr : it->second;
}

void CoinBlockObjectViewer::OnCoinBlockGenerated(const CoinBlockGenerated& e) {
  if (!e.targetBlock) return;
  if (e.type == CoinBlockGenerated::Type::Loaded)
    GenerateCoinBlockOn(*e.targetBlock);
  else
    SendRay(*e.targetBlock);
}

void CoinBlockObjectViewer::SendRay(BlockObject& block) {
  engine::Engine& engine = *engine::Engine::Current();
  engine::GameObject& ray = engine.Instantiate(p_.rayTemplate, &transform());
  ray.transform().SetPosition(p_.rayStartPosition);
  const engine::Vec3 target = block.ParentOnBoard ? block.ParentOnBoard->position() : block.transform().position();
  // The conversion this ray belongs to: a block cleared in flight (and perhaps
  // converted again since) gets no overlay from it.
  const int conversion = p_.manager ? p_.manager->ConversionId(&block) : 0;
  BlockObject* b = &block;
  ++raysInFlight_;
  // With the random delay of up to 0.5 seconds, a ray lands 0.5 to 1 second after the conversion,
  // so rays sent together arrive spread out.
  engine::Tween::Move(ray.transform(), target, kRaySeconds)
      .SetEase(engine::Ease::OutQuad)
      .SetDelay(engine.random().Range(0.0f, kRayMaxDelaySeconds))
      .SetLink(ray)
      .OnComplete([this, b, conversion, go = &ray] {
        --raysInFlight_;
        if (!p_.manager || (conversion != 0 && p_.manager->ConversionId(b) == conversion)) GenerateCoinBlockOn(*b);
        DestroyLater(go, kRayLingerMs).Forget();
      });
}

engine::Task<> CoinBlockObjectViewer::DestroyLater(engine::GameObject* go, int ms) {
  // Ties the wait to this component's lifetime, as nothing else holds on to the forgotten task.
  co_await engine::BindTo(LifetimeToken());
  co_await engine::Delay(ms);
  engine::Engine::Current()->Destroy(*go);
}

void CoinBlockObjectViewer::GenerateCoinBlockOn(BlockObject& block) {
  // One block shows one current overlay: a repeated call only refreshes its number.
  if (CoinBlockObject* shown = OverlayOf(&block)) {
    if (p_.timer) shown->SetTimer(p_.timer->GetTimer(block));
    return;
  }
  CoinBlockObject& overlay = _coinBlockObjectPool->Get();
  _coinBlockObjects[&block] = &overlay;
  overlay.AppearOn(block);
  // Must follow AppearOn, which sets the current number to -1. The other way round, the next lower
  // number would be written instead of turned.
  overlay.SetTimer(p_.timer ? p_.timer->GetTimer(block) : 0);
  const BlockObject* key = &block;
  CoinBlockObject* o = &overlay;
  // Keyed by overlay, not by block: after a time-up the old overlay may still be shrinking while
  // the same block already carries a new one.
  overlayDone_[o] = overlay.OnRemoved().First().Subscribe([this, key, o](engine::Unit) {
    // The block may carry a newer overlay by now; only this one's entry goes.
    if (auto it = _coinBlockObjects.find(key); it != _coinBlockObjects.end() && it->second == o)
      _coinBlockObjects.erase(it);
    _coinBlockObjectPool->Retrieve(*o);
    overlayDone_.erase(o);
  });
  CoinBlockObjectGenerated e;
  e.targetBlock = &block;
  EventBroadcaster::Broadcast(e);
}

void CoinBlockObjectViewer::OnTimerUpdated(BlockObject* block, int time) {
  CoinBlockObject* overlay = OverlayOf(block);
  if (!overlay) return;  // a ray still in flight: the overlay reads the value when shown
  if (time > 0) {
    overlay->SetTimer(time);
    return;
  }
  // Shrinking away, the overlay no longer stands for the block: a new coin on it
  // gets an overlay of its own.
  _coinBlockObjects.erase(block);
  // The pool gets the overlay back only when the shrinking ends and OnRemoved fires.
  overlay->TimeUpDestroy();
}

}  // namespace zolt
