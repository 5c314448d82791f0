#pragma once
#include <map>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

// One callback of a state, at a normalised time (0 start .. 1 end).
struct AnimationEvent {
  float normalizedTime = 1;
  std::function<void()> callback;
};

// A state of the machine: it lasts `length` seconds (at speed 1), may loop, samples
// its picture through `sample(normalizedTime)`, calls its events as their times pass,
// and, when it does not loop, moves on to `next` (a state name) at its end.
struct AnimatorState {
  std::string name;
  int hash = 0;
  float length = 1;
  bool loop = false;
  float speed = 1;
  std::string next;
  std::function<void(float normalizedTime)> sample;
  std::vector<AnimationEvent> events;

  AnimatorState& AddEvent(float normalizedTime, std::function<void()> fn) {
    events.push_back({normalizedTime, std::move(fn)});
    return *this;
  }
};

// Animation state machine: states by name, Play by the hash of a name. Advances
// with the game's scaled time (or unscaled, for screens that run while paused).
class Animator : public Component {
 public:
  static int StringToHash(const std::string& name);

  AnimatorState& AddState(const std::string& name, float length, bool loop = false);
  AnimatorState* FindState(int hash);
  // The state entered on the first frame when nothing was played before.
  void SetDefaultState(const std::string& name) { default_ = StringToHash(name); }

  // Enters the state at normalizedTime (0: its start). An unknown hash logs a
  // warning and keeps the current state. Events at exactly the start time fire on
  // the next advance.
  void Play(int stateNameHash, int layer = -1, float normalizedTime = 0);
  void Play(const std::string& stateName) { Play(StringToHash(stateName)); }

  int currentStateHash() const { return current_ ? current_->hash : 0; }
  const std::string& currentStateName() const;
  bool IsInState(int hash) const { return current_ && current_->hash == hash; }
  // Normalised time of the current state: 0..1, and beyond 1 for finished non-loops
  // is clamped to 1; loops count up (1.5 = halfway through the second pass).
  float normalizedTime() const { return normalized_; }
  float currentStateLength() const { return current_ ? current_->length : 0; }

  float speed = 1;
  bool unscaledTime = false;

  // Float parameters by name (a missing one reads 0), for what the states read.
  void SetFloat(const std::string& name, float value) { floats_[name] = value; }
  float GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.f : it->second;
  }

  // Advances by dt seconds (Update does this every frame).
  void Advance(float dt);

 protected:
  void Start() override;
  void Update() override;

 private:
  void FireBetween(float from, float to);
  std::deque<AnimatorState> states_;  // stable references as states are added
  AnimatorState* current_ = nullptr;
  float normalized_ = 0;
  bool fireAtStart_ = false;
  int default_ = 0;
  std::map<std::string, float> floats_;
};

}  // namespace engine
