/*
 * Makes a banner from the template, wires the caller's callbacks to it and hands it to the effect
 * player, queued so that it cuts nothing off.
 */
#include "core/effects/LevelUpEffectPlayer.h"

#include "core/effects/InGameEffectPlayer.h"
#include "core/effects/LevelUpEffect.h"
#include "engine/core/Engine.h"

namespace zolt {

void LevelUpEffectPlayer::PlayLevelUpEffect(int level, int bonus, std::function<void()> onAppear,
                                            std::function<void()> onComplete) {
  engine::GameObject& go = engine::Engine::Current()->Instantiate(_template, &_player->transform());
  auto* effect = go.GetComponent<LevelUpEffect>();
  if (!effect) {
    // Neither callback runs in this case.
    engine::Engine::Current()->Destroy(go);
    return;
  }
  effect->Setup(level, bonus);
  // Both callbacks are subscribed before PlayEffect, which may start the banner at once. First()
  // limits each to one call, and the effect holds the subscriptions, so they end with it.
  if (onAppear) effect->KeepWhileAlive(effect->OnAppear().First().Subscribe([fn = std::move(onAppear)](engine::Unit) { fn(); }));
  if (onComplete)
    effect->KeepWhileAlive(effect->OnComplete().First().Subscribe([fn = std::move(onComplete)](engine::Unit) { fn(); }));
  _player->PlayEffect(*effect, true);
}

}  // namespace zolt
