/*
 * Draws one bar by moving its top anchor and swapping sprite, colours and badges by state.
 * StatisticsBarGraph sets the rate, tag and state; null parts are skipped.
 */
#include "home/statistics/StatisticsBar.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace zolt {

StatisticsBar::StatisticsBar(Parts parts) : _parts(std::move(parts)) {
  if (_parts.bar) _parts.bar->SetAnchorMax({1, 0});
}

void StatisticsBar::SetFillRate(float rate) {
  engine::RectTransform* bar = _parts.bar;
  if (!bar) return;
  const engine::TweenTarget target{bar, "statistics_bar_height"};
  // The earlier tween goes first, so two never write the same anchor. The reset to 0 follows, as
  // the new tween reads its start from there.
  engine::Tween::Kill(target, true);
  bar->SetAnchorMax({1, 0});
  // A rate of 0.5 ends at 0.55 and a rate of 0 still shows a tenth. The link matters because the
  // lambdas hold a raw pointer to the bar.
  engine::Tween::To<float>(
      target, [bar] { return bar->anchorMax().y; }, [bar](float y) { bar->SetAnchorMax({1, y}); },
      rate * 0.9f + 0.1f, 0.7f)
      .SetEase(engine::Ease::OutQuad)
      .SetLink(bar->gameObject());
}

void StatisticsBar::SetTag(const std::string& tag) {
  _tagText = tag;
  if (_parts.tag) _parts.tag->SetText(tag);
}

// The crown and the today text are never both switched on, since each belongs to one state.
void StatisticsBar::SetState(State state) {
  _state = state;
  const bool best = state == State::BEST, today = state == State::TODAY;
  if (_parts.barImage) {
    _parts.barImage->SetSprite(best ? _parts.bestBarSprite : today ? _parts.todayBarSprite : _parts.defaultBarSprite);
    _parts.barImage->SetColor(best ? _parts.bestBarColor : today ? _parts.todayBarColor : _parts.defaultBarColor);
  }
  if (_parts.tag) _parts.tag->SetColor(best ? _parts.bestColor : today ? _parts.todayColor : _parts.defaultColor);
  if (_parts.crown) _parts.crown->SetActive(best);
  if (_parts.todayText) _parts.todayText->SetActive(today);
}

}  // namespace zolt
