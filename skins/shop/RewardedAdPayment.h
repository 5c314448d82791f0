#pragma once
#include "framework/economy/shop/IPaymentModule.h"

namespace zolt {

class AdsManager;
struct AdsPlacement;

// Paid by watching a rewarded ad to its end.
class RewardedAdPayment : public Korvi::ShopSystem::IPaymentModule {
 public:
  RewardedAdPayment(const AdsPlacement& placement, AdsManager& adsManager)
      : Placement(&placement), _adsManager(&adsManager) {}

  bool IsAvailable() override { return true; }
  // True only when the ad was watched to its end (Complete).
  engine::Task<bool> TryProgressPayment() override;

  const AdsPlacement* const Placement;

 private:
  AdsManager* _adsManager;
};

}  // namespace zolt
