/*
 * Measures the two tiles once and writes the result as anchors, doing nothing if a rect is missing
 * or the screen has no height.
 */
#include "home/screen/widgets/HomeScreenBody.h"

namespace zolt {

void HomeScreenBody::Start() {
  auto *screen = _screenRect.get(), *play = _playButtonRect.get(), *daily = _dailyChallengeRect.get();
  auto* mine = _myRect.get();
  if (!screen || !play || !daily || !mine) return;
  const float h = screen->size().y;
  if (h <= 0) return;  // nothing to divide yet
  const float p = daily->transform().localPosition().y - daily->size().y;
  const float q = play->transform().localPosition().y + play->size().y;
  // Heights count from the screen's middle, anchors from its bottom: with h = 1000, p = 250 gives
  // 0.75.
  mine->SetAnchorMax({1 - kSideMargin, (p + h / 2) / h});
  mine->SetAnchorMin({kSideMargin, (q + h / 2) / h});
  mine->transform().SetLocalPosition({0, (p + q) / 2, 0});
}

}  // namespace zolt
