#pragma once
#include <memory>

#include "engine/scene/Component.h"
#include "framework/audio/IAudioClipObjectPlayer.h"

namespace Korvi {

class GlobalAudioPlayer;

// Plays through sources borrowed from the shared global player, as their owner.
class GlobalAudioClipObjectPlayer : public engine::Component, public IAudioClipObjectPlayer {
 public:
  explicit GlobalAudioClipObjectPlayer(GlobalAudioPlayer& globalAudioPlayer);

  void PlayOneShot(const AudioClipObject& clipObject) override;
  void PlayOneShot(const AudioClipObject& clipObject, float pitch) override;
  void PlayLoop(const AudioClipObject& clipObject) override;
  // Stops every source this player uses (the argument is not used).
  void Stop(const AudioClipObject& clipObject) override;

 protected:
  // Its sources go back to the pool rather than outliving their owner.
  void OnDestroy() override;

 private:
  GlobalAudioPlayer* Global() const;

  std::weak_ptr<GlobalAudioPlayer*> _globalAudioPlayer;
};

}  // namespace Korvi
