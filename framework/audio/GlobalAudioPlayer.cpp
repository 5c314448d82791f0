/*
 * Lends audio sources from a shared pool to players and takes them back when a sound ends or its
 * owner stops. A source is either in the pool or listed under its owner's address in
 * _audioSources. One-shots return through a scheduler timer, loops only through Stop or Release.
 * Sources can be destroyed from outside, so references to them are checked before use.
 */
#include "framework/audio/GlobalAudioPlayer.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "framework/audio/AudioClipObject.h"
#include "framework/audio/AudioSourceExtension.h"

namespace Korvi {

// Holders of weak links to _self see them expire when this player is destroyed.
GlobalAudioPlayer::GlobalAudioPlayer() : _self(std::make_shared<GlobalAudioPlayer*>(this)) {}

GlobalAudioPlayer::~GlobalAudioPlayer() {
  // A live source means its engine, and so the timer's scheduler, is still there.
  for (auto& [player, lent] : _audioSources)
    for (Lent& l : lent)
      if (l.timer && l.source) l.scheduler->Cancel(l.timer);
}

engine::AudioSource& GlobalAudioPlayer::GetAudioSource() {
  // Drops sources that are destroyed or about to be, so none of them is lent again.
  std::erase_if(_audioSourcesPool, [](const auto& r) { return !r || r->gameObject().IsPendingDestroy(); });
  if (_audioSourcesPool.empty()) {
    engine::GameObject& go = engine::Engine::Current()->CreateObject("GlobalAudioSource");
    auto& source = go.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    ++_created;
    _audioSourcesPool.emplace_back(&source);
  }
  engine::AudioSource* source = _audioSourcesPool.front().get();
  // The source now belongs to no list; the caller must enter it in _audioSources, or Stop cannot
  // find it.
  _audioSourcesPool.pop_front();
  return *source;
}

void GlobalAudioPlayer::StopAudioSource(engine::AudioSource& source) {
  source.Stop();
  // Lets go of the clip, so an idle source in the pool does not hold on to it.
  source.clip = nullptr;
  _audioSourcesPool.emplace_back(&source);
}

void GlobalAudioPlayer::PlayOneShot(const IAudioClipObjectPlayer& player, const AudioClipObject& clip, float pitch) {
  engine::AudioSource& source = GetAudioSource();
  AudioSourceExtension::FetchAudioClipAsset(source, clip);
  // Must follow the fetch, which sets the clip object's own pitch.
  source.SetPitch(pitch);
  source.PlayOneShot(clip.clip);

  engine::Scheduler& scheduler = engine::Engine::Current()->GetScheduler();
  const double length = clip.clip ? clip.clip->length() : 0.0;
  // The callback needs its own timer id, which exists only after After returns. The shared cell is
  // captured first and filled by the assignment.
  auto timer = std::make_shared<engine::Scheduler::Id>(0);
  std::weak_ptr<GlobalAudioPlayer*> self = _self;
  const IAudioClipObjectPlayer* owner = &player;
  engine::AudioSource* src = &source;
  *timer = scheduler.After(
      static_cast<int64_t>(length * 1e6), engine::TimeKind::Scaled,
      [self, owner, src, timer](bool canceled) {
        auto alive = self.lock();
        if (canceled || !alive) return;
        (*alive)->OneShotEnded(owner, src, *timer);
      },
      source.LifetimeToken());
  // The scheduler is kept with the id so that the timer is cancelled where it was created.
  _audioSources[&player].push_back(Lent{&source, *timer, &scheduler});
}

void GlobalAudioPlayer::OneShotEnded(const IAudioClipObjectPlayer* player, engine::AudioSource* source,
                                     engine::Scheduler::Id timer) {
  auto it = _audioSources.find(player);
  if (it == _audioSources.end()) return;
  auto& lent = it->second;
  // Searches by timer, not by source, because a pooled source may already be lent out again. No
  // match means Stop has taken the source back; going on would pool it twice.
  auto entry = std::find_if(lent.begin(), lent.end(), [&](const Lent& l) { return l.timer == timer; });
  if (entry == lent.end()) return;
  lent.erase(entry);
  // The timer ends with the source's object, so the source is still there.
  StopAudioSource(*source);
}

void GlobalAudioPlayer::PlayLoop(const IAudioClipObjectPlayer& player, const AudioClipObject& clip) {
  engine::AudioSource& source = GetAudioSource();
  AudioSourceExtension::FetchAudioClipAsset(source, clip);
  source.clip = clip.clip;
  source.loop = true;
  source.Play();
  // A loop has no timer: id 0 marks that, and the null scheduler is never used because the id is
  // tested first.
  _audioSources[&player].push_back(Lent{&source, 0, nullptr});
}

void GlobalAudioPlayer::Stop(const IAudioClipObjectPlayer& player) {
  auto it = _audioSources.find(&player);
  if (it == _audioSources.end()) return;
  // Takes the whole list out before stopping anything, so the owner's entry is already empty while
  // timers are cancelled and sources go back.
  std::vector<Lent> lent = std::move(it->second);
  it->second.clear();
  for (Lent& l : lent) {
    engine::AudioSource* source = l.source.get();
    if (!source) continue;  // destroyed with its scene; its timer went with it
    // Without this the timer would still fire for a sound that has been stopped.
    if (l.timer) l.scheduler->Cancel(l.timer);
    StopAudioSource(*source);
  }
}

void GlobalAudioPlayer::Release(const IAudioClipObjectPlayer& player) {
  Stop(player);
  // The key is an address, which a later player could reuse, so the entry must go with its owner.
  _audioSources.erase(&player);
}

size_t GlobalAudioPlayer::PoolCount() {
  std::erase_if(_audioSourcesPool, [](const auto& r) { return !r || r->gameObject().IsPendingDestroy(); });
  return _audioSourcesPool.size();
}

size_t GlobalAudioPlayer::SourceCount(const IAudioClipObjectPlayer& player) {
  auto it = _audioSources.find(&player);
  // Uses find rather than indexing, so that asking about an unknown player adds no entry.
  if (it == _audioSources.end()) return 0;
  std::erase_if(it->second, [](const Lent& l) { return !l.source; });
  return it->second.size();
}

}  // namespace Korvi
