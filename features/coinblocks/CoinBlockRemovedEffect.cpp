#include "features/coinblocks/CoinBlockRemovedEffect.h"

#include <fmt/format.h>

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "features/coinblocks/CoinBlockLabel.h"

namespace zolt {

std::string CoinBlockRemovedEffect::Text(int amount, bool isJust) {
  return (isJust ? std::string(kJustPrefix) : std::string()) + fmt::format("+{0}", amount);
}

void CoinBlockRemovedEffect::Play(int amount, bool isJust) {
  _text->SetText(Text(amount, isJust));
  _text->SetAlpha(1);
  engine::Transform& t = _text->transform();
  t.SetLocalScale({1.2f, 1.2f, 1});
  _scaleTween = engine::Tween::Scale(t, 1.0f, 0.3f).SetLink(*this);
  CoinBlockLabel* text = _text;
  _fadeTween = engine::Tween::To(
                   engine::TweenTarget(text, "alpha"), [text] { return text->alpha(); },
                   [text](float a) { text->SetAlpha(a); }, 0.0f, 1.0f)
                   .SetDelay(0.5f)
                   .SetLink(*this);
}

}  // namespace zolt
