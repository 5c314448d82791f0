#pragma once
#include <string>

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class WorldText;
}

namespace zolt {


// The amount a cleared coin block won, popping up over its cell and fading out.
class CoinBlockRemovedEffect : public engine::Component {
 public:
  static constexpr const char* kJustPrefix = "<size=4><color=#FE4851>  WOW!</color></size>\n";

  explicit CoinBlockRemovedEffect(engine::WorldText& text) : _text(&text) {}

  static std::string Text(int amount, bool isJust);
  void Play(int amount, bool isJust);
  const engine::WorldText& Label() const { return *_text; }

 private:
  engine::WorldText* _text;
  engine::TweenHandle _scaleTween;
  engine::TweenHandle _fadeTween;
};

}  // namespace zolt
