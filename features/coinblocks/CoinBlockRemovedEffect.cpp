/*
 * Writes the won amount and animates it: a quick shrink into place, then a fade.
 */
#include "features/coinblocks/CoinBlockRemovedEffect.h"

#include <fmt/format.h>

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/render/WorldText.h"

namespace zolt {

std::string CoinBlockRemovedEffect::Text(int amount, bool isJust) {
  return (isJust ? std::string(kJustPrefix) : std::string()) + fmt::format("+{0}", amount);
}

void CoinBlockRemovedEffect::Play(int amount, bool isJust) {
  // A call with 20 and true shows the prefix line with "+20" below it; the text is gone after 1.5
  // seconds, delay included.
  _text->SetText(Text(amount, isJust));
  _text->SetAlpha(1);
  engine::Transform& t = _text->transform();
  t.SetLocalScale({1.2f, 1.2f, 1});
  _scaleTween = engine::Tween::Scale(t, 1.0f, 0.3f).SetLink(*this);
  _fadeTween = engine::Tween::Fade(*_text, 0.0f, 1.0f).SetDelay(0.5f).SetLink(*this);
}

}  // namespace zolt
