#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/async/Cancellation.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class Engine;

// Values a tween carries, widened to doubles so that int counters stay exact.
using TweenValueGetter = std::function<void(double* out)>;
using TweenValueSetter = std::function<void(const double* in)>;

enum class TweenKind : uint8_t {
  Value,  // from the value at start to an end value
  Shake,  // random offsets around the start value, back to it at the end
  Punch,  // offsets toward start + punch and back, oscillating, back to the start
};

// What a new tweener is made of; the typed forms in Tween.h fill it in.
struct TweenerSpec {
  TweenTarget target;
  TweenKind kind = TweenKind::Value;
  uint8_t dims = 1;      // 1 to 4 components
  bool isInt = false;    // rounds the value written
  bool snapping = false; // rounds every component (shakes)
  bool fadeOut = true;   // shakes: the offsets shrink toward the end
  TweenValueGetter get;
  TweenValueSetter set;
  double end[4] = {0, 0, 0, 0};  // Value: end value; Shake: strength; Punch: punch
  float duration = 0;
  int vibrato = 10;
  float randomness = 90;  // shakes, degrees
  float elasticity = 1;   // punches, 0..1
};

// The engine extension that owns and steps every tween: Engine::Extension<TweenManager>().
// Tweens step in the engine's Tweens phase with the frame's scaled or unscaled delta.
// A tween's first step is in the frame after the one that created it, so that code
// creating it can still configure it (delay, ease, link, callbacks) and a tween made
// during the Tweens phase never sees part of a frame twice.
// Storage is a pool sized by SetCapacity; when more tweens live at once it grows and
// logs one warning.
class TweenManager {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager();
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The running engine's manager, or nullptr; never creates one.
  static TweenManager* Current();
  // The running engine's manager, made on first use; nullptr without an engine or
  // while the manager is shutting down.
  static TweenManager* Obtain();

  void SetCapacity(int tweens, int sequences);

  TweenHandle CreateTweener(TweenerSpec spec);
  SequenceHandle CreateSequence();

  // Kills the top-level tween of that target (not tweens inside sequences).
  bool Kill(TweenTarget target, bool complete = false);
  // Every tween whose target object is `object`, also inside sequences (those are
  // skipped by their sequence). Returns how many.
  int KillTweensOf(const void* object, bool complete = false);
  int KillAll(bool complete = false);

  int ActiveTweenCount() const { return liveTweeners_; }
  int ActiveSequenceCount() const { return liveSequences_; }

 private:
  friend class TweenHandle;
  friend class SequenceHandle;
  friend class TweenAwaiter;

  static constexpr uint32_t kNone = 0xffffffffu;
  enum class State : uint8_t { Free, Top, Nested };
  enum class Result : uint8_t { Running, Done, Killed, Gone };

  struct Child {
    int64_t at = 0;    // start on the parent's timeline, micros
    int64_t span = 0;  // delay + all loops of the child
    uint32_t index = kNone, generation = 0;  // kNone: a callback
    bool done = false;
    std::function<void()> callback;
  };

  struct Node {
    uint32_t generation = 1;
    State state = State::Free;
    bool isSequence = false;
    bool started = false;
    bool finishedOnce = false;  // inside a sequence: reached its end at least once
    bool unscaled = false;
    bool hasLink = false;
    bool paused = false;
    Ease ease = kDefaultEase;
    LoopType loopType = LoopType::Restart;
    int loops = 1;
    int64_t delay = 0, duration = 0, elapsed = 0;  // micros
    int64_t createdFrame = 0;
    CancellationToken link;
    std::function<void()> onStart, onUpdate, onComplete, onKill;
    std::vector<std::coroutine_handle<>> waiters;
    // Tweeners.
    TweenerSpec spec;
    double from[4] = {0, 0, 0, 0};
    uint32_t seed = 0;
    // Sequences.
    std::vector<Child> children;
    int64_t lastStart = 0;
    int64_t cursor = -1;  // timeline position of the last step; -1 before the start
    int64_t loopIndex = -1;
  };

  Node* Resolve(uint32_t serial, uint32_t index, uint32_t generation);
  uint32_t Allocate(bool sequence);
  void Step();
  Result Evaluate(uint32_t idx, int64_t pos, bool callbacks);
  Result EvaluateSequence(uint32_t idx, int64_t pos, bool callbacks);
  Result RunChildren(uint32_t seq, int64_t from, int64_t to, bool callbacks);
  void Rewind(uint32_t idx);
  void Capture(Node& n);
  void Apply(Node& n, double p);
  void Finish(uint32_t idx, bool completed);
  void CompleteNow(uint32_t idx);
  void KillNode(uint32_t idx, bool complete);
  void AddTween(uint32_t seq, const TweenHandle& tween, int64_t at, bool setLastStart);
  void AddChild(uint32_t seq, int64_t at, uint32_t child, bool setLastStart);
  void AddCallback(uint32_t seq, int64_t at, std::function<void()> fn);
  static int64_t Span(const Node& n);

  Engine& engine_;
  uint32_t serial_;
  int hookId_ = 0;
  std::vector<Node> nodes_;
  std::vector<uint32_t> free_;
  struct Entry {
    uint32_t index, generation;
    TweenTarget target;  // here too, so that finding the tween to replace stays in one array
  };
  std::vector<Entry> top_;  // top-level tweens in creation order
  int tweenCapacity_ = 200, sequenceCapacity_ = 50;
  int liveTweeners_ = 0, liveSequences_ = 0;
  bool warnedGrowth_ = false;
  bool shuttingDown_ = false;
};

}  // namespace engine
