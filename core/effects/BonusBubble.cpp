/*
 * Shows the bonus multiplier in a bubble that is hidden by scaling it to zero, not by deactivating
 * it. FetchBonusValue chooses between shrinking, popping up and swapping the text from the new
 * value and _showing, and keeps the running tween in _currentTween so that the next call or
 * destruction can stop it. FetchSkin changes only the looks and leaves scale and state alone.
 */
#include "core/effects/BonusBubble.h"

#include <fmt/format.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "skin_model/model/ThemeSkin.h"

namespace zolt {

void BonusBubble::Awake() {
  _showing = false;
  transform().SetLocalScale({0, 0, 1});
}

void BonusBubble::OnDestroy() { _currentTween.Kill(); }

void BonusBubble::FetchBonusValue(int bonus) {
  // Two tweens must not drive the scale at once.
  _currentTween.Kill();
  if (bonus < 2) {
    if (_showing)
      _currentTween = engine::Tween::Scale(transform(), 0.0f, 0.4f).SetEase(engine::Ease::InBack);
    else
      transform().SetLocalScale({0, 0, 1});
    _showing = false;
    return;
  }
  if (_particleSystem) _particleSystem->Play();
  const std::string text = fmt::format("x{0}", bonus);
  auto seq = engine::Tween::Sequence();
  if (_showing) {
    // The old text stays while the bubble grows, changes at the 1.4 peak and is held there before
    // settling: 0.3 + 1.0 + 0.1 = 1.4 s in all.
    seq.Append(engine::Tween::Scale(transform(), 1.4f, 0.3f).SetEase(engine::Ease::OutQuad))
        .AppendCallback([this, text] { _bonusText->SetText(text); })
        .AppendInterval(1.0f);
  } else {
    _showing = true;
    _bonusText->SetText(text);
    seq.Append(engine::Tween::Scale(transform(), 1.4f, 0.3f).SetEase(engine::Ease::OutQuad));
  }
  seq.Append(engine::Tween::Scale(transform(), 1.0f, 0.1f).SetEase(engine::Ease::InQuad)).SetLink(*this);
  _currentTween = seq;
}

void BonusBubble::FetchSkin(const ThemeSkin& theme) {
  _bonusText->SetColor(theme._bonusTextColor);
  if (auto sprite = theme._bonusBubble.Resolve()) _bonusBubbleImage->SetSprite(std::make_shared<engine::Sprite>(*sprite));
  // Block and cell pictures carry their colour; the plain shapes are tinted.
  const bool painted = theme._bonusBubble.kind == "block" || theme._bonusBubble.kind == "cell";
  _bonusBubbleImage->SetColor(painted ? engine::Color::White() : theme._bonusBubble.color);
  if (_particleSystem) _particleSystem->startColor = theme._bonusBubbleColor;
}

}  // namespace zolt
