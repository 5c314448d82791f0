#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"

namespace engine {
class AudioSource;
class AudioMixerGroup;
class GameObject;
}  // namespace engine

namespace zolt {

class PlayAudioEvent;
class StopAudioEvent;

// Plays the sounds asked for on the bus. Each play takes an idle pooled source;
// sources are grouped by the event's key so StopAudioEvent (or a play that allows
// no duplicate, such as the music under "BGM") stops the older ones. A sound that
// does not loop gives its source back after its length plus kReturnFrames frames.
class AudioPlayer : public engine::Component {
 public:
  static constexpr int kReturnFrames = 10;
  static constexpr const char* kSourceName = "AudioSource";

  // Null groups: the mixer's "BGM" and "SFX" groups when the player wakes.
  explicit AudioPlayer(engine::AudioMixerGroup* bgmMixerGroup = nullptr,
                       engine::AudioMixerGroup* sfxMixerGroup = nullptr);
  ~AudioPlayer() override;

  void HandlePlayEvent(const PlayAudioEvent& ev);
  void HandleStopEvent(const StopAudioEvent& ev);
  // Stops every source playing under the key; an unknown key stops nothing.
  void Stop(const std::string& key);

  // Sources playing under the key (destroyed ones are not counted).
  size_t PlayingCount(const std::string& key);
  // The live sources of the key, oldest first (tests).
  std::vector<engine::AudioSource*> SourcesOf(const std::string& key);
  size_t PoolCount();
  int CreatedCount() const { return _created; }
  engine::GameObject* Pool() const { return pool; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  struct Playing {
    engine::ComponentRef<engine::AudioSource> source;
    uint64_t generation = 0;
  };
  engine::AudioSource& GetAudioSource();
  void StopAudioSource(engine::AudioSource& source);
  void ScheduleReturn(engine::AudioSource& source, uint64_t generation, double seconds);
  void WaitFrames(engine::ComponentRef<engine::AudioSource> source, uint64_t generation, int frames);
  // The timer of one play: returns the source only while that play still owns it.
  void ReturnIfCurrent(engine::AudioSource* source, uint64_t generation);
  void Prune();

  std::map<std::string, std::vector<Playing>> audioSources;
  std::deque<engine::ComponentRef<engine::AudioSource>> audioSourcesPool;
  // The play that owns each source now; a reused source gets a new one, so an
  // older play's return timer leaves it alone.
  std::map<const engine::AudioSource*, uint64_t> _generation;
  uint64_t _nextGeneration = 1;
  engine::GameObject* pool = nullptr;
  engine::AudioMixerGroup* bgmMixerGroup;
  engine::AudioMixerGroup* sfxMixerGroup;
  int _created = 0;
  bool _subscribed = false;
  // Timer callbacks hold a weak link, so none reaches a destroyed player.
  std::shared_ptr<AudioPlayer*> _self;
};

}  // namespace zolt
