#pragma once
#include <functional>

namespace zolt {

// Plays the level-up effect of the level bar. The in-game effects register theirs
// in the game's registry under this type (for example
// environment.Register<ILevelUpEffectPlayer>(levelUpEffects)); without one the bar
// plays its own plain effect. onAppear runs once the effect is on screen and
// onComplete once, when it is over; neither runs if the effect is dropped.
class ILevelUpEffectPlayer {
 public:
  virtual ~ILevelUpEffectPlayer() = default;
  virtual void PlayLevelUpEffect(int level, int bonus, std::function<void()> onAppear,
                                 std::function<void()> onComplete) = 0;
};

}  // namespace zolt
