#pragma once
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Timeline;
}

namespace zolt {

class TrophyAnimationInvoker;

// The trophy beside the score: plays its timeline each time its invoker asks, and
// when F goes down (a check of the animation in any build).
class Trophy : public engine::Component {
 public:
  explicit Trophy(engine::Timeline* playableDirector = nullptr) : _playableDirector(playableDirector) {}

  virtual double AnimationDuration() const;
  virtual void Play();

  // Plays on every PlayTrophy of the invoker until this component is disabled.
  void Initialize(TrophyAnimationInvoker& invoker);
  TrophyAnimationInvoker* Invoker() const { return _trophyAnimationInvoker; }

 protected:
  void PlayTimeline();
  void Update() override;
  void OnDisable() override;

 private:
  engine::Timeline* _playableDirector;
  TrophyAnimationInvoker* _trophyAnimationInvoker = nullptr;
  engine::Subscription _playSubscription;
};

}  // namespace zolt
