#pragma once
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Text.h"

namespace zolt {

// Shows the overall best score on the home screen and follows it for its lifetime.
class HomeHighScore : public engine::Component {
 public:
  // `globalHighScore` is the high-score record's reactive best.
  HomeHighScore(const engine::ReactiveProperty<int>& globalHighScore, engine::Text* text)
      : highScoreText(text), _globalHighScore(globalHighScore) {}

  engine::ComponentRef<engine::Text> highScoreText;

 protected:
  void Start() override;

 private:
  const engine::ReactiveProperty<int>& _globalHighScore;
  engine::Subscription _subscription;
};

}  // namespace zolt
