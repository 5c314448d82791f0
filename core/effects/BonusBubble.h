#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace zolt {

struct ThemeSkin;

// The multiplier bubble on the level bar: hidden below x2, popping up with the new
// value from x2 on.
class BonusBubble : public engine::Component {
 public:
  BonusBubble(engine::Text& bonusText, engine::Image& bubbleImage, engine::ParticleSystem* particle)
      : _bonusText(&bonusText), _bonusBubbleImage(&bubbleImage), _particleSystem(particle) {}

  void FetchBonusValue(int bonus);
  void FetchSkin(const ThemeSkin& theme);
  bool Showing() const { return _showing; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Text* _bonusText;
  engine::Image* _bonusBubbleImage;
  engine::ParticleSystem* _particleSystem;
  engine::TweenHandle _currentTween;
  bool _showing = false;
};

}  // namespace zolt
