#pragma once
#include "core/effects/InGameEffect.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class CanvasGroup;
class ParticleSystem;
class Text;
}  // namespace engine

namespace zolt {

// "x{count}" over the board for a placement that continues a combo.
class ComboEffect : public InGameEffect {
 public:
  ComboEffect(engine::CanvasGroup& art, engine::Text& text, engine::ParticleSystem* particle)
      : _comboImagesCanvas(&art), _comboText(&text), _particle(particle) {}

  void SetComboCount(int count) { _comboCount = count; }
  int ComboCount() const { return _comboCount; }
  static float GetSpeed(int count);

  void Play() override;
  // Finishes at once, which completes and destroys the effect.
  void Cancel() override;

 protected:
  void OnDestroy() override;

 private:
  engine::CanvasGroup* _comboImagesCanvas;
  engine::Text* _comboText;
  engine::ParticleSystem* _particle;
  engine::TweenHandle _sequence;
  int32_t _comboCount = 0;
};

}  // namespace zolt
