/*
 * Plays bus-requested sounds through a pool of reusable audio sources. A play takes a source from
 * the pool, marks it with a fresh generation number, parents it to the sound's object or to the
 * player, and files it under the event's key. It comes back through StopAudioSource, either from
 * Stop or from the play's own timer. Awake must run before the first play, since it creates the
 * object that idle sources hang under.
 */
#include "shell/audio/AudioPlayer.h"

#include <algorithm>

#include "core/events/AudioEvents.h"
#include "core/events/EventBroadcaster.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "framework/audio/AudioSourceExtension.h"

namespace zolt {

AudioPlayer::AudioPlayer(engine::AudioMixerGroup* bgm, engine::AudioMixerGroup* sfx)
    : bgmMixerGroup(bgm), sfxMixerGroup(sfx), _self(std::make_shared<AudioPlayer*>(this)) {}

AudioPlayer::~AudioPlayer() { OnDestroy(); }

void AudioPlayer::Awake() {
  auto& mixer = engine::AudioSystem::Current().mixer();
  if (!bgmMixerGroup) bgmMixerGroup = mixer.bgm();
  if (!sfxMixerGroup) sfxMixerGroup = mixer.sfx();
  pool = &gameObject().AddChild("Pool");
}

void AudioPlayer::Start() {
  EventBroadcaster::Subscribe<PlayAudioEvent>(this, &AudioPlayer::HandlePlayEvent);
  EventBroadcaster::Subscribe<StopAudioEvent>(this, &AudioPlayer::HandleStopEvent);
  _subscribed = true;
}

void AudioPlayer::OnDestroy() {
  if (!_subscribed) return;
  EventBroadcaster::Unsubscribe<PlayAudioEvent>(this, &AudioPlayer::HandlePlayEvent);
  EventBroadcaster::Unsubscribe<StopAudioEvent>(this, &AudioPlayer::HandleStopEvent);
  _subscribed = false;
}

void AudioPlayer::HandleStopEvent(const StopAudioEvent& ev) { Stop(ev.key); }

void AudioPlayer::Stop(const std::string& key) {
  auto it = audioSources.find(key);
  if (it == audioSources.end()) return;
  // The list is moved out and cleared first, so the key holds nothing by the time its sources go
  // back to the pool.
  std::vector<Playing> playing = std::move(it->second);
  it->second.clear();
  for (Playing& p : playing) {
    engine::AudioSource* s = p.source.get();
    // One going with its sound's object is left to go.
    if (s && !s->gameObject().IsPendingDestroy()) StopAudioSource(*s);
  }
}

// The order matters: the dead references leave the pool and the playing lists first, because the
// last step keeps just the generations of sources still found in either.
void AudioPlayer::Prune() {
  // A source under a sound's own object dies with that object: forget it everywhere.
  std::erase_if(audioSourcesPool, [](const auto& r) { return !r || r->gameObject().IsPendingDestroy(); });
  for (auto& [key, list] : audioSources)
    std::erase_if(list, [](const Playing& p) { return !p.source || p.source->gameObject().IsPendingDestroy(); });
  // The keys are plain addresses, so an entry left behind by a destroyed source could be taken for
  // a new source at the same address. A source fresh from the pool is in neither list until
  // HandlePlayEvent files it, so no Prune may run in that gap.
  std::erase_if(_generation, [this](const auto& g) {
    for (auto& r : audioSourcesPool)
      if (r.get() == g.first) return false;
    for (auto& [key, list] : audioSources)
      for (auto& p : list)
        if (p.source.get() == g.first) return false;
    return true;
  });
}

// Pruning first ensures that the front of the pool is a live source. The source leaves the pool
// here, still inactive, and the caller has to activate it and file it under a key.
engine::AudioSource& AudioPlayer::GetAudioSource() {
  Prune();
  if (audioSourcesPool.empty()) {
    engine::GameObject& go = engine::Engine::Current()->CreateObject(kSourceName, &pool->transform());
    auto& source = go.AddComponent<engine::AudioSource>();
    source.playOnAwake = false;
    go.SetActive(false);
    ++_created;
    audioSourcesPool.emplace_back(&source);
  }
  engine::AudioSource* source = audioSourcesPool.front().get();
  audioSourcesPool.pop_front();
  return *source;
}

// Callers remove the source from audioSources before this, or it would count as playing and idle
// at once. Moving it back under the pool object keeps it from dying with the sound's object, and
// erasing its generation disarms a return timer that is still pending.
void AudioPlayer::StopAudioSource(engine::AudioSource& source) {
  source.Stop();
  source.clip = nullptr;
  source.transform().SetParent(&pool->transform(), false);
  source.gameObject().SetActive(false);
  _generation.erase(&source);
  audioSourcesPool.emplace_back(&source);
}

void AudioPlayer::HandlePlayEvent(const PlayAudioEvent& ev) {
  // Nothing to play: no source is taken (and no timer of a missing length starts).
  if (!ev.audioClipObject || !ev.audioClipObject->clip) return;
  const Korvi::AudioClipObject& clip = *ev.audioClipObject;

  engine::AudioSource& source = GetAudioSource();
  const uint64_t generation = _nextGeneration++;
  _generation[&source] = generation;
  source.gameObject().SetActive(true);
  source.transform().SetParent(ev.sourceObject ? &ev.sourceObject->transform() : &transform(), false);

  Korvi::AudioSourceExtension::FetchAudioClipAsset(source, clip);
  source.clip = clip.clip;
  source.loop = ev.loop;
  source.SetPitch(ev.pitch);
  source.SetOutputAudioMixerGroup(ev.mixerGroup == MixerGroup::SFX ? sfxMixerGroup : bgmMixerGroup);
  source.Play();

  auto& list = audioSources[ev.key];
  // The new source is not filed yet, so Stop reaches just the older ones. If "BGM" holds
  // generation 3 and this play is 4, Stop returns 3 to the pool and the list ends up with 4 alone.
  // Stop empties the list but keeps the key.
  if (!ev.allowDuplicate && !list.empty()) Stop(ev.key);
  audioSources[ev.key].push_back(Playing{&source, generation});

  // A looping sound has no end to wait for, so it keeps its source until its key is stopped or its
  // object goes.
  if (!ev.loop) ScheduleReturn(source, generation, clip.clip->length());
}

void AudioPlayer::ScheduleReturn(engine::AudioSource& source, uint64_t generation, double seconds) {
  std::weak_ptr<AudioPlayer*> self = _self;
  engine::ComponentRef<engine::AudioSource> ref(&source);
  // The length is converted to whole microseconds: 1.5 seconds become 1500000. The wait uses
  // scaled time, so it follows the game's time scale, and it is tied to the source's lifetime.
  engine::Engine::Current()->GetScheduler().After(
      static_cast<int64_t>(seconds * 1e6), engine::TimeKind::Scaled,
      [self, ref, generation](bool canceled) {
        auto alive = self.lock();
        if (canceled || !alive) return;
        (*alive)->WaitFrames(ref, generation, kReturnFrames);
      },
      source.LifetimeToken());
}

// Counts down by rescheduling itself: from 10 it takes ten NextFrame steps to reach 0 and return
// the source. The source is looked up again at each step because it may be destroyed in between.
void AudioPlayer::WaitFrames(engine::ComponentRef<engine::AudioSource> ref, uint64_t generation, int frames) {
  engine::AudioSource* source = ref.get();
  if (!source) return;
  if (frames <= 0) {
    ReturnIfCurrent(source, generation);
    return;
  }
  std::weak_ptr<AudioPlayer*> self = _self;
  engine::Engine::Current()->GetScheduler().NextFrame(
      [self, ref, generation, frames](bool canceled) {
        auto alive = self.lock();
        if (canceled || !alive) return;
        (*alive)->WaitFrames(ref, generation, frames - 1);
      },
      source->LifetimeToken());
}

void AudioPlayer::ReturnIfCurrent(engine::AudioSource* source, uint64_t generation) {
  // If a play with generation 5 was stopped early and its source now serves generation 8, the
  // timer of 5 finds 8 here and leaves. If the source is idle in the pool, it finds no entry.
  auto g = _generation.find(source);
  if (g == _generation.end() || g->second != generation) return;  // returned, or reused by a later play
  if (!source->gameObject().activeSelf() || source->gameObject().IsPendingDestroy()) return;
  // The timer knows its generation but not its key, so all the lists are searched. Generations are
  // not reused, so other plays under the same key stay.
  for (auto& [key, list] : audioSources)
    std::erase_if(list, [&](const Playing& p) { return p.generation == generation; });
  StopAudioSource(*source);
}

// Not const, because it prunes first so that sources destroyed with their objects drop out of the
// count.
size_t AudioPlayer::PlayingCount(const std::string& key) {
  Prune();
  auto it = audioSources.find(key);
  return it == audioSources.end() ? 0 : it->second.size();
}

std::vector<engine::AudioSource*> AudioPlayer::SourcesOf(const std::string& key) {
  Prune();
  std::vector<engine::AudioSource*> out;
  if (auto it = audioSources.find(key); it != audioSources.end())
    for (auto& p : it->second) out.push_back(p.source.get());
  return out;
}

size_t AudioPlayer::PoolCount() {
  Prune();
  return audioSourcesPool.size();
}

}  // namespace zolt
