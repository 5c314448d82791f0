#pragma once
#include "engine/reactive/CompositeSubscription.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace zolt {

class Equipment;
class ScoreController;
class TrophyAnimationInvoker;

// The running score: counts up to each new score over half a second, in the
// equipped theme's colour, with the theme's trophy beside it. While hidden it
// follows nothing; shown again it counts on from the number it showed.
class ScoreUI : public engine::Component {
 public:
  static constexpr float kCountSeconds = 0.5f;

  // trophyLayout may be null (no trophy); equipment may be null (plain colours).
  ScoreUI(engine::Text& scoreText, engine::GameObject* trophyLayout, const Equipment* equipment)
      : scoreText(&scoreText), _trophyLayout(trophyLayout), equipment(equipment) {}

  void Initialize(ScoreController& scoreController, TrophyAnimationInvoker* trophyAnimationInvoker);
  void Show();
  void Hide();

  // The number on the label now.
  int Shown() const { return _scoreTweener.Value(); }

 protected:
  void OnDestroy() override;

 private:
  bool LabelActive() const;

  engine::Text* scoreText;
  engine::GameObject* _trophyLayout;
  const Equipment* equipment;
  engine::ReactiveProperty<int> _scoreTweener{0};
  engine::GameObject* _currentTrophy = nullptr;
  engine::TweenHandle _scoreTween;
  engine::CompositeSubscription subscriptions_;
};

}  // namespace zolt
