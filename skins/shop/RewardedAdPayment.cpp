/*
 * Shows the rewarded ad and counts every result other than Complete as unpaid.
 */
#include "skins/shop/RewardedAdPayment.h"

#include "shell_base/ads/AdsManager.h"

namespace zolt {

engine::Task<bool> RewardedAdPayment::TryProgressPayment() {
  const AdsResult result = co_await _adsManager->ShowRewarded(Placement);
  co_return result == AdsResult::Complete;
}

}  // namespace zolt
