/*
 * Shows one day of the bonus popup. The slot's day is fixed when it is built; at each opening the
 * popup first hands it the rewards to show and then today's number, from which it picks its look.
 */
#include "home/dailybonus/DailyBonusPopupSlot.h"

#include "engine/scene/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "home/dailybonus/DailyBonusRewardView.h"

namespace zolt {

DailyBonusPopupSlot::DailyBonusPopupSlot(Parts parts) : _parts(std::move(parts)) {
  if (_parts.dayText) _parts.dayText->Set("daily_bonus_day", _parts.day);
  for (DailyBonusRewardView* view : _parts.rewardViews) view->gameObject().SetActive(false);
}

void DailyBonusPopupSlot::FetchDailyBonusRewards(const std::vector<DailyBonusData::DailyBonusRewardEntry>& entries) {
  for (size_t i = 0; i < _parts.rewardViews.size(); ++i) {
    DailyBonusRewardView* view = _parts.rewardViews[i];
    // With three views and two entries, the third view is hidden, even if an earlier fetch had
    // shown it.
    view->gameObject().SetActive(i < entries.size());
    if (i < entries.size()) view->FetchDailyBonusReward(entries[i]);
  }
  // The number of visible views may have changed, so the row is laid out again at once.
  if (_parts.rewardViewParent)
    if (auto* rect = _parts.rewardViewParent->GetComponent<engine::RectTransform>())
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

// Today shares the past look: for the slot of day 4, today 3 gives the future sprite without a
// shadow, while 4 and 5 give the past sprite with one. Only on 4 does the today object replace the
// day text.
void DailyBonusPopupSlot::SetToday(int today) {
  if (_parts.todayObject) _parts.todayObject->SetActive(today == _parts.day);
  if (_parts.dayText) _parts.dayText->gameObject().SetActive(today != _parts.day);
  if (_parts.bgImage) {
    const bool future = today < _parts.day;
    _parts.bgImage->SetSprite(future ? _parts.futureSprite : _parts.pastSprite);
    _parts.bgImage->SetColor(future ? _parts.futureColor : _parts.pastColor);
  }
  if (_parts.shadow) _parts.shadow->SetActive(today >= _parts.day);
}

}  // namespace zolt
