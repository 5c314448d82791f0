#pragma once
#include <cstdint>

#include "engine/reactive/CompositeSubscription.h"
#include "engine/scene/Component.h"
#include "framework/audio/AudioClipObject.h"

namespace zolt {

// The arrival sound of the fly-to destination on its object: the first arrival of
// a burst sounds, the others within kMinInterval of it are dropped.
class UITransportDestinationSFXPlayer : public engine::Component {
 public:
  static constexpr int64_t kMinIntervalMicros = 100'000;

  explicit UITransportDestinationSFXPlayer(const Korvi::AudioClipObject* receiveSFX = nullptr)
      : receiveSFX(receiveSFX) {}

  const Korvi::AudioClipObject* receiveSFX;

 protected:
  void Start() override;

 private:
  void OnReceive();
  int64_t _lastPlayed = 0;
  bool _played = false;
  engine::CompositeSubscription _subscriptions;
};

}  // namespace zolt
