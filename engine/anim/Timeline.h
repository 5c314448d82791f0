#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// A timeline of timed callbacks (signals) and spans that sample a value over their
// time, played from 0 to its duration on the game's scaled time (or unscaled).
class Timeline : public Component {
 public:
  enum class State { Stopped, Playing, Paused };
  enum class WrapMode { None, Hold, Loop };

  // A signal at `time` seconds.
  Timeline& AddSignal(double time, std::function<void()> fn);
  // Calls fn(t) with t running 0..1 while the play head is inside [start, end].
  Timeline& AddSpan(double start, double end, std::function<void(float)> fn);
  // Duration: the explicit one, else the end of the last signal or span.
  double duration() const;
  void SetDuration(double seconds) { duration_ = seconds; }

  void Play();
  void Stop();
  void Pause();
  void Resume();
  double time() const { return time_; }
  State state() const { return state_; }
  // Runs when a play reaches its end (not on Stop).
  void OnStopped(std::function<void()> fn) { stopped_.push_back(std::move(fn)); }

  WrapMode wrapMode = WrapMode::None;
  bool unscaledTime = false;
  bool playOnAwake = false;

  void Advance(double dt);

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Signal {
    double time;
    std::function<void()> fn;
  };
  struct Span {
    double start, end;
    std::function<void(float)> fn;
  };
  std::vector<Signal> signals_;
  std::vector<Span> spans_;
  std::vector<std::function<void()>> stopped_;
  double duration_ = -1;
  double time_ = 0;
  bool firstStep_ = false;
  State state_ = State::Stopped;
  uint64_t playId_ = 0;
};

}  // namespace engine
