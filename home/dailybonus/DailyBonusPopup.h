#pragma once
#include <vector>

#include "engine/ui/ComponentRef.h"
#include "framework/ui/popup/UIPopup.h"
#include "home/dailybonus/DailyBonusData.h"

namespace Korvi::Currency {
class ICurrencyManager;
class ICurrencyType;
}  // namespace Korvi::Currency

namespace engine {
class Button;
}

namespace zolt {

class DailyBonusPopupSlot;
class DailyBonusTransportableHandler;
class RewardedAdButton;
struct AdsPlacement;

// The popup "daily_bonus": seven day slots with today's highlighted, a claim button
// and a button that doubles today's rewards for a rewarded ad.
class DailyBonusPopup : public UIPopup {
 public:
  struct Parts {
    const DailyBonusData* dailyBonusData = nullptr;
    std::vector<DailyBonusPopupSlot*> slots;
    Korvi::Currency::ICurrencyManager* currencyManager = nullptr;
    const Korvi::Currency::ICurrencyType* coin = nullptr;
    const Korvi::Currency::ICurrencyType* sCoin = nullptr;
    // One per day, index day - 1.
    std::vector<const AdsPlacement*> rvDailyBonusX2s;
    engine::Button* claimButton = nullptr;
    RewardedAdButton* claimDoubleButton = nullptr;
    DailyBonusTransportableHandler* transportables = nullptr;
  };
  explicit DailyBonusPopup(Parts parts);

  // 20014 + day - 1 plain, 40008 + day - 1 doubled; -1 for a day outside 1 to 7.
  static int GetClaimActionId(int day, bool doubled);

  int Today() const { return _today; }
  const AdsPlacement* GetAdsPlacement() const;
  void Claim();
  void ClaimDouble();

 protected:
  void Start() override;
  void OnDestroy() override;
  void OpenImpl(const UIPropertiesPtr& properties) override;
  void CloseImpl() override;

 private:
  const Korvi::Currency::ICurrencyType& GetCurrencyType(const std::string& id) const;
  void Pay(bool doubled);

  Parts _parts;
  int _today = 1;
  // One payment per opening, however fast the buttons are pressed.
  bool _claimed = false;
  engine::ComponentRef<engine::Button> _claimButton;
  int _clickListener = 0;
};

}  // namespace zolt
