/*
 * Plays the bonus change of a bought skin as one tween sequence on the counter label, then hands
 * over to a coroutine that waits for a touch or a timeout and closes the popup. OpenImpl resets
 * the visuals, builds the sequence and gives the showing a number; CloseLater compares that number
 * before it closes, because the popup object is reused. The ok button closes it directly at any
 * time.
 */
#include "skins/preview/ThemePurchasedPopup.h"

#include <fmt/format.h>

#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skin_model/model/IntegratedSkin.h"

namespace zolt {

namespace {
// The closures hold a plain pointer to the text, so the tween is linked to that text and not to
// the popup.
engine::TweenHandle TextColor(engine::Text& text, engine::Color to, float seconds) {
  engine::Text* t = &text;
  return engine::Tween::To<engine::Color>([t] { return t->color(); }, [t](engine::Color c) { t->SetColor(c); }, to,
                                          seconds)
      .SetLink(text);
}
}  // namespace

void ThemePurchasedPopup::OnAwake() {
  if (_p.okButton) _p.okButton->onClick.AddListener([this] { CloseSelf(); });
}

void ThemePurchasedPopup::OpenImpl(const UIPropertiesPtr& properties) {
  const int before = properties ? properties->GetInt("before") : 0;
  const int after = properties ? properties->GetInt("after") : 0;
  auto skin = properties ? properties->Get<std::shared_ptr<IntegratedSkin>>("skin") : nullptr;
  // The popup may be opened again while the last sequence still runs; its steps would otherwise
  // write the old numbers over the reset below.
  _sequence.Kill();
  engine::Text* label = _p.counterText;
  if (label) {
    label->SetText(fmt::format("+{0}%", before));
    label->SetColor(_p.startColor);
    label->transform().SetLocalScale({1, 1, 1});
  }
  if (_p.buttonTransform) _p.buttonTransform->transform().SetLocalScale({0, 0, 1});
  if (_p.image && skin) _p.image->SetSprite(std::const_pointer_cast<engine::Sprite>(skin->Thumbnail()));

  _sequence = engine::Tween::Sequence();
  _sequence.AppendInterval(0.4f);
  if (label) {
    _sequence.Append(engine::Tween::Scale(label->transform(), 1.3f, 0.3f));
    _sequence.Join(TextColor(*label, engine::Color::White(), 0.3f));
    _sequence.AppendInterval(0.2f);
    // Runs 0.9 s in (0.4 + 0.3 + 0.2). With before 10 and after 15 the label turns from "+10%" to
    // "+15%" here, jumping to scale 1.5 so that the tween below can shrink it to 1.
    _sequence.AppendCallback([label, after] {
      label->transform().SetLocalScale({1.5f, 1.5f, 1});
      label->SetText(fmt::format("+{0}%", after));
    });
    _sequence.Append(TextColor(*label, _p.endColor, 0.5f));
    _sequence.Join(engine::Tween::Scale(label->transform(), 1.0f, 0.4f).SetEase(engine::Ease::InQuart));
  } else {
    // Stands in for the label's 0.3 + 0.2 + 0.5 s, so CloseLater starts 1.4 s after opening with
    // or without a label.
    _sequence.AppendInterval(1.0f);
  }
  // Captured by value: the callback keeps the number of its own showing even after _show has moved
  // on.
  const int show = ++_show;
  _sequence.AppendCallback([this, show] { CloseLater(show).Forget(); });
  _sequence.SetLink(*this);
}

engine::Task<> ThemePurchasedPopup::CloseLater(int show) {
  // Ties the wait to this component's lifetime, since the code after it touches members.
  co_await engine::BindTo(LifetimeToken());
  engine::Engine* e = engine::Engine::Current();
  // The 1e-6 taken off in the loop keeps a rounding error from costing one more frame. Without an
  // engine the loop is skipped and the popup closes at once.
  const double until = engine::Time::time() + 1.5;
  // The first frame with a finger down, or 1.5 s.
  while (e && engine::Time::time() < until - 1e-6 && e->input().touchCount() == 0) co_await engine::NextFrame();
  // A wait left from an earlier showing of this pooled popup closes nothing.
  if (show == _show && IsOpened()) CloseSelf();
}

}  // namespace zolt
