#pragma once
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace zolt {

class GameOverTimer;

// The Timer mode's countdown: seconds left with two decimals, red from 3 s down.
class GameOverTimerUI : public engine::Component {
 public:
  static constexpr float kWarnSeconds = 3;

  explicit GameOverTimerUI(engine::Text& timerText) : _timerText(&timerText) {}
  void Initialize(GameOverTimer& gameOverTimer) { _gameOverTimer = &gameOverTimer; }
  const engine::Text& timerText() const { return *_timerText; }

 protected:
  void LateUpdate() override;

 private:
  engine::Text* _timerText;
  GameOverTimer* _gameOverTimer = nullptr;
};

}  // namespace zolt
