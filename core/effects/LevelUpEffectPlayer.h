#pragma once
#include "core/scene/ILevelUpEffectPlayer.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace zolt {

class InGameEffectPlayer;

// The level bar's level-up effect as a full-screen effect: made from its template
// under the effect player and queued behind whatever plays.
class LevelUpEffectPlayer : public engine::Component, public ILevelUpEffectPlayer {
 public:
  LevelUpEffectPlayer(InGameEffectPlayer& player, engine::Prefab effectTemplate)
      : _player(&player), _template(std::move(effectTemplate)) {}

  void PlayLevelUpEffect(int level, int bonus, std::function<void()> onAppear,
                         std::function<void()> onComplete) override;

 private:
  InGameEffectPlayer* _player;
  engine::Prefab _template;
};

}  // namespace zolt
