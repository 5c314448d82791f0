/*
 * Pairs two clips with the input whose drop results choose between them; Start makes the link, and
 * the subscriptions are kept as a member.
 */
#pragma once
#include "engine/reactive/CompositeSubscription.h"
#include "engine/scene/Component.h"
#include "framework/audio/AudioClipObject.h"

namespace zolt {

class ShapePlacerInput;

// Asks the audio player for the fit or the failed sound on each drop.
class ShapePlaceSoundPlayer : public engine::Component {
 public:
  static constexpr const char* kAudioKey = "shape";

  ShapePlaceSoundPlayer(ShapePlacerInput& input, Korvi::AudioClipObject fitClip, Korvi::AudioClipObject failedClip)
      : shapePlacerInput(&input), _fitClip(std::move(fitClip)), _failedClip(std::move(failedClip)) {}

  const Korvi::AudioClipObject& FitClip() const { return _fitClip; }
  const Korvi::AudioClipObject& FailedClip() const { return _failedClip; }

 protected:
  void Start() override;

 private:
  void Play(const Korvi::AudioClipObject& clip);

  ShapePlacerInput* shapePlacerInput;
  // Held by value, since Play hands out a pointer to the clip.
  Korvi::AudioClipObject _fitClip;
  Korvi::AudioClipObject _failedClip;
  // Declared last, so it is destroyed before the clips that its handlers use.
  engine::CompositeSubscription subscriptions_;
};

}  // namespace zolt
