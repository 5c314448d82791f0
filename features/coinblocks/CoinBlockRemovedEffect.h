#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace zolt {

class CoinBlockLabel;

// The amount a cleared coin block won, popping up over its cell and fading out.
class CoinBlockRemovedEffect : public engine::Component {
 public:
  static constexpr const char* kJustPrefix = "<size=4><color=#FE4851>  WOW!</color></size>\n";

  explicit CoinBlockRemovedEffect(CoinBlockLabel& text) : _text(&text) {}

  static std::string Text(int amount, bool isJust);
  void Play(int amount, bool isJust);
  const CoinBlockLabel& Label() const { return *_text; }

 private:
  CoinBlockLabel* _text;
  engine::TweenHandle _scaleTween;
  engine::TweenHandle _fadeTween;
};

}  // namespace zolt
