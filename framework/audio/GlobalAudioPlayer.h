#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/ui/ComponentRef.h"

namespace engine {
class AudioSource;
}

namespace Korvi {

class IAudioClipObjectPlayer;
struct AudioClipObject;

// Lends pooled audio sources to players. Sources are made on demand as scene
// objects named "GlobalAudioSource" and reused, oldest idle first; the pool never
// shrinks, except that a source whose object was destroyed (its scene unloaded)
// is dropped wherever it is held.
class GlobalAudioPlayer {
 public:
  GlobalAudioPlayer();
  ~GlobalAudioPlayer();
  GlobalAudioPlayer(const GlobalAudioPlayer&) = delete;
  GlobalAudioPlayer& operator=(const GlobalAudioPlayer&) = delete;

  // Plays the clip once at pitch (which wins over the clip object's); the source
  // returns to the pool after the clip's length of game time.
  void PlayOneShot(const IAudioClipObjectPlayer& player, const AudioClipObject& clip, float pitch);
  // Loops the clip on a source that stays the player's until its Stop.
  void PlayLoop(const IAudioClipObjectPlayer& player, const AudioClipObject& clip);
  // Returns every source of the player to the pool at once and cancels its
  // pending one-shot ends. A player that never played is ignored.
  void Stop(const IAudioClipObjectPlayer& player);
  // Stop, and forgets the player (it is going away).
  void Release(const IAudioClipObjectPlayer& player);

  // A link that reads null once this player is gone (its users may outlive it).
  std::weak_ptr<GlobalAudioPlayer*> WeakLink() const { return _self; }

  size_t PoolCount();
  size_t SourceCount(const IAudioClipObjectPlayer& player);
  // Sources ever made.
  int CreatedCount() const { return _created; }

 private:
  struct Lent {
    engine::ComponentRef<engine::AudioSource> source;
    engine::Scheduler::Id timer = 0;  // 0 for loops
    engine::Scheduler* scheduler = nullptr;
  };
  engine::AudioSource& GetAudioSource();
  void StopAudioSource(engine::AudioSource& source);
  void OneShotEnded(const IAudioClipObjectPlayer* player, engine::AudioSource* source, engine::Scheduler::Id timer);

  std::map<const IAudioClipObjectPlayer*, std::vector<Lent>> _audioSources;
  std::deque<engine::ComponentRef<engine::AudioSource>> _audioSourcesPool;
  int _created = 0;
  // Timer callbacks hold a weak link to it, so none reaches a destroyed player.
  std::shared_ptr<GlobalAudioPlayer*> _self;
};

}  // namespace Korvi
