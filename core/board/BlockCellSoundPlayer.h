#pragma once
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "framework/audio/AudioClipObject.h"

namespace engine {
class SpriteRenderer;
}

namespace Korvi {
class IAudioClipObjectPlayer;
}

namespace zolt {

// A cell's flip sound, with a limit shared by every cell: at most six sound at once
// and six more wait their turn; further requests are dropped.
class BlockCellSoundPlayer : public engine::Component {
 public:
  static constexpr int playingConstraint = 5;
  static constexpr int bufferConstraint = 5;

  BlockCellSoundPlayer(std::vector<Korvi::AudioClipObject> sounds, engine::SpriteRenderer* renderer,
                       Korvi::IAudioClipObjectPlayer* player)
      : cellFlipAudioAssets(std::move(sounds)), cellRenderer(renderer), _audioClipObjectPlayer(player) {}

  // Not awaited; the cell's animation asks for it.
  engine::Task<> PlayClip();
  void SetRandomAudioClipAsset();

  static int PlayingClips() { return playingClips; }
  static int Buffer() { return buffer; }

  std::vector<Korvi::AudioClipObject> cellFlipAudioAssets;
  engine::SpriteRenderer* cellRenderer;

 protected:
  void Start() override;

 private:
  static engine::Task<> CountWhilePlaying(double seconds);

  static inline int playingClips = 0;
  static inline int buffer = 0;

  Korvi::IAudioClipObjectPlayer* _audioClipObjectPlayer;
  const Korvi::AudioClipObject* _audioClipObject = nullptr;
  // Sound picks must not shift the game's seeded deals.
  engine::Random _random;
};

}  // namespace zolt
