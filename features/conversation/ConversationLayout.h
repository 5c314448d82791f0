#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Text.h"
#include "features/conversation/ConversationTutorialData.h"
#include "framework/audio/AudioClipObject.h"
#include "framework/audio/IAudioClipObjectPlayer.h"

namespace zolt {

// One speech layout of the tutorial character: it animates in and out, and shows
// a line with a short reveal that a tap skips; a tap after the reveal goes on.
class ConversationLayout : public engine::Component {
 public:
  using Emotion = ConversationTutorialData::ConversationEmotion;

  static constexpr const char* HAPPY = "succecs";
  static constexpr const char* IDLE = "speedwagon";
  static constexpr float kRevealSeconds = 0.3f;
  static const int APPEAR;
  static const int DISAPPEAR;

  // The reveal of one line: the whole text at once, its label growing from a flat
  // line to full height.
  class TextTweener {
   public:
    TextTweener(engine::Text& text, std::string targetText) : _text(&text), _targetText(std::move(targetText)) {}
    // A line cut short (its layout destroyed) stops its reveal without callbacks.
    ~TextTweener() { _myTween.Kill(); }
    TextTweener(const TextTweener&) = delete;
    TextTweener& operator=(const TextTweener&) = delete;
    engine::Event<>& OnTweeningDone() { return _onTweeningDone; }
    void Play();
    // Jumps to the end; the end's callback still runs.
    void FastForward() { _myTween.Kill(true); }

   private:
    engine::Event<> _onTweeningDone;
    engine::Text* _text;
    std::string _targetText;
    engine::TweenHandle _myTween;
  };

  // Set with the scene; the character and the sound may be absent.
  engine::Animator* _animator = nullptr;
  engine::Text* _text = nullptr;
  engine::SkeletonGraphic* _skeletonGraphic = nullptr;
  const Korvi::AudioClipObject* _conversationSFX = nullptr;
  Korvi::IAudioClipObjectPlayer* globalAudioClipObjectPlayer = nullptr;

  // Each completes when its animation's end event calls back.
  engine::Task<> Appear();
  engine::Task<> Disappear();
  // Completes on a tap once the line is fully shown; the tap that skips the reveal
  // does not count for that.
  engine::Task<> ShowConversation(std::string text, Emotion emotion);
  void SetAnimation(Emotion emotion);
  // A tap began in this frame: the primary button went down, or touch 0 began.
  static bool ReceivingInput();

  // Called by the animation events at the ends of "Appear" and "Disappear".
  void AppearAnimationDone() { Finish(); }
  void DisappearAnimationDone() { Finish(); }

 protected:
  // Waits the layout's end leaves open are cancelled, so that their callers unwind.
  void OnDestroy() override;

 private:
  engine::Task<> PlayState(int hash);
  void Finish() {
    if (_taskCompletionSource) _taskCompletionSource->TrySetResult(true);
  }
  // The pending appear or disappear; a new one replaces it.
  std::shared_ptr<engine::CompletionSource<bool>> _taskCompletionSource;
  // The shown line's pending wait (its reveal, then the tap that goes on).
  std::optional<engine::CompletionSource<bool>> _lineWait;
};

}  // namespace zolt
