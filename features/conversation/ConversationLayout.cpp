/*
 * Runs one speech layout as coroutines that wait on completion sources. Appear and Disappear start
 * an animator state and sleep until the animation event reaches Finish. ShowConversation waits
 * twice, first for the reveal and then for a tap, and keeps the current wait in _lineWait.
 * OnDestroy cancels whatever is still pending, so no caller is left suspended on a layout that has
 * gone.
 */
#include "features/conversation/ConversationLayout.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/reactive/Observable.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace zolt {

const int ConversationLayout::APPEAR = engine::Animator::StringToHash("Appear");
const int ConversationLayout::DISAPPEAR = engine::Animator::StringToHash("Disappear");

void ConversationLayout::TextTweener::Play() {
  _text->SetText(_targetText);
  engine::Transform& t = _text->transform();
  // The label starts at zero height, and the tween then opens it to full scale.
  t.SetLocalScale({1, 0, 1});
  _myTween = engine::Tween::Scale(t, engine::Vec3{1, 1, 1}, kRevealSeconds)
                 .SetEase(engine::Ease::OutCirc)
                 .OnComplete([this] { _onTweeningDone.Invoke(); });
}

engine::Task<> ConversationLayout::Appear() {
  // Clears the previous line, which would otherwise show while the layout animates in.
  if (_text) _text->SetText("");
  co_await PlayState(APPEAR);
}

engine::Task<> ConversationLayout::Disappear() { co_await PlayState(DISAPPEAR); }

engine::Task<> ConversationLayout::PlayState(int hash) {
  co_await engine::BindTo(LifetimeToken());
  auto source = std::make_shared<engine::CompletionSource<bool>>();
  // Stored before the animation starts, so that its end event finds a source to complete. The
  // local copy keeps the source alive while this coroutine waits, even if the member is replaced
  // or cleared.
  _taskCompletionSource = source;
  if (_animator) _animator->Play(hash);
  co_await *source;
}

bool ConversationLayout::ReceivingInput() {
  engine::Engine* e = engine::Engine::Current();
  if (!e) return false;
  const engine::Input& input = e->input();
  if (input.GetMouseButtonDown(0)) return true;
  return input.touchCount() > 0 && input.GetTouch(0).phase == engine::TouchPhase::Began;
}

void ConversationLayout::SetAnimation(Emotion emotion) {
  if (_skeletonGraphic) _skeletonGraphic->SetAnimation(0, emotion == Emotion::Happy ? HAPPY : IDLE, true);
}

engine::Task<> ConversationLayout::ShowConversation(std::string text, Emotion emotion) {
  co_await engine::BindTo(LifetimeToken());
  TextTweener tweener(*_text, std::move(text));
  // Taps, sampled once per frame while this line is shown.
  auto taps = engine::Observable<>::EveryUpdate().Where([](int64_t) { return ReceivingInput(); });

  // Frame of the tap that skipped the reveal; -1 matches no frame, so after a reveal that ran to
  // its end every later tap counts.
  int64_t skipFrame = -1;
  engine::Subscription fastForward = taps.First().Subscribe([&](int64_t frame) {
    skipFrame = frame;
    tweener.FastForward();
  });
  engine::CompletionSource<bool> revealed;
  _lineWait = revealed;
  SetAnimation(emotion);
  // Subscribed before Play so that the end of the reveal cannot be missed. A skipping tap arrives
  // here too, because FastForward still runs the tween's end callback.
  engine::Subscription onDone = tweener.OnTweeningDone().Subscribe([&] { revealed.TrySetResult(true); });
  tweener.Play();
  if (_conversationSFX && globalAudioClipObjectPlayer) globalAudioClipObjectPlayer->PlayOneShot(*_conversationSFX);
  co_await revealed;
  // Left alive, this subscription would take the first tap after an unskipped reveal for a
  // skipping one and overwrite skipFrame with its frame.
  fastForward.Dispose();

  // The tap that skipped the reveal is still this frame's tap: wait for a later one.
  engine::CompletionSource<bool> next;
  _lineWait = next;
  // With a skip in frame 100, a tap reported for frame 100 is dropped and one in frame 101 moves
  // on.
  engine::Subscription goOn = taps.Where([&](int64_t frame) { return frame != skipFrame; }).First().Subscribe(
      [&](int64_t) { next.TrySetResult(true); });
  co_await next;
  _lineWait.reset();
}

void ConversationLayout::OnDestroy() {
  // The member is emptied before the cancel, so anything that resumes from it no longer finds a
  // pending wait here.
  if (_lineWait) std::exchange(_lineWait, std::nullopt)->TrySetCanceled();
  if (_taskCompletionSource) std::exchange(_taskCompletionSource, nullptr)->TrySetCanceled();
}

}  // namespace zolt
