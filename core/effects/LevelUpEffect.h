#pragma once
#include "core/effects/InGameEffect.h"
#include "engine/reactive/CompositeSubscription.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenHandle.h"
#include "framework/audio/AudioClipObject.h"

namespace engine {
class Text;
}

namespace zolt {

// The level-up banner: the new level and the multiplier rise into the middle of the
// screen, hold, and rise out. Always queued behind the effect playing.
class LevelUpEffect : public InGameEffect {
 public:
  static constexpr int32_t kPriority = 100;

  LevelUpEffect(engine::Text& levelText, int levelSize, int scoreSize, Korvi::AudioClipObject levelUpSfx);

  // A template for the level bar: a centred label with the level and multiplier icons.
  static engine::Prefab Template(Korvi::AudioClipObject levelUpSfx);

  // When the text has risen into place.
  engine::Observable<engine::Unit> OnAppear() const { return _onAppear.AsObservable(); }

  void Setup(int level, int bonus);
  // Ends the subscription together with the effect.
  void KeepWhileAlive(engine::Subscription s) { _held.Add(std::move(s)); }
  void Play() override;
  // Ends at once; the completion still runs (the level bar waits for it).
  void Cancel() override;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Subject<void> _onAppear;
  engine::Text* _levelText;
  int _levelSize;
  int _scoreSize;
  Korvi::AudioClipObject _levelUpSfx;
  engine::TweenHandle _tween;
  engine::CompositeSubscription _held;
};

}  // namespace zolt
