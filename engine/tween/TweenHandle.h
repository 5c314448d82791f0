#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/tween/Ease.h"

namespace engine {

class Component;
class GameObject;
class TweenManager;

enum class LoopType : uint8_t {
  Restart,  // every loop runs from the start value again
  Yoyo,     // every other loop runs backwards
};

// What a tween drives: an object and one of its properties. A new tween of the same
// target stops the running one first (without completing it). A null object opts out.
struct TweenTarget {
  const void* object = nullptr;
  uint32_t property = 0;

  constexpr TweenTarget() = default;
  constexpr TweenTarget(const void* o, uint32_t p) : object(o), property(p) {}
  constexpr TweenTarget(const void* o, std::string_view propertyName) : object(o), property(PropertyId(propertyName)) {}

  // FNV-1a of the name: ids of property names are stable from build to build.
  static constexpr uint32_t PropertyId(std::string_view name) {
    uint32_t h = 2166136261u;
    for (char c : name) {
      h ^= static_cast<uint8_t>(c);
      h *= 16777619u;
    }
    return h;
  }
  constexpr bool operator==(const TweenTarget&) const = default;
};

class TweenHandle;

// `co_await handle` (or `co_await handle.AwaitCompletion()`) in a Task: resumes when
// the tween completes. A killed tween releases its awaiters too, and they resume
// normally rather than with TaskCanceled: code after the await is the caller's own
// follow-up (hide a popup, go to the next step) and must run whether the animation
// finished or was cut short. Awaiters are also released when the engine shuts down.
// Awaiting a tween that already ended continues at once.
class TweenAwaiter {
 public:
  bool await_ready() const noexcept;
  bool await_suspend(std::coroutine_handle<> h);
  void await_resume() const noexcept {}

 private:
  friend class TweenHandle;
  uint32_t serial_ = 0, index_ = 0, generation_ = 0;
};

// A small value that names one tween or sequence. It stays safe after the tween
// ended (or after its engine is gone): IsActive() is then false and every operation
// does nothing. Setters return the handle so that they chain.
class TweenHandle {
 public:
  TweenHandle() = default;

  // True while the tween runs or waits for its delay or first frame, paused or not.
  bool IsActive() const;
  // Active and not paused.
  bool IsPlaying() const;
  bool IsSequence() const;

  // Setters take effect before the tween's first step; a tween inside a sequence
  // keeps the timing it had when it was added.
  TweenHandle& SetEase(Ease ease);
  TweenHandle& SetDelay(float seconds);
  // Unscaled time ignores the time scale, delay included; the default is game time.
  TweenHandle& SetUpdate(bool unscaled = true);
  // loops = -1 loops until killed; inside a sequence an endless tween runs once.
  TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
  // Kills the tween when the component or object is destroyed, before it writes again.
  TweenHandle& SetLink(Component& owner);
  TweenHandle& SetLink(GameObject& owner);

  // OnStart: the first step after the delay. OnUpdate: every step. OnComplete: the
  // end was reached (also by Complete()). OnKill: once when the tween ends for any
  // reason, after OnComplete when it completed.
  TweenHandle& OnStart(std::function<void()> fn);
  TweenHandle& OnUpdate(std::function<void()> fn);
  TweenHandle& OnComplete(std::function<void()> fn);
  TweenHandle& OnKill(std::function<void()> fn);

  // Kill(): stops where the target is now; no completion callbacks. Kill(true) is
  // Complete(). A tween inside a sequence can only be killed (the sequence skips it).
  void Kill(bool complete = false);
  // Jumps to the end state and runs OnComplete. The steps of a sequence that were
  // not reached yet are set to their end values without running their callbacks.
  void Complete();

  // Pause() holds the tween (or the whole sequence) where it is, delay included; its
  // target keeps the value it had and no callback runs. Play() goes on from there.
  // Kill and Complete still work while paused, and awaiters keep waiting. A tween
  // inside a sequence follows its sequence's clock: pausing it does nothing.
  void Pause();
  void Play();

  TweenAwaiter AwaitCompletion() const;
  TweenAwaiter operator co_await() const { return AwaitCompletion(); }

  // Total time in seconds: delay plus all loops (infinity for endless loops).
  float Duration() const;

  bool operator==(const TweenHandle&) const = default;

 protected:
  friend class TweenManager;
  TweenHandle(uint32_t serial, uint32_t index, uint32_t generation)
      : serial_(serial), index_(index), generation_(generation) {}
  TweenManager* Manager() const;

  uint32_t serial_ = 0, index_ = 0, generation_ = 0;
};

// A timeline of tweens, intervals and callbacks. Build it in the frame you create it;
// once it has started it takes no more steps. Tweens added to it leave the tween list
// and run on the sequence's clock.
class SequenceHandle : public TweenHandle {
 public:
  SequenceHandle() = default;

  // At the end of the timeline.
  SequenceHandle& Append(TweenHandle tween);
  // At the start of the last tween or interval added.
  SequenceHandle& Join(TweenHandle tween);
  SequenceHandle& Insert(float atSeconds, TweenHandle tween);
  SequenceHandle& AppendInterval(float seconds);
  // Shifts everything added so far later by seconds.
  SequenceHandle& PrependInterval(float seconds);
  SequenceHandle& AppendCallback(std::function<void()> fn);
  SequenceHandle& InsertCallback(float atSeconds, std::function<void()> fn);

  SequenceHandle& SetEase(Ease ease) { return Self(TweenHandle::SetEase(ease)); }
  SequenceHandle& SetDelay(float seconds) { return Self(TweenHandle::SetDelay(seconds)); }
  SequenceHandle& SetUpdate(bool unscaled = true) { return Self(TweenHandle::SetUpdate(unscaled)); }
  SequenceHandle& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Self(TweenHandle::SetLoops(loops, type));
  }
  SequenceHandle& SetLink(Component& owner) { return Self(TweenHandle::SetLink(owner)); }
  SequenceHandle& SetLink(GameObject& owner) { return Self(TweenHandle::SetLink(owner)); }
  SequenceHandle& OnStart(std::function<void()> fn) { return Self(TweenHandle::OnStart(std::move(fn))); }
  SequenceHandle& OnUpdate(std::function<void()> fn) { return Self(TweenHandle::OnUpdate(std::move(fn))); }
  SequenceHandle& OnComplete(std::function<void()> fn) { return Self(TweenHandle::OnComplete(std::move(fn))); }
  SequenceHandle& OnKill(std::function<void()> fn) { return Self(TweenHandle::OnKill(std::move(fn))); }

 private:
  friend class TweenManager;
  SequenceHandle(uint32_t serial, uint32_t index, uint32_t generation) : TweenHandle(serial, index, generation) {}
  SequenceHandle& Self(TweenHandle&) { return *this; }
};

}  // namespace engine
