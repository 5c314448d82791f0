#include "skins/preview/UnlockTargetViews.h"

#include "core/records/ScoreAccumulator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/counters/NumberFormat.h"

namespace zolt {

void UnlockByLevelView::Fetch(const UnlockByLevel& condition) {
  if (_description) _description->SetText(condition.MissionDescription());
}

void UnlockByScoreAccView::Fetch(const UnlockByScoreAcc& condition) {
  const int score = ScoreAccumulator::AccumulatedScore().Value();
  const int target = condition.Target();
  // A target of 0 or less is reached by any score: a full bar, not a division by 0.
  if (_p.barFill)
    _p.barFill->SetFillAmount(target > 0 ? static_cast<float>(score) / static_cast<float>(target) : 1.0f);
  if (_p.description) _p.description->SetText(condition.MissionDescription());
  // "{0:N0}/{1:N0}": the score and the target, both with digit grouping.
  if (_p.status) _p.status->SetText(NumberFormat::Format(score, "N0") + "/" + NumberFormat::Format(target, "N0"));
}

}  // namespace zolt
