/*
 * Plays callbacks along a time line, with Advance as the core that Update feeds with the frame's
 * delta. Each step runs the spans, then the signals it passed, and only then moves the play head
 * and handles the end. Callbacks may call Play, Stop or Pause, which Advance notices through
 * playId_ and state_.
 */
#include "engine/anim/Timeline.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

Timeline& Timeline::AddSignal(double time, std::function<void()> fn) {
  signals_.push_back({time, std::move(fn)});
  std::stable_sort(signals_.begin(), signals_.end(), [](const Signal& a, const Signal& b) { return a.time < b.time; });
  return *this;
}

Timeline& Timeline::AddSpan(double start, double end, std::function<void(float)> fn) {
  // An end before the start collapses to a zero-length span, which reports 1.
  spans_.push_back({start, std::max(start, end), std::move(fn)});
  return *this;
}

double Timeline::duration() const {
  if (duration_ >= 0) return duration_;
  double d = 0;
  for (auto& s : signals_) d = std::max(d, s.time);
  for (auto& s : spans_) d = std::max(d, s.end);
  return d;
}

void Timeline::Awake() {
  if (playOnAwake) Play();
}

void Timeline::Play() {
  time_ = 0;
  state_ = State::Playing;
  firstStep_ = true;
  // Tells a restart inside a callback from the old play, since the state is Playing in both cases.
  ++playId_;
}

void Timeline::Stop() {
  state_ = State::Stopped;
  time_ = 0;
}

void Timeline::Pause() {
  if (state_ == State::Playing) state_ = State::Paused;
}

void Timeline::Resume() {
  if (state_ == State::Paused) state_ = State::Playing;
}

void Timeline::Update() { Advance(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void Timeline::Advance(double dt) {
  if (state_ != State::Playing || dt < 0) return;
  double d = duration();
  double from = time_;
  double to = from + dt;
  bool ended = to >= d;
  if (ended && wrapMode != WrapMode::Loop) to = d;
  uint64_t play = playId_;
  bool includeFrom = firstStep_;
  firstStep_ = false;
  // Spans first (the picture), then signals in time order. A callback may stop or
  // restart the timeline: then the rest of this step belongs to an old play.
  auto spans = spans_;
  // Walks a copy, because a callback that adds a span could reallocate the vector.
  for (auto& s : spans) {
    double t = std::clamp(to, s.start, s.end);
    // The step that crosses the end still runs, clamped: for a span from 1 to 2, a step from 1.9
    // to 2.3 delivers exactly 1.
    if (to >= s.start && (from <= s.end || includeFrom)) {
      float k = s.end > s.start ? static_cast<float>((t - s.start) / (s.end - s.start)) : 1.0f;
      s.fn(k);
      if (play != playId_ || state_ != State::Playing) return;
    }
  }
  auto signals = signals_;
  for (auto& s : signals) {
    // The start of a step counts only on the first one, so a signal at 0 fires, and one on the
    // border between two steps fires once.
    bool after = includeFrom ? s.time >= from : s.time > from;
    if (after && s.time <= to) {
      s.fn();
      if (play != playId_ || state_ != State::Playing) return;
    }
  }
  time_ = to;
  if (!ended) return;
  if (wrapMode == WrapMode::Loop && d > 0) {
    time_ = 0;
    firstStep_ = true;
    return;
  }
  if (wrapMode == WrapMode::None) {
    state_ = State::Stopped;
    time_ = 0;
  } else {
    state_ = State::Paused;  // Hold: stays on the last frame
  }
  // State and time are settled before these run, so a callback can call Play again.
  auto stopped = stopped_;
  for (auto& fn : stopped) fn();
}

}  // namespace engine
