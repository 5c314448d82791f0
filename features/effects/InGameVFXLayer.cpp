/*
 * Plays a coloured particle burst at each removed block, using a pool of inactive particle
 * objects. Prewarm fills the pool one object per frame to spread the cost. Each removal event
 * takes an object from the front, places, colours and plays it, and a detached coroutine returns
 * it to the back after a delay. The event subscription follows the component's enabled state.
 */
#include "features/effects/InGameVFXLayer.h"

#include "core/events/BlockEvents.h"
#include "core/events/EventBroadcaster.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"

namespace zolt {

namespace {
engine::Task<> PrewarmFrames(engine::CancellationToken alive, int run, const int* current, std::function<void()> one,
                             int count) {
  co_await engine::BindTo(alive);
  for (int i = 0; i < count; ++i) {
    // Each Prewarm raises the counter, so an older run stops at its next step instead of adding to
    // the newer run's objects. The pointer leads into the layer, and the binding to its lifetime
    // ends this coroutine before a destroyed layer could be read.
    if (run != *current) co_return;
    one();
    co_await engine::NextFrame();
  }
}
}  // namespace

void InGameVFXLayer::Start() { Prewarm(); }

void InGameVFXLayer::OnEnable() {
  // The flag pairs each subscription with one removal, so a repeated enable cannot make one event
  // play two bursts.
  if (_subscribed) return;
  EventBroadcaster::Subscribe<BlockRemovingSequenceStart>(this, &InGameVFXLayer::OnBlockRemovingSequenceStart);
  _subscribed = true;
}

void InGameVFXLayer::OnDisable() {
  if (!_subscribed) return;
  EventBroadcaster::Unsubscribe<BlockRemovingSequenceStart>(this, &InGameVFXLayer::OnBlockRemovingSequenceStart);
  _subscribed = false;
}

engine::GameObject& InGameVFXLayer::MakeOne() {
  engine::GameObject& go = engine::Engine::Current()->Instantiate(_template, &transform());
  go.SetActive(false);
  ++_made;
  return go;
}

void InGameVFXLayer::Prewarm() {
  const int run = ++_prewarmRun;
  PrewarmFrames(LifetimeToken(), run, &_prewarmRun, [this] { _particlePool.push_back(&MakeOne()); }, kPrewarmCount)
      .Forget();
}

void InGameVFXLayer::SetBlockRemovalParticle(engine::Prefab particleTemplate) {
  for (engine::GameObject* go : _particlePool) engine::Engine::Current()->Destroy(*go);
  _particlePool.clear();
  _template = std::move(particleTemplate);
  Prewarm();
}

void InGameVFXLayer::OnBlockRemovingSequenceStart(const BlockRemovingSequenceStart& e) {
  // With the pool drained, or not yet filled, an object is made on the spot. It joins the pool
  // afterwards, so the pool grows to the largest number of bursts playing at once.
  if (_particlePool.empty()) _particlePool.push_back(&MakeOne());
  engine::GameObject* go = _particlePool.front();
  _particlePool.pop_front();
  go->SetActive(true);
  go->transform().SetPosition(e.position);
  if (auto* ps = go->GetComponent<engine::ParticleSystem>()) {
    // Set before Play, so that this burst already takes the colour.
    ps->startColor = e.effectColor;
    ps->Play();
  }
  // Back to the pool when the burst is over.
  auto back = [](InGameVFXLayer* self, engine::GameObject* g, engine::CancellationToken alive,
                 engine::CancellationToken particleAlive) -> engine::Task<> {
    // The lambda captures nothing: its parameters live in the coroutine's frame, while captures
    // would sit in `back`, which is gone once the handler returns, before the delay ends.
    co_await engine::BindTo(alive);
    co_await engine::Delay(kReturnAfterMs);
    // The token is tested first because the object may be destroyed during the delay, and g must
    // not be touched then.
    if (particleAlive.IsCancellationRequested() || g->IsPendingDestroy()) co_return;
    g->SetActive(false);
    self->_particlePool.push_back(g);
  };
  auto* ps = go->GetComponent<engine::ParticleSystem>();
  back(this, go, LifetimeToken(), ps ? ps->LifetimeToken() : engine::CancellationToken{}).Forget();
}

}  // namespace zolt
