/*
 * Plays a trophy's animation when its invoker raises PlayTrophy or when F is pressed; both paths
 * go through the virtual Play, so a subclass changes them together. Without a timeline, the base
 * plays nothing and its duration is 0.
 */
#include "skin_model/model/Trophy.h"

#include "engine/anim/Timeline.h"
#include "engine/core/Engine.h"
#include "skin_model/model/TrophyAnimationInvoker.h"

namespace zolt {

double Trophy::AnimationDuration() const { return _playableDirector ? _playableDirector->duration() : 0.0; }

void Trophy::Play() { PlayTimeline(); }

void Trophy::PlayTimeline() {
  if (_playableDirector) _playableDirector->Play();
}

void Trophy::Initialize(TrophyAnimationInvoker& invoker) {
  _trophyAnimationInvoker = &invoker;
  _playSubscription = invoker.PlayTrophy.Subscribe([this] { Play(); });
}

void Trophy::OnDisable() { _playSubscription.Dispose(); }

void Trophy::Update() {
  engine::Engine* e = engine::Engine::Current();
  if (e && e->input().GetKeyDown(engine::Key::F)) Play();
}

}  // namespace zolt
