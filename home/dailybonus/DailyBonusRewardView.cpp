#include "home/dailybonus/DailyBonusRewardView.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zolt {

void DailyBonusRewardView::FetchDailyBonusReward(const DailyBonusData::DailyBonusRewardEntry& entry) {
  if (entry.type != DailyBonusData::RewardType::Currency) return;
  if (_parts.rewardImage) _parts.rewardImage->SetSprite(entry.id == "coin" ? _parts.coinSprite : _parts.sCoinSprite);
  if (_parts.rewardText) _parts.rewardText->SetText(std::to_string(entry.quantity));
}

}  // namespace zolt
