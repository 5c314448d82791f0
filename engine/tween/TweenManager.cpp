/*
 * Owns a pool of tween nodes and advances the top-level ones from a hook in the engine's Tweens
 * phase. Step adds the frame's time to a node and calls Evaluate, which writes a tweener's value
 * or hands a sequence on to its children; the result tells the caller whether to Finish the node.
 * Sequences drive their children by position, so the same code plays forwards, backwards and over
 * loops. Callbacks and resumed coroutines may create or kill tweens, so nodes are looked up again
 * by index and their generation compared after such code runs. Finishing frees the slot and
 * advances its generation, which makes old handles and list entries stale.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace engine {

namespace {

constexpr const char* kGrowthWarning = "Tween capacity exceeded; the tween pool grows";

// Starts at 1 because 0 is the serial of a default handle. Each manager takes a new one, so
// handles from an earlier engine do not match.
uint32_t gNextSerial = 1;
// While a manager shuts down, code it resumes must not make a new one inside the
// engine's extension teardown.
bool gShuttingDown = false;


int64_t ToMicros(float seconds) {
  if (!(seconds > 0)) return 0;
  return std::llround(static_cast<double>(seconds) * 1e6);
}

// Deterministic per-step random numbers in [0, 1) from a seed drawn at start, so
// that a shake can be evaluated at any point of its time (sequences rewind it).
double Hash01(uint32_t seed, uint32_t k) {
  // Seed and k fill separate halves of the 64-bit word, so different pairs start from different
  // inputs.
  uint64_t z = (static_cast<uint64_t>(seed) << 32 | k) + 0x9E3779B97F4A7C15ull;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  // The shift leaves 53 bits, which a double holds exactly; dividing by 2^53 keeps the result
  // below 1.
  return static_cast<double>(z >> 11) * (1.0 / 9007199254740992.0);
}

// Number of stretches the motion is divided into: vibrato 10 over 0.5 s gives 5. At least 2 are
// needed, since the last point is always zero and a single one would give no movement.
int Segments(const TweenerSpec& s) {
  int n = static_cast<int>(static_cast<float>(s.vibrato) * s.duration);
  return std::max(2, n);
}

// Offset of point k of a shake or punch (the last point is the start again).
void OffsetPoint(const TweenerSpec& s, uint32_t seed, int k, int n, double out[4]) {
  out[0] = out[1] = out[2] = out[3] = 0;
  // Point -1 is the start and point n - 1 the end; both have zero offset, so the motion leaves
  // from and returns to the captured value.
  if (k < 0 || k >= n - 1) return;
  // With n = 4, points 0, 1 and 2 get 1, 0.75 and 0.5.
  const double decay = static_cast<double>(n - k) / n;
  if (s.kind == TweenKind::Punch) {
    const double elastic = std::clamp(static_cast<double>(s.elasticity), 0.0, 1.0);
    // Odd points swing to the opposite side, scaled by elasticity. With n = 4 and elasticity 0.5
    // the factors are 1, -0.375, 0.5 and then 0; elasticity 0 never crosses the start value.
    const double f = (k % 2 == 0) ? decay : -decay * elastic;
    for (int d = 0; d < s.dims; ++d) out[d] = s.end[d] * f;
    return;
  }
  const double amp = s.fadeOut ? decay : 1.0;
  // Lies within plus or minus randomness, in degrees.
  const double jitter = (Hash01(seed, static_cast<uint32_t>(k)) * 2 - 1) * s.randomness;
  // The fixed second argument gives one base angle for the whole shake. Adding 180 degrees per
  // point then throws it back and forth along that axis, with only the jitter bending it.
  const double base = s.dims == 1 ? 0.0 : Hash01(seed, 0xffffffffu) * 360.0;
  const double angle = (base + 180.0 * k + jitter) * std::numbers::pi / 180.0;
  if (s.dims == 1) {
    out[0] = s.end[0] * amp * std::cos(angle);
  } else {
    // A plane game: position shakes stay in x and y.
    out[0] = s.end[0] * amp * std::cos(angle);
    out[1] = s.end[1] * amp * std::sin(angle);
  }
}

}  // namespace

TweenManager::TweenManager(Engine& engine) : engine_(engine), serial_(gNextSerial++) {
  // The hook captures this, so the destructor has to remove it.
  hookId_ = engine_.AddHook(Engine::Phase::Tweens, [this] { Step(); });
  SetCapacity(tweenCapacity_, sequenceCapacity_);
}

TweenManager::~TweenManager() {
  shuttingDown_ = true;
  // Saved and restored rather than cleared, so that a teardown running inside another one leaves
  // the flag set for the outer one.
  const bool previous = gShuttingDown;
  gShuttingDown = true;
  engine_.RemoveHook(hookId_);
  // Kill everything so that no awaiter is left hanging; the scenes still exist here.
  for (size_t i = 0; i < top_.size(); ++i) {
    // Copied because Finish runs user code.
    Entry e = top_[i];
    if (nodes_[e.index].generation == e.generation && nodes_[e.index].state == State::Top) Finish(e.index, false);
  }
  // Sequences have already finished their own children above; this pass catches whatever nodes are
  // still in use.
  for (uint32_t i = 0; i < nodes_.size(); ++i)
    if (nodes_[i].state != State::Free) Finish(i, false);
  gShuttingDown = previous;
}

TweenManager* TweenManager::Current() {
  Engine* e = Engine::Current();
  if (!e) return nullptr;
  TweenManager* m = e->FindExtension<TweenManager>();
  // Hiding a manager that is shutting down turns handle operations in callbacks and resumed
  // coroutines into no-ops.
  return m && !m->shuttingDown_ ? m : nullptr;
}

// Unlike Current, this creates the manager on first use, except while one is being torn down.
TweenManager* TweenManager::Obtain() {
  Engine* e = Engine::Current();
  if (!e || gShuttingDown) return nullptr;
  if (TweenManager* m = e->FindExtension<TweenManager>()) return m->shuttingDown_ ? nullptr : m;
  return &e->Extension<TweenManager>();
}

// Reserves room up front so that creating tweens within the limits does not move the nodes.
// Smaller numbers lower the limits but release no memory.
void TweenManager::SetCapacity(int tweens, int sequences) {
  tweenCapacity_ = std::max(1, tweens);
  sequenceCapacity_ = std::max(1, sequences);
  const size_t total = static_cast<size_t>(tweenCapacity_ + sequenceCapacity_);
  nodes_.reserve(total);
  free_.reserve(total);
  top_.reserve(total);
}

// The gate for every handle: the serial rejects other managers, the bounds check protects the
// access, and the generation rejects a slot that has been reused since.
TweenManager::Node* TweenManager::Resolve(uint32_t serial, uint32_t index, uint32_t generation) {
  if (serial != serial_ || index >= nodes_.size()) return nullptr;
  Node& n = nodes_[index];
  if (n.generation != generation || n.state == State::Free) return nullptr;
  return &n;
}

uint32_t TweenManager::Allocate(bool sequence) {
  int& live = sequence ? liveSequences_ : liveTweeners_;
  // A reference, so doubling it below also updates the member that the new total is computed from.
  int& cap = sequence ? sequenceCapacity_ : tweenCapacity_;
  if (live + 1 > cap) {
    if (!warnedGrowth_) {
      warnedGrowth_ = true;
      Log::Warning(kGrowthWarning);
    }
    // A limit of 200 becomes 400. The warning is given once per manager, the growth happens every
    // time.
    cap = std::max(cap * 2, live + 1);
    const size_t total = static_cast<size_t>(tweenCapacity_ + sequenceCapacity_);
    nodes_.reserve(total);
    free_.reserve(total);
    top_.reserve(total);
  }
  ++live;
  uint32_t idx;
  if (!free_.empty()) {
    idx = free_.back();
    free_.pop_back();
  } else {
    idx = static_cast<uint32_t>(nodes_.size());
    nodes_.emplace_back();
  }
  // A reused slot keeps the generation Finish gave it. Callbacks, waiters, children and spec were
  // cleared there, so only the plain fields are reset here.
  Node& n = nodes_[idx];
  n.state = State::Top;
  n.isSequence = sequence;
  n.started = n.finishedOnce = n.unscaled = n.hasLink = n.paused = false;
  n.ease = sequence ? Ease::Linear : kDefaultEase;
  n.loopType = LoopType::Restart;
  n.loops = 1;
  n.delay = n.duration = n.elapsed = 0;
  n.createdFrame = engine_.time().frameCount;
  n.seed = 0;
  n.lastStart = 0;
  // Before time 0, so that a callback placed exactly at 0 counts as crossed on the first step.
  n.cursor = -1;
  n.loopIndex = -1;
  // The target is left empty; CreateTweener fills it in right after, while this entry is still the
  // last.
  top_.push_back({idx, n.generation, {}});
  return idx;
}

TweenHandle TweenManager::CreateTweener(TweenerSpec spec) {
  // Must come before Allocate, or the new tween would match its own target. It also runs
  // callbacks, so no node reference may be held across it.
  if (spec.target.object) Kill(spec.target, false);
  // Values are passed around in arrays of four doubles.
  spec.dims = static_cast<uint8_t>(std::clamp<int>(spec.dims, 1, 4));
  const uint32_t idx = Allocate(false);
  top_.back().target = spec.target;
  Node& n = nodes_[idx];
  n.duration = ToMicros(spec.duration);
  n.spec = std::move(spec);
  return TweenHandle(serial_, idx, n.generation);
}

SequenceHandle TweenManager::CreateSequence() {
  const uint32_t idx = Allocate(true);
  return SequenceHandle(serial_, idx, nodes_[idx].generation);
}

// Delay counts once, duration per loop: 0.5 s plus 3 loops of 1 s is 3500000. Endless tweens give
// the largest integer, so nothing may be added to that result.
int64_t TweenManager::Span(const Node& n) {
  if (n.loops < 0) return std::numeric_limits<int64_t>::max();
  return n.delay + n.duration * n.loops;
}

// Runs at the first step rather than at creation, so the start value is the one the target has
// after the delay.
void TweenManager::Capture(Node& n) {
  if (n.spec.get) n.spec.get(n.from);
  // Plain value tweens draw nothing, which leaves the global random sequence undisturbed.
  if (n.spec.kind != TweenKind::Value) n.seed = Random::Global().NextU32();
}

void TweenManager::Apply(Node& n, double p) {
  const TweenerSpec& s = n.spec;
  if (!s.set) return;
  double v[4] = {0, 0, 0, 0};
  const double e = EaseValue(n.ease, p);
  if (s.kind == TweenKind::Value) {
    for (int d = 0; d < s.dims; ++d) v[d] = e >= 1 ? s.end[d] : n.from[d] + (s.end[d] - n.from[d]) * e;
    if (s.isInt) v[0] = std::round(v[0]);
  } else {
    const int segments = Segments(s);
    // With 4 segments and an eased value of 0.3, pos is 1.2: segment 1, 0.2 of the way from point
    // 0 to point 1.
    const double pos = e * segments;
    int k = static_cast<int>(std::floor(pos));
    double local = pos - k;
    // An eased value of 1 or more holds at the last point and one below 0 at the first, so easing
    // overshoot never leaves the table of points.
    if (k >= segments) {
      k = segments - 1;
      local = 1;
    } else if (k < 0) {
      k = 0;
      local = 0;
    }
    double a[4], b[4];
    OffsetPoint(s, n.seed, k - 1, segments, a);
    OffsetPoint(s, n.seed, k, segments, b);
    for (int d = 0; d < s.dims; ++d) {
      v[d] = n.from[d] + a[d] + (b[d] - a[d]) * local;
      if (s.snapping) v[d] = std::round(v[d]);
    }
  }
  s.set(v);
}

namespace {
// Loop arithmetic shared by tweeners and sequences.
struct Progress {
  int64_t loop = 0;
  double frac = 0;
  bool done = false;
};
// Reports which loop a position is in and how far through it. With 1 s and 3 loops, 2.5 s is loop
// 2 at 0.5. At 3 s it stays in loop 2 at fraction 1 instead of starting a loop 3 at 0, so the
// final value is the end value.
Progress ComputeProgress(int64_t active, int64_t duration, int loops) {
  Progress p;
  // Zero length is done at once, even when endless, and never reaches the division below.
  if (duration <= 0) {
    p.loop = loops > 0 ? loops - 1 : 0;
    p.frac = 1;
    p.done = true;
  } else if (loops >= 0 && active >= duration * loops) {
    p.loop = loops - 1;
    p.frac = 1;
    p.done = true;
  } else {
    p.loop = active / duration;
    p.frac = static_cast<double>(active % duration) / static_cast<double>(duration);
  }
  return p;
}
}  // namespace

// Puts a node at pos, counted from its start with the delay included. Killed means its linked
// owner is gone and the caller must Finish it; Gone means a callback already ended it and the slot
// must not be touched.
TweenManager::Result TweenManager::Evaluate(uint32_t idx, int64_t pos, bool callbacks) {
  {
    Node& n = nodes_[idx];
    // Checked before anything is written, so a destroyed owner's setter is not called.
    if (n.hasLink && n.link.IsCancellationRequested()) return Result::Killed;
    if (n.isSequence) return EvaluateSequence(idx, pos, callbacks);
    if (pos < n.delay) {
      if (n.started) Apply(n, 0);  // rewound by its sequence
      return Result::Running;
    }
  }
  const uint32_t gen = nodes_[idx].generation;
  if (!nodes_[idx].started) {
    Node& n = nodes_[idx];
    n.started = true;
    Capture(n);
    if (callbacks && n.onStart) {
      // Moved out before the call: if the callback kills this tween, Finish clears the node's
      // functions, and the one running must not be destroyed.
      auto fn = std::move(n.onStart);
      n.onStart = nullptr;
      fn();
      if (nodes_[idx].generation != gen) return Result::Gone;
    }
  }
  Node& n = nodes_[idx];
  const Progress pr = ComputeProgress(pos - n.delay, n.duration, n.loops);
  // Odd loops run backwards, so a yoyo with 2 loops ends on its start value.
  const bool backward = n.loopType == LoopType::Yoyo && pr.loop % 2 == 1;
  Apply(n, backward ? 1 - pr.frac : pr.frac);
  if (callbacks && n.onUpdate) {
    auto fn = std::move(n.onUpdate);
    n.onUpdate = nullptr;
    fn();
    Node& m = nodes_[idx];
    if (m.generation != gen) return Result::Gone;
    // Put back for the next step, unless the callback installed a replacement for itself.
    if (!m.onUpdate) m.onUpdate = std::move(fn);
  }
  return pr.done ? Result::Done : Result::Running;
}

// Maps pos to one point on the timeline, then moves the children from the last point to it. Loop,
// yoyo and ease are all resolved here, so children see only a plain position.
TweenManager::Result TweenManager::EvaluateSequence(uint32_t idx, int64_t pos, bool callbacks) {
  const uint32_t gen = nodes_[idx].generation;
  if (pos < nodes_[idx].delay) return Result::Running;
  if (!nodes_[idx].started) {
    Node& n = nodes_[idx];
    n.started = true;
    if (callbacks && n.onStart) {
      auto fn = std::move(n.onStart);
      n.onStart = nullptr;
      fn();
      if (nodes_[idx].generation != gen) return Result::Gone;
    }
  }
  Node* n = &nodes_[idx];
  const int64_t total = n->duration;
  const Progress pr = ComputeProgress(pos - n->delay, total, n->loops);
  const bool yoyo = n->loopType == LoopType::Yoyo;
  int64_t lin = std::llround(pr.frac * static_cast<double>(total));
  // For a 2 s timeline a quarter into an odd loop, 500000 becomes 1500000.
  if (yoyo && pr.loop % 2 == 1) lin = total - lin;
  int64_t target = 0;
  if (total > 0) {
    target = std::llround(EaseValue(n->ease, static_cast<double>(lin) / static_cast<double>(total)) *
                          static_cast<double>(total));
    // An ease that overshoots would otherwise leave the timeline.
    target = std::clamp<int64_t>(target, 0, total);
  }
  if (n->loopIndex >= 0 && pr.loop != n->loopIndex) {
    // Finish the loop that ended in this step, then start the next one.
    const bool wasBackward = yoyo && n->loopIndex % 2 == 1;
    // A backward loop ends at 0, a forward one at total. Playing up to it first lets steps near
    // the end finish and their callbacks run before the next loop begins.
    const int64_t boundary = wasBackward ? 0 : total;
    if (RunChildren(idx, n->cursor, boundary, callbacks) == Result::Gone) return Result::Gone;
    n = &nodes_[idx];
    if (!yoyo) {
      Rewind(idx);
      n = &nodes_[idx];
      // Restarting from -1 lets callbacks at time 0 fire again in the new loop.
      n->cursor = -1;
    } else {
      // Yoyo turns round where it stands. A callback exactly on the turning point has just fired
      // and is not crossed again, because the starting end of the range is excluded.
      n->cursor = boundary;
    }
  }
  n->loopIndex = pr.loop;
  if (RunChildren(idx, n->cursor, target, callbacks) == Result::Gone) return Result::Gone;
  n = &nodes_[idx];
  n->cursor = target;
  if (callbacks && n->onUpdate) {
    auto fn = std::move(n->onUpdate);
    n->onUpdate = nullptr;
    fn();
    Node& m = nodes_[idx];
    if (m.generation != gen) return Result::Gone;
    if (!m.onUpdate) m.onUpdate = std::move(fn);
  }
  return pr.done ? Result::Done : Result::Running;
}

TweenManager::Result TweenManager::RunChildren(uint32_t seq, int64_t from, int64_t to, bool callbacks) {
  const uint32_t gen = nodes_[seq].generation;
  // The count stays valid throughout: a started sequence takes no more steps, and if it is
  // finished the generation checks leave the loop.
  const size_t count = nodes_[seq].children.size();
  const bool forward = to >= from;
  for (size_t k = 0; k < count; ++k) {
    // Backwards the children run in reverse, so the earlier of two steps on one property writes
    // last.
    const size_t j = forward ? k : count - 1 - k;
    Child& c = nodes_[seq].children[j];
    if (c.index == kNone) {
      // The range excludes from and includes to, so consecutive steps never fire a callback twice.
      // Going from 0 to 500000 fires one at 500000; the next step starts beyond it.
      const bool crossed = forward ? (c.at > from && c.at <= to) : (c.at < from && c.at >= to);
      if (!crossed || !callbacks || !c.callback) continue;
      auto fn = std::move(c.callback);
      c.callback = nullptr;
      fn();
      if (nodes_[seq].generation != gen) return Result::Gone;
      // Restored so that it can fire again in a later loop or on the way back.
      nodes_[seq].children[j].callback = std::move(fn);
      continue;
    }
    const uint32_t ci = c.index;
    Node& child = nodes_[ci];
    // The child may have been killed on its own; the sequence keeps its time but skips it.
    if (child.generation != c.generation || child.state != State::Nested) continue;
    const int64_t local = to - c.at;
    // A step not reached yet is left alone on the way forward: after a restart it
    // has been rewound already, and writing its start value again would overwrite
    // the earlier steps of the same property. Backward, it returns to its start.
    if (local < 0 && (forward || !child.started)) continue;
    // A finished child is not written again, which leaves its property free for later steps.
    // Moving back inside its span wakes it up.
    if (c.done && local >= c.span) continue;
    const Result r = Evaluate(ci, std::max<int64_t>(local, 0), callbacks);
    if (nodes_[seq].generation != gen) return Result::Gone;
    if (r == Result::Gone) continue;
    if (r == Result::Killed) {
      // Only the child loses its owner here; the rest of the sequence plays on.
      Finish(ci, false);
      if (nodes_[seq].generation != gen) return Result::Gone;
      continue;
    }
    nodes_[seq].children[j].done = r == Result::Done;
    if (r != Result::Done || nodes_[ci].finishedOnce) continue;
    // First time this child reached its end: its completion and its awaiters.
    Node& done = nodes_[ci];
    // Survives rewinding, so a child's OnComplete runs and its awaiters resume in the first loop
    // only.
    done.finishedOnce = true;
    auto waiters = std::move(done.waiters);
    done.waiters.clear();
    std::function<void()> fn;
    if (callbacks) {
      fn = std::move(done.onComplete);
      done.onComplete = nullptr;
    }
    if (fn) {
      fn();
      if (nodes_[seq].generation != gen) {
        // These handles were taken off the node and exist only in this local list, so they must be
        // resumed before leaving.
        for (auto h : waiters) h.resume();
        return Result::Gone;
      }
    }
    for (auto h : waiters) h.resume();
    if (nodes_[seq].generation != gen) return Result::Gone;
  }
  return Result::Running;
}

// Returns a node and everything below it to its start values. The started flag stays set, so the
// start values captured in the first loop are reused rather than read again.
void TweenManager::Rewind(uint32_t idx) {
  Node& n = nodes_[idx];
  if (!n.isSequence) {
    if (n.started) Apply(n, 0);
    return;
  }
  // Last child first: when several steps drive the same property, the earliest one's start value
  // has to be what remains.
  for (size_t k = n.children.size(); k-- > 0;) {
    Child& c = nodes_[idx].children[k];
    c.done = false;
    if (c.index == kNone) continue;
    Node& child = nodes_[c.index];
    if (child.generation != c.generation || child.state != State::Nested || !child.started) continue;
    Rewind(c.index);
    Node& rewound = nodes_[c.index];
    if (rewound.isSequence) {
      // A nested sequence replays from the beginning, including callbacks at 0, without treating
      // it as a loop change.
      rewound.cursor = -1;
      rewound.loopIndex = -1;
    }
  }
}

// The one place where a node ends. It takes everything it still needs into locals, frees the slot,
// then runs OnComplete, ends the children, runs OnKill and resumes the awaiters. Calling it on a
// free slot does nothing.
void TweenManager::Finish(uint32_t idx, bool completed) {
  Node& n = nodes_[idx];
  if (n.state == State::Free) return;
  auto onComplete = std::move(n.onComplete);
  auto onKill = std::move(n.onKill);
  auto waiters = std::move(n.waiters);
  auto children = std::move(n.children);
  (n.isSequence ? liveSequences_ : liveTweeners_)--;
  n.onStart = n.onUpdate = n.onComplete = n.onKill = nullptr;
  n.waiters.clear();
  n.children.clear();
  n.spec = TweenerSpec{};
  n.link = CancellationToken{};
  n.hasLink = false;
  n.paused = false;
  n.state = State::Free;
  // Makes every existing handle and list entry for this slot stale. Zero is skipped on
  // wrap-around, as default handles carry it.
  if (++n.generation == 0) n.generation = 1;
  free_.push_back(idx);
  // The slot is free before any user code runs: that code may make new tweens.
  if (completed && onComplete) onComplete();
  for (auto& c : children) {
    if (c.index == kNone) continue;
    Node& child = nodes_[c.index];
    // Children that reached their end have already run OnComplete from RunChildren; the rest count
    // as killed.
    if (child.generation == c.generation && child.state == State::Nested) Finish(c.index, false);
  }
  if (onKill) onKill();
  for (auto h : waiters) h.resume();
}

void TweenManager::CompleteNow(uint32_t idx) {
  Node& n = nodes_[idx];
  if (n.loops < 0) {
    // An endless tween completes at the end of its current loop.
    int64_t loop = n.isSequence ? std::max<int64_t>(n.loopIndex, 0)
                                : (n.duration > 0 ? std::max<int64_t>(0, n.elapsed - n.delay) / n.duration : 0);
    // With no delay, 1 s per loop and 2.5 s elapsed, loop is 2 and loops becomes 3, so the tween
    // ends at 3 s.
    n.loops = static_cast<int>(std::min<int64_t>(loop + 1, std::numeric_limits<int>::max()));
  }
  // Callbacks are off, so this only writes end values; the node's own OnComplete then runs from
  // Finish.
  const Result r = Evaluate(idx, Span(n), false);
  if (r == Result::Gone) return;
  Finish(idx, r != Result::Killed);
}

void TweenManager::KillNode(uint32_t idx, bool complete) {
  Node& n = nodes_[idx];
  if (n.state == State::Free) return;
  if (complete && n.state == State::Top) CompleteNow(idx);
  else Finish(idx, false);
}

// Matches object and property among top-level tweens only. The count is taken first, so tweens
// made by callbacks during the loop are left alone.
bool TweenManager::Kill(TweenTarget target, bool complete) {
  bool any = false;
  const size_t count = top_.size();
  for (size_t i = 0; i < count && i < top_.size(); ++i) {
    const Entry e = top_[i];
    if (!(e.target == target)) continue;
    Node& n = nodes_[e.index];
    if (n.generation != e.generation || n.state != State::Top) continue;
    KillNode(e.index, complete);
    any = true;
  }
  return any;
}

int TweenManager::KillTweensOf(const void* object, bool complete) {
  if (!object) return 0;
  // Collected before killing, because callbacks can reuse slots while the pool is being walked.
  // Going through the nodes rather than the top list also finds tweens nested in sequences.
  std::vector<Entry> found;
  for (uint32_t i = 0; i < nodes_.size(); ++i) {
    const Node& n = nodes_[i];
    if (n.state != State::Free && !n.isSequence && n.spec.target.object == object)
      found.push_back({i, n.generation, {}});
  }
  int killed = 0;
  for (Entry e : found) {
    Node& n = nodes_[e.index];
    if (n.generation != e.generation || n.state == State::Free) continue;
    KillNode(e.index, complete);
    ++killed;
  }
  return killed;
}

// A sequence counts as one however many children end with it.
int TweenManager::KillAll(bool complete) {
  int killed = 0;
  const size_t count = top_.size();
  for (size_t i = 0; i < count && i < top_.size(); ++i) {
    Entry e = top_[i];
    Node& n = nodes_[e.index];
    if (n.generation != e.generation || n.state != State::Top) continue;
    KillNode(e.index, complete);
    ++killed;
  }
  return killed;
}

// Walks by index and copies each entry, since callbacks may append to the list and move it.
void TweenManager::Step() {
  const TimeState& t = engine_.time();
  const int64_t frame = t.frameCount;
  for (size_t i = 0; i < top_.size(); ++i) {
    const Entry e = top_[i];
    Node& n = nodes_[e.index];
    // A tween made in this frame waits for the next one, which leaves its creator time to finish
    // setting it up.
    if (n.generation != e.generation || n.state != State::Top || n.createdFrame == frame) continue;
    if (n.paused) {
      // A paused tween whose owner went away ends now rather than on a resume that never comes.
      if (n.hasLink && n.link.IsCancellationRequested()) Finish(e.index, false);
      continue;
    }
    const int64_t dt = n.unscaled ? t.unscaledDeltaMicros : t.deltaMicros;
    // With the time scale at 0, game-time tweens stand still and run no callbacks; unscaled ones
    // go on.
    if (dt <= 0) continue;
    n.elapsed += dt;
    const Result r = Evaluate(e.index, n.elapsed, true);
    if (r == Result::Done) Finish(e.index, true);
    else if (r == Result::Killed) Finish(e.index, false);
  }
  // Stale entries go after the loop, so that indices do not shift during it. Tweens that joined a
  // sequence leave the list here too.
  std::erase_if(top_, [this](Entry e) {
    const Node& n = nodes_[e.index];
    return n.generation != e.generation || n.state != State::Top;
  });
}

void TweenManager::AddTween(uint32_t seq, const TweenHandle& tween, int64_t at, bool setLastStart) {
  // A tween joins a sequence once, before either has run, and never itself.
  if (tween.serial_ != serial_ || tween.index_ == seq) return;
  Node* c = Resolve(tween.serial_, tween.index_, tween.generation_);
  if (!c || c->state != State::Top || c->started) return;
  AddChild(seq, at, tween.index_, setLastStart);
}

void TweenManager::AddChild(uint32_t seq, int64_t at, uint32_t child, bool setLastStart) {
  Node& c = nodes_[child];
  // An endless span added to a start time would overflow and the sequence would never end.
  if (c.loops < 0) c.loops = 1;
  c.state = State::Nested;
  Child entry;
  entry.at = at;
  // Fixed at this moment, which is why the timing setters refuse nested tweens.
  entry.span = Span(c);
  entry.index = child;
  entry.generation = c.generation;
  Node& s = nodes_[seq];
  s.duration = std::max(s.duration, at + entry.span);
  if (setLastStart) s.lastStart = at;
  // Keeps children sorted by start time; equal times stay in the order they were added.
  auto pos = std::upper_bound(s.children.begin(), s.children.end(), at,
                              [](int64_t v, const Child& ch) { return v < ch.at; });
  s.children.insert(pos, std::move(entry));
}

void TweenManager::AddCallback(uint32_t seq, int64_t at, std::function<void()> fn) {
  Node& s = nodes_[seq];
  // A callback past the end lengthens the sequence so that it is reached. lastStart is left alone,
  // so a later Join still lines up with the last tween or interval.
  s.duration = std::max(s.duration, at);
  Child entry;
  entry.at = at;
  entry.callback = std::move(fn);
  auto pos = std::upper_bound(s.children.begin(), s.children.end(), at,
                              [](int64_t v, const Child& ch) { return v < ch.at; });
  s.children.insert(pos, std::move(entry));
}

}  // namespace engine
