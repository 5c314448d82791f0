#pragma once
#include "engine/tween/TweenHandle.h"
#include "skin_model/model/Trophy.h"

namespace zolt {

// A trophy drawn as one picture beside the score that swells and settles on each play.
class PulseTrophy : public Trophy {
 public:
  static constexpr double kDuration = 0.6;

  double AnimationDuration() const override { return kDuration; }
  void Play() override;
  int Plays() const { return _plays; }

 protected:
  void OnDestroy() override { _tween.Kill(); }

 private:
  engine::TweenHandle _tween;
  int _plays = 0;
};

}  // namespace zolt
