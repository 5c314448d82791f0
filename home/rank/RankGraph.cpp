/*
 * Shows the rank and block count at once, then refills the gauge from empty by a tween.
 */
#include "home/rank/RankGraph.h"

#include <fmt/format.h>

#include "core/records/RankManager.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zolt {

void RankGraph::FetchRank() {
  if (!_rankManager) return;
  const uint32_t removed = _rankManager->BlocksRemoved();
  const uint32_t required = _rankManager->BlocksRequired();
  if (auto* t = _rankText.get()) t->SetText(std::to_string(_rankManager->Rank()));
  if (auto* t = _leftText.get()) t->SetText(fmt::format("{0}/{1}", removed, required));
  if (engine::Image* fill = _rankGraphFilled.get()) {
    fill->SetFillAmount(0);
    _tween.Kill();
    // 30 blocks of 120 give 0.25; with none required the gauge stays empty instead of dividing by
    // zero.
    const float target = required ? static_cast<float>(removed) / static_cast<float>(required) : 0.0f;
    // Both lambdas hold a bare image pointer, hence the link to that image.
    _tween = engine::Tween::To<float>([fill] { return fill->fillAmount(); }, [fill](float v) { fill->SetFillAmount(v); },
                                      target, 0.75f)
                 .SetEase(engine::Ease::InOutQuart)
                 .SetLink(*fill);
  }
}

}  // namespace zolt
