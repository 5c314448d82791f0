/*
 * Runs one current state at a time: Play enters it, and Advance moves its normalised time, samples
 * the picture, fires the events passed and follows `next` at the end. Sampling comes before the
 * events, so a callback sees the picture already at the new time. Callbacks and samplers may call
 * Play themselves, which is why the code compares current_ with the state it began with before
 * going on.
 */
#include "engine/anim/Animator.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

namespace engine {

int Animator::StringToHash(const std::string& name) {
  // FNV-1a: stable across runs and builds, so hashes may be stored or compared.
  uint32_t h = 2166136261u;
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

AnimatorState& Animator::AddState(const std::string& name, float length, bool loop) {
  AnimatorState s;
  s.name = name;
  s.hash = StringToHash(name);
  // Advance divides by the length, so zero or less becomes a tiny positive value and such a state
  // ends almost at once.
  s.length = length > 0 ? length : 0.0001f;
  s.loop = loop;
  states_.push_back(std::move(s));
  return states_.back();
}

AnimatorState* Animator::FindState(int hash) {
  for (auto& s : states_)
    if (s.hash == hash) return &s;
  return nullptr;
}

const std::string& Animator::currentStateName() const {
  static const std::string none;
  return current_ ? current_->name : none;
}

void Animator::Play(int hash, int /*layer*/, float normalizedTime) {
  AnimatorState* s = FindState(hash);
  if (!s) {
    Log::Warning("Animator on {0}: no state with hash {1}", gameObject().name(), hash);
    return;
  }
  current_ = s;
  normalized_ = normalizedTime < 0 ? 0 : normalizedTime;
  fireAtStart_ = true;
  if (current_->sample) current_->sample(current_->loop ? std::fmod(normalized_, 1.0f) : std::min(normalized_, 1.0f));
}

void Animator::Start() {
  // A state played before the first frame wins over the default; a hash of 0 means no default was
  // set.
  if (!current_ && default_ != 0) Play(default_);
}

void Animator::Update() { Advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void Animator::FireBetween(float from, float to) {
  // Events in (from, to]; the first advance after Play also takes those at `from`.
  // A callback may Play another state: stop firing this one's then.
  AnimatorState* state = current_;
  bool includeFrom = fireAtStart_;
  fireAtStart_ = false;
  // Iterates over a copy, so a callback may add events to this state without invalidating the
  // loop.
  auto events = state->events;
  if (!state->loop) {
    for (auto& e : events) {
      bool after = includeFrom ? e.normalizedTime >= from : e.normalizedTime > from;
      if (after && e.normalizedTime <= to && e.callback) {
        e.callback();
        if (current_ != state) return;
      }
    }
    return;
  }
  // Loops: walk each pass crossed.
  float pass = std::floor(from);
  // Example: from 0.9 to 1.2 with an event at 0.1, pass 0 gives 0.1, already behind, and pass 1
  // gives 1.1, which fires.
  while (pass <= to) {
    for (auto& e : events) {
      float t = pass + e.normalizedTime;
      bool after = includeFrom ? t >= from : t > from;
      if (after && t <= to && e.callback) {
        e.callback();
        if (current_ != state) return;
      }
    }
    pass += 1;
  }
}

void Animator::Advance(float dt) {
  if (!current_ || dt < 0) return;
  AnimatorState* state = current_;
  float from = normalized_;
  // Seconds become a share of the length: 0.5 s of a 2 s state at speed 1 adds 0.25.
  float to = from + dt * speed * state->speed / state->length;
  if (!state->loop && to > 1) to = 1;
  // A finished state no longer samples or fires. The flag lets a state entered at 1 through once,
  // so its events at 1 still run.
  if (!state->loop && from >= 1 && !fireAtStart_) {
    if (!state->next.empty()) Play(state->next);
    return;
  }
  normalized_ = to;
  if (state->sample) state->sample(state->loop ? std::fmod(to, 1.0f) : to);
  FireBetween(from, to);
  // The next state begins at 0; time beyond the end is not carried over.
  if (current_ == state && !state->loop && normalized_ >= 1 && !state->next.empty()) Play(state->next);
}

}  // namespace engine
