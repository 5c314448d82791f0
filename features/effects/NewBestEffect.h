/*
 * Declares a banner that animates letters and a group transform handed to its constructor. It
 * keeps plain pointers to them, and one sequence handle through which replay, cancel and
 * destruction act.
 */
#pragma once
#include <vector>

#include "core/effects/InGameEffect.h"
#include "engine/tween/TweenHandle.h"
#include "framework/audio/AudioClipObject.h"

namespace engine {
class Graphic;
class ParticleSystem;
}  // namespace engine

namespace Korvi {
class IAudioClipObjectPlayer;
}

namespace zolt {

// The banner for a beaten best score: its letters pop in one after another.
class NewBestEffect : public InGameEffect {
 public:
  // ScoreEffectManager gives a combo effect combo + 20, so this ranks above combos up to 89.
  static constexpr int32_t kDailyPriority = 110;
  static constexpr int32_t kOverallPriority = 111;

  NewBestEffect(engine::Transform& charactersGroup, std::vector<engine::Graphic*> characters,
                engine::ParticleSystem* particle, Korvi::AudioClipObject sound, Korvi::IAudioClipObjectPlayer* player)
      : _charactersGroup(&charactersGroup),
        _characters(std::move(characters)),
        _particle(particle),
        _audioClipObject(std::move(sound)),
        _audioClipObjectPlayer(player) {}

  // Seconds between the starts of two neighbouring letters; Play reads it while building the
  // sequence.
  float _interval = 0.1f;

  void Play() override;
  void Cancel() override;

 protected:
  void OnDestroy() override;

 private:
  engine::Transform* _charactersGroup;
  std::vector<engine::Graphic*> _characters;
  // May be null, as may the audio player; Play then skips it.
  engine::ParticleSystem* _particle;
  Korvi::AudioClipObject _audioClipObject;
  Korvi::IAudioClipObjectPlayer* _audioClipObjectPlayer;
  engine::TweenHandle _sequence;
};

}  // namespace zolt
