#include "core/scene/GameOverTimerUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/gameflow/GameOverTimer.h"
#include "engine/ui/Text.h"

namespace zolt {

void GameOverTimerUI::LateUpdate() {
  if (!_gameOverTimer) return;
  // The last frame takes the countdown just below zero; the label stops at zero.
  const float left = std::max(0.0f, _gameOverTimer->Timer());
  _timerText->SetText(fmt::format("{:.2f}", left));
  _timerText->SetColor(left > kWarnSeconds ? engine::Color::White() : engine::Color{1, 0.2f, 0.2f, 1});
}

}  // namespace zolt
