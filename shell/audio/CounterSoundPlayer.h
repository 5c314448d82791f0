/*
 * Declares a component that ties one counting label to one looping clip, holding its listeners as
 * members.
 */
#pragma once
#include "engine/reactive/CompositeSubscription.h"
#include "engine/scene/Component.h"
#include "framework/audio/AudioClipObject.h"

// Declared outside zolt because the label's class is global; inside the namespace this would name
// a different type.
class CounterText;

namespace Korvi {
class IAudioClipObjectPlayer;
}

namespace zolt {

// Loops a sound while the number label counts.
class CounterSoundPlayer : public engine::Component {
 public:
  // The arguments are kept as plain pointers and not owned, so all three must outlive the signals'
  // use of them.
  CounterSoundPlayer(CounterText& counterText, Korvi::IAudioClipObjectPlayer& audioClipObjectPlayer,
                     const Korvi::AudioClipObject& audioClipObject)
      : counterText(&counterText), audioClipObjectPlayer(&audioClipObjectPlayer), audioClipObject(&audioClipObject) {}

 protected:
  void Start() override;

 private:
  CounterText* counterText;
  Korvi::IAudioClipObjectPlayer* audioClipObjectPlayer;
  const Korvi::AudioClipObject* audioClipObject;
  engine::CompositeSubscription _subscriptions;
};

}  // namespace zolt
