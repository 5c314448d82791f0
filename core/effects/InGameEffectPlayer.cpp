/*
 * Runs a queue whose front entry is the effect playing while the others wait. PlayEffect starts an
 * effect at once when the queue is empty; from then on a completion pops the front and PlayQueue
 * starts the next. Entries whose effect has gone are dropped from the front before the queue is
 * used.
 */
#include "core/effects/InGameEffectPlayer.h"

#include "core/effects/InGameEffect.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace zolt {

namespace {
bool Gone(const engine::CancellationToken& alive, const InGameEffect* e) {
  // The token is asked first: once it is cancelled, the short circuit keeps the raw pointer from
  // being dereferenced.
  return alive.IsCancellationRequested() || e->gameObject().IsPendingDestroy() || e->IsDestroyed();
}
}  // namespace

void InGameEffectPlayer::DropGone() {
  while (!_effects.empty() && Gone(_effects.front().alive, _effects.front().effect)) {
    _waitCurrentEffectDone.Dispose();
    _effects.pop_front();
  }
}

InGameEffect* InGameEffectPlayer::Current() const {
  if (_effects.empty() || Gone(_effects.front().alive, _effects.front().effect)) return nullptr;
  return _effects.front().effect;
}

void InGameEffectPlayer::PlayEffect(InGameEffect& effect, bool queue) {
  DropGone();
  if (_effects.empty()) {
    _effects.push_back({&effect, effect.LifetimeToken()});
    PlayQueue();
    return;
  }
  if (queue) {
    effect.gameObject().SetActive(false);
    _effects.push_back({&effect, effect.LifetimeToken()});
    return;
  }
  InGameEffect* head = _effects.front().effect;
  // A single entry means nothing is waiting, so the clear below loses no queued effect. Equal
  // priority does not pre-empt: 100 against 100 destroys the newcomer.
  if (_effects.size() == 1 && head->Priority < effect.Priority) {
    // Unsubscribes before Cancel, since an effect may complete inside it, as LevelUpEffect does,
    // and OnHeadComplete would then pop the entry and advance the queue.
    _waitCurrentEffectDone.Dispose();
    head->Cancel();
    _effects.clear();
    _effects.push_back({&effect, effect.LifetimeToken()});
    PlayQueue();
    return;
  }
  if (auto* e = engine::Engine::Current()) e->Destroy(effect.gameObject());
}

void InGameEffectPlayer::PlayQueue() {
  DropGone();
  if (_effects.empty()) return;
  InGameEffect* head = _effects.front().effect;
  head->gameObject().SetActive(true);
  _waitCurrentEffectDone.Dispose();
  _waitCurrentEffectDone = head->OnComplete().Subscribe([this](engine::Unit) { OnHeadComplete(); });
  head->Play();
}

void InGameEffectPlayer::OnHeadComplete() {
  _waitCurrentEffectDone.Dispose();
  if (!_effects.empty()) _effects.pop_front();
  PlayQueue();
}

void InGameEffectPlayer::OnDestroy() {
  _waitCurrentEffectDone.Dispose();
  _effects.clear();
}

}  // namespace zolt
