/*
 * Builds color and alpha tweens for a WorldText from getter and setter lambdas that hold a bare
 * pointer to it.
 */
#include "engine/render/WorldText.h"
#include "engine/tween/Tween.h"

namespace engine {

TweenHandle Tween::ToColor(WorldText& text, Color end, float duration) {
  WorldText* t = &text;
  return To<Color>(TweenTarget{t, TweenProperty::Color}, [t] { return t->color(); },
                   [t](Color c) { t->SetColor(c); }, end, duration)
      .SetLink(text);
}

// Shares ToColor's target key, so a Kill by that key does not tell a fade from a color tween.
TweenHandle Tween::Fade(WorldText& text, float alpha, float duration) {
  WorldText* t = &text;
  return To<float>(TweenTarget{t, TweenProperty::Color}, [t] { return t->alpha(); },
                   [t](float a) { t->SetAlpha(a); }, alpha, duration)
      .SetLink(text);
}

}  // namespace engine
