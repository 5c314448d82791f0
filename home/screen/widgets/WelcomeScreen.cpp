/*
 * Plays a greeting in three parts, each started by the end of the one before. Play runs FirstPart
 * as a coroutine; SecondPart only starts a sequence and returns, so from there control moves
 * through tween callbacks and clicks: OK stores the name and leads to ThirdPart, and the start
 * button leads to Close. Play meanwhile waits on _complete, which Close resolves once the start
 * button's shrinking is over.
 */
#include "home/screen/widgets/WelcomeScreen.h"

#include "core/records/PlayerInfo.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/GameObject.h"

namespace zolt {

namespace {
constexpr int kStartDelayMs = 500;
constexpr float kFirstPartHold = 1.5f;  // how long the greeting stays without a touch

engine::TweenHandle Fade(engine::Text* text, float alpha, float seconds) {
  if (!text) return {};
  return engine::Tween::To<float>(engine::TweenTarget{text, "alpha"}, [text] { return text->alpha(); },
                                  [text](float a) { text->SetAlpha(a); }, alpha, seconds)
      .SetLink(*text);
}

engine::TweenHandle Fade(engine::CanvasGroup* group, float alpha, float seconds) {
  if (!group) return {};
  return engine::Tween::To<float>(engine::TweenTarget{group, "alpha"}, [group] { return group->alpha; },
                                  [group](float a) { group->SetAlpha(a); }, alpha, seconds)
      .SetLink(*group);
}

engine::TweenHandle ScaleTo(engine::Component* c, float scale, float seconds, engine::Ease ease) {
  if (!c) return {};
  return engine::Tween::Scale(c->transform(), scale, seconds).SetEase(ease);
}

engine::TweenHandle MoveYTo(engine::Component* c, float y, float seconds) {
  if (!c) return {};
  return engine::Tween::LocalMoveY(c->transform(), y, seconds).SetEase(engine::Ease::OutQuad);
}

// Labels come in fully transparent in their own colour, then fade in.
void EnableInvisible(engine::Text* text) {
  if (!text) return;
  // Alpha goes to 0 before the label is enabled, or it could be drawn at full strength for a
  // moment.
  text->SetAlpha(0);
  text->SetEnabled(true);
}

void ActivateAtScale(engine::Component* c, float scale) {
  if (!c) return;
  c->transform().SetLocalScale({scale, scale, scale});
  c->gameObject().SetActive(true);
}

void Deactivate(engine::Component* c) {
  if (c) c->gameObject().SetActive(false);
}
}  // namespace

WelcomeScreen::WelcomeScreen(Parts parts)
    : _hello(parts.hello),
      _niceToMeetYou(parts.niceToMeetYou),
      _whatsYourName(parts.whatsYourName),
      _welcome(parts.welcome),
      _to(parts.to),
      _inputField(parts.inputField),
      _inputRect(parts.inputRect),
      _okButton(parts.okButton),
      _gameStartButton(parts.gameStartButton),
      _tesselCanvas(parts.tesselCanvas) {}

void WelcomeScreen::Awake() {
  for (engine::Text* label : {_hello.get(), _niceToMeetYou.get(), _whatsYourName.get(), _welcome.get(), _to.get()})
    if (label) label->SetEnabled(false);
  Deactivate(_inputRect.get());
  Deactivate(_okButton.get());
  Deactivate(_tesselCanvas.get());
  Deactivate(_gameStartButton.get());
}

void WelcomeScreen::OnDestroy() { StopListening(); }

void WelcomeScreen::StopListening() {
  if (_textListener && _inputField.get()) _inputField->onValueChanged.RemoveListener(_textListener);
  if (_okListener && _okButton.get()) _okButton->onClick.RemoveListener(_okListener);
  if (_startListener && _gameStartButton.get()) _gameStartButton->onClick.RemoveListener(_startListener);
  // Zero marks a listener as not attached, so a second call, such as OnDestroy after a press,
  // removes nothing twice.
  _textListener = _okListener = _startListener = 0;
}

engine::Task<> WelcomeScreen::Play() {
  co_await engine::BindTo(LifetimeToken());
  co_await engine::Delay(kStartDelayMs);
  // Tests for fingers down in each update, not for a new touch. FirstPart subscribes to it, so it
  // must be set before that call.
  _onTouch = engine::Observable<int64_t>::EveryUpdate().Where([](int64_t) {
    engine::Engine* e = engine::Engine::Current();
    return e && e->input().touchCount() > 0;
  });
  _complete = engine::CompletionSource<>();
  co_await FirstPart();
  // Awaited through the member: a copy held here would keep this frame alive.
  co_await _complete;
}

engine::Task<> WelcomeScreen::FirstPart() {
  co_await engine::BindTo(LifetimeToken());
  EnableInvisible(_hello.get());
  EnableInvisible(_niceToMeetYou.get());
  Fade(_hello.get(), 1, 0.5f);
  // The second label starts 0.75 s in and takes 0.5 s, so this wait ends after 1.25 s.
  co_await Fade(_niceToMeetYou.get(), 1, 0.5f).SetDelay(0.75f);

  bool touched = false;
  // Subscribed only now, so a tap during the fade-in does not cut the greeting short. The lambda
  // writes to a local, which is declared first and so outlives the subscription object.
  engine::Subscription touch = _onTouch.First().Subscribe([&touched](int64_t) { touched = true; });
  const float since = engine::Time::time();
  co_await engine::WaitUntil([&] { return touched || engine::Time::time() - since >= kFirstPartHold; });

  Fade(_hello.get(), 0, 0.35f);
  Fade(_niceToMeetYou.get(), 0, 0.35f);
  SecondPart();
}

void WelcomeScreen::SecondPart() {
  EnableInvisible(_whatsYourName.get());
  engine::SequenceHandle seq = engine::Tween::Sequence();
  // The prompt fades in by 0.5 s, the input appears at 0.7 s, and by 1 s the prompt has moved and
  // the input has grown.
  seq.Append(Fade(_whatsYourName.get(), 1, 0.5f))
      .AppendInterval(0.2f)
      .AppendCallback([this] { ActivateAtScale(_inputRect.get(), 0); })
      .Append(MoveYTo(_whatsYourName.get(), kWhatsYourNameY, 0.3f))
      .Join(ScaleTo(_inputRect.get(), 1, 0.3f, engine::Ease::OutQuad))
      .OnComplete([this] {
        if (engine::InputField* field = _inputField.get())
          _textListener = field->onValueChanged.AddListener([this](const std::string& t) { ShowOkButton(!t.empty()); });
        ActivateAtScale(_okButton.get(), 0);
        if (engine::Button* ok = _okButton.get()) _okListener = ok->onClick.AddListener([this] { OnOkPressed(); });
      })
      .SetLink(*this);
}

void WelcomeScreen::ShowOkButton(bool show) {
  // Each edit calls this, but only a change between empty and non-empty text starts a tween;
  // typing a second letter does nothing.
  if (show == _showing) return;
  _showing = show;
  _okButtonTween.Kill();
  _okButtonTween = show ? ScaleTo(_okButton.get(), 1, 0.3f, engine::Ease::OutBack)
                        : ScaleTo(_okButton.get(), 0, 0.3f, engine::Ease::InBack);
}

void WelcomeScreen::OnOkPressed() {
  // A button shrinking away after its text was deleted takes no press.
  if (!_showing) return;
  // Only the first press counts, and later edits no longer bring the button back.
  StopListening();
  engine::InputField* field = _inputField.get();
  if (field) field->DeactivateInputField();
  // Must come before ThirdPart, which reads the name for its greeting; without an input field the
  // name passed is empty.
  PlayerInfo::Instance().Initialize(field ? field->text() : std::string{});
  // A quick press can come while the button is still growing; that tween would work against the
  // shrink below.
  _okButtonTween.Kill();
  ScaleTo(_okButton.get(), 0, 0.5f, engine::Ease::InBack);
  ScaleTo(_inputRect.get(), 0, 0.5f, engine::Ease::InQuad);
  Fade(_whatsYourName.get(), 0, 0.5f).OnComplete([this] { ThirdPart(); }).SetLink(*this);
}

void WelcomeScreen::ThirdPart() {
  if (engine::Text* welcome = _welcome.get()) welcome->SetText("Welcome " + PlayerInfo::Instance().Name() + ",");
  EnableInvisible(_welcome.get());
  EnableInvisible(_to.get());
  if (engine::CanvasGroup* title = _tesselCanvas.get()) {
    title->SetAlpha(0);
    title->gameObject().SetActive(true);
  }
  ActivateAtScale(_gameStartButton.get(), 0);
  engine::SequenceHandle seq = engine::Tween::Sequence();
  // Runs 4.15 s in all: the greeting is in place by 1.95 s, the title fades in from 2.15 to 3.65
  // s, then the button grows. Its listener is added at the end, so earlier presses do nothing.
  seq.Append(Fade(_welcome.get(), 1, 0.5f))
      .AppendInterval(0.2f)
      .Append(Fade(_to.get(), 1, 0.5f))
      .Append(MoveYTo(_welcome.get(), kWelcomeY, 0.75f))
      .Join(MoveYTo(_to.get(), kToY, 0.75f))
      .AppendInterval(0.2f)
      .Append(Fade(_tesselCanvas.get(), 1, 1.5f))
      .Append(ScaleTo(_gameStartButton.get(), 1, 0.5f, engine::Ease::OutBack))
      .OnComplete([this] {
        if (engine::Button* start = _gameStartButton.get())
          _startListener = start->onClick.AddListener([this] {
            StopListening();
            Close();
          });
      })
      .SetLink(*this);
}

void WelcomeScreen::Close() {
  Fade(_welcome.get(), 0, 0.5f);
  Fade(_to.get(), 0, 0.5f);
  Fade(_tesselCanvas.get(), 0, 0.5f);
  engine::TweenHandle shrink = ScaleTo(_gameStartButton.get(), 0, 0.5f, engine::Ease::InBack);
  // The callback owns a copy that shares its state with the member, so it needs nothing from this
  // component when it fires.
  engine::CompletionSource<> complete = _complete;
  // Waiting for the kill rather than the completion also releases Play if the shrink is cut short.
  // With no shrink running no callback would come, so the result is set at once.
  if (shrink.IsActive())
    shrink.OnKill([complete]() mutable { complete.TrySetResult(); });
  else
    complete.TrySetResult();
}

}  // namespace zolt
