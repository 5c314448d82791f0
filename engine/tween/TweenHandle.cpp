/*
 * Turns small handle values into operations on nodes owned by the tween manager. Each operation
 * looks its node up again from serial, index and generation, so a handle to an ended tween finds
 * nothing and does nothing. Changes that would alter a tween's timing are refused once it has
 * started or joined a sequence. Sequence calls convert seconds to microseconds, choose a start
 * time and leave ordered insertion to the manager. Awaiters use the same lookup and park their
 * coroutine on the node.
 */
#include "engine/tween/TweenHandle.h"

#include <cmath>
#include <limits>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// Written as a negated comparison so that NaN becomes 0 along with negative values; 0.25 gives
// 250000.
int64_t ToMicros(float seconds) {
  if (!(seconds > 0)) return 0;
  return std::llround(static_cast<double>(seconds) * 1e6);
}

// Its lifetime token tells linked tweens that their object is gone.
class TweenLinkComponent final : public Component {};
}  // namespace

// Serial 0 marks a default handle, which skips the engine lookup altogether.
TweenManager* TweenHandle::Manager() const { return serial_ ? TweenManager::Current() : nullptr; }

// Declares two locals, mgr_ and var, so use it once per function. A non-null var implies a
// non-null mgr_, which is why callers test only the node.
#define ZOLT_TWEEN_NODE(var)                                            \
  TweenManager* mgr_ = Manager();                                       \
  TweenManager::Node* var = mgr_ ? mgr_->Resolve(serial_, index_, generation_) : nullptr

bool TweenHandle::IsActive() const {
  ZOLT_TWEEN_NODE(n);
  return n != nullptr;
}

bool TweenHandle::IsSequence() const {
  ZOLT_TWEEN_NODE(n);
  return n && n->isSequence;
}

// Accepted inside a sequence too, because an ease does not change the span the sequence stored.
TweenHandle& TweenHandle::SetEase(Ease ease) {
  ZOLT_TWEEN_NODE(n);
  if (n) n->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  ZOLT_TWEEN_NODE(n);
  // The delay is part of the span a parent sequence records when the tween joins, so changing it
  // later would leave that span stale.
  if (n && n->state == TweenManager::State::Top && !n->started) n->delay = ToMicros(seconds);
  return *this;
}

TweenHandle& TweenHandle::SetUpdate(bool unscaled) {
  ZOLT_TWEEN_NODE(n);
  // Nested tweens run on their sequence's clock, so the choice matters for top-level ones only.
  if (n && n->state == TweenManager::State::Top) n->unscaled = unscaled;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
  ZOLT_TWEEN_NODE(n);
  if (n && n->state == TweenManager::State::Top && !n->started) {
    // Any negative count becomes -1 and 0 becomes 1, so the span arithmetic never multiplies by
    // zero loops.
    n->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    n->loopType = type;
  }
  return *this;
}

TweenHandle& TweenHandle::SetLink(Component& owner) {
  ZOLT_TWEEN_NODE(n);
  if (n) {
    n->link = owner.LifetimeToken();
    n->hasLink = true;
  }
  return *this;
}

TweenHandle& TweenHandle::SetLink(GameObject& owner) {
  ZOLT_TWEEN_NODE(n);
  if (!n) return *this;
  // One link component per object is enough; later links to the same object reuse its token.
  auto* link = owner.GetComponent<TweenLinkComponent>();
  if (!link) link = &owner.AddComponent<TweenLinkComponent>();
  // Adding the component may wake it and run code; find the node again.
  if (TweenManager::Node* again = mgr_->Resolve(serial_, index_, generation_)) {
    again->link = link->LifetimeToken();
    again->hasLink = true;
  }
  return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> fn) {
  ZOLT_TWEEN_NODE(n);
  if (n) n->onStart = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> fn) {
  ZOLT_TWEEN_NODE(n);
  if (n) n->onUpdate = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> fn) {
  ZOLT_TWEEN_NODE(n);
  if (n) n->onComplete = std::move(fn);
  return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> fn) {
  ZOLT_TWEEN_NODE(n);
  if (n) n->onKill = std::move(fn);
  return *this;
}

void TweenHandle::Kill(bool complete) {
  ZOLT_TWEEN_NODE(n);
  // The manager decides what complete means here: a nested tween is killed plainly even when it is
  // true.
  if (n) mgr_->KillNode(index_, complete);
}

void TweenHandle::Complete() {
  ZOLT_TWEEN_NODE(n);
  if (n && n->state == TweenManager::State::Top) mgr_->CompleteNow(index_);
}

void TweenHandle::Pause() {
  ZOLT_TWEEN_NODE(n);
  if (n && n->state == TweenManager::State::Top) n->paused = true;
}

void TweenHandle::Play() {
  ZOLT_TWEEN_NODE(n);
  // Needs no Top check: a tween paused before it joined a sequence can still have its flag
  // cleared.
  if (n) n->paused = false;
}

bool TweenHandle::IsPlaying() const {
  ZOLT_TWEEN_NODE(n);
  return n && !n->paused;
}

float TweenHandle::Duration() const {
  ZOLT_TWEEN_NODE(n);
  if (!n) return 0;
  // Tested before Span, whose endless result is a huge integer rather than infinity.
  if (n->loops < 0) return std::numeric_limits<float>::infinity();
  return static_cast<float>(static_cast<double>(TweenManager::Span(*n)) / 1e6);
}

TweenAwaiter TweenHandle::AwaitCompletion() const {
  TweenAwaiter a;
  a.serial_ = serial_;
  a.index_ = index_;
  a.generation_ = generation_;
  return a;
}

bool TweenAwaiter::await_ready() const noexcept {
  TweenManager* m = serial_ ? TweenManager::Current() : nullptr;
  // Ready means there is nothing to wait for, so the coroutine does not suspend.
  return !m || !m->Resolve(serial_, index_, generation_);
}

bool TweenAwaiter::await_suspend(std::coroutine_handle<> h) {
  TweenManager* m = serial_ ? TweenManager::Current() : nullptr;
  TweenManager::Node* n = m ? m->Resolve(serial_, index_, generation_) : nullptr;
  // Returning false resumes the coroutine at once; storing it nowhere and returning true would
  // leave it suspended for good.
  if (!n) return false;
  n->waiters.push_back(h);
  return true;
}

// ---- SequenceHandle ----

#define ZOLT_SEQUENCE_NODE(var)                                                           \
  ZOLT_TWEEN_NODE(var);                                                                   \
  if (var && (!var->isSequence || var->state != TweenManager::State::Top || var->started)) \
  var = nullptr

SequenceHandle& SequenceHandle::Append(TweenHandle tween) {
  ZOLT_SEQUENCE_NODE(s);
  // Starts at the current end and becomes the new reference point for Join.
  if (s) mgr_->AddTween(index_, tween, s->duration, true);
  return *this;
}

SequenceHandle& SequenceHandle::Join(TweenHandle tween) {
  ZOLT_SEQUENCE_NODE(s);
  // Passing false keeps lastStart. After appending 1 s and then 2 s, every Join lands at 1 s.
  if (s) mgr_->AddTween(index_, tween, s->lastStart, false);
  return *this;
}

SequenceHandle& SequenceHandle::Insert(float atSeconds, TweenHandle tween) {
  ZOLT_SEQUENCE_NODE(s);
  if (s) mgr_->AddTween(index_, tween, ToMicros(atSeconds), true);
  return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  ZOLT_SEQUENCE_NODE(s);
  if (s) {
    // The interval counts as the last step, so a following Join starts where the interval starts.
    s->lastStart = s->duration;
    s->duration += ToMicros(seconds);
  }
  return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
  ZOLT_SEQUENCE_NODE(s);
  if (s) {
    const int64_t d = ToMicros(seconds);
    // All children move by the same amount, so their sorted order survives.
    for (auto& c : s->children) c.at += d;
    s->duration += d;
    s->lastStart += d;
  }
  return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> fn) {
  ZOLT_SEQUENCE_NODE(s);
  if (s) mgr_->AddCallback(index_, s->duration, std::move(fn));
  return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float atSeconds, std::function<void()> fn) {
  ZOLT_SEQUENCE_NODE(s);
  if (s) mgr_->AddCallback(index_, ToMicros(atSeconds), std::move(fn));
  return *this;
}

}  // namespace engine
