/*
 * Draws one currency reward as a picture and a number, with one look for the id "coin" and the
 * other look for every other id; parts that are absent are skipped.
 */
#include "home/dailybonus/DailyBonusRewardView.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace zolt {

void DailyBonusRewardView::FetchDailyBonusReward(const DailyBonusData::DailyBonusRewardEntry& entry) {
  if (entry.type != DailyBonusData::RewardType::Currency) return;
  const bool coin = entry.id == "coin";
  if (_parts.rewardImage) {
    _parts.rewardImage->SetSprite(coin ? _parts.coinSprite : _parts.sCoinSprite);
    _parts.rewardImage->SetColor(coin ? _parts.coinColor : _parts.sCoinColor);
  }
  if (_parts.rewardText) _parts.rewardText->SetText(std::to_string(entry.quantity));
}

}  // namespace zolt
