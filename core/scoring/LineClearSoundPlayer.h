#pragma once
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Component.h"
#include "framework/audio/AudioClipObject.h"

namespace zolt {

class GetScoreEvent;

// The line-clear sound of each scoring placement: a random pick from the list for
// one, two, or three and more lines, and during a combo the last sound again a whole
// tone higher per step. Played on the bus under the key "line_clear".
class LineClearSoundPlayer : public engine::Component {
 public:
  static constexpr const char* kAudioKey = "line_clear";
  static constexpr float kComboStep = 1.12246f;

  LineClearSoundPlayer(std::vector<Korvi::AudioClipObject> basic, std::vector<Korvi::AudioClipObject> multiple,
                       std::vector<Korvi::AudioClipObject> advanced)
      : _lineClearBasicAudioClips(std::move(basic)),
        _lineClearMultipleAudioClips(std::move(multiple)),
        _lineClearAdvancedAudioClips(std::move(advanced)) {}

  float Pitch() const { return _pitch; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnGetScore(const GetScoreEvent& e);

  std::vector<Korvi::AudioClipObject> _lineClearBasicAudioClips;
  std::vector<Korvi::AudioClipObject> _lineClearMultipleAudioClips;
  std::vector<Korvi::AudioClipObject> _lineClearAdvancedAudioClips;
  const Korvi::AudioClipObject* _lastClip = nullptr;
  float _pitch = 1;
  bool _subscribed = false;
  // Its own generator: sound picks must not shift the game's seeded deals.
  engine::Random _random;
};

}  // namespace zolt
