#include "home/screen/widgets/HomeHighScore.h"

#include <string>

namespace zolt {

// The canvas lays out again before it draws whatever a text change touched.
void HomeHighScore::Start() {
  _subscription = _globalHighScore.Subscribe([this](int score) {
    if (auto* text = highScoreText.get()) text->SetText(std::to_string(score));
  });
}

}  // namespace zolt
