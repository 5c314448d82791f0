/*
 * Runs one opening of the bonus popup, from showing the day to paying it. OpenImpl takes the day
 * from the properties, fills the slots and arms the ad button; both the claim click and the ad
 * button's callback end in Pay, which credits the currencies, sends the flying icons and closes.
 * The click listener lasts from Start to OnDestroy, while the ad button is armed and disarmed with
 * each opening.
 */
#include "home/dailybonus/DailyBonusPopup.h"

#include <stdexcept>

#include "engine/ui/Button.h"
#include "framework/economy/currency/ICurrencyManager.h"
#include "home/dailybonus/DailyBonusPopupSlot.h"
#include "home/dailybonus/DailyBonusTransportableHandler.h"
#include "shell_base/ads/RewardedAdButton.h"

namespace zolt {

// The button reference is made from the stored parts, not the moved parameter, so _parts must stay
// declared before _claimButton.
DailyBonusPopup::DailyBonusPopup(Parts parts) : _parts(std::move(parts)), _claimButton(_parts.claimButton) {
  if (!_parts.dailyBonusData || !_parts.currencyManager || !_parts.coin || !_parts.sCoin)
    throw std::invalid_argument("DailyBonusPopup needs its reward table, currency manager and currencies");
}

// For day 3 this gives 20016 plain and 40010 doubled.
int DailyBonusPopup::GetClaimActionId(int day, bool doubled) {
  if (day < 1 || day > 7) return -1;
  return (doubled ? 40008 : 20014) + day - 1;
}

void DailyBonusPopup::Start() {
  if (engine::Button* b = _claimButton.get()) _clickListener = b->onClick.AddListener([this] { Claim(); });
}

void DailyBonusPopup::OnDestroy() {
  if (engine::Button* b = _claimButton.get()) b->onClick.RemoveListener(_clickListener);
}

void DailyBonusPopup::OpenImpl(const UIPropertiesPtr& properties) {
  _today = properties ? properties->GetInt("day") : 1;
  _claimed = false;
  for (DailyBonusPopupSlot* slot : _parts.slots) {
    slot->FetchDailyBonusRewards(_parts.dailyBonusData->GetDailyBonusRewards(slot->Day()));
    slot->SetToday(_today);
  }
  // A day without a placement offers no doubling; the plain claim stays.
  if (_parts.claimDoubleButton)
    if (const AdsPlacement* placement = GetAdsPlacement())
      _parts.claimDoubleButton->Activate(placement, [this] { ClaimDouble(); });
}

void DailyBonusPopup::CloseImpl() {
  // Every opening of the pooled popup offers its own day's placement.
  if (_parts.claimDoubleButton) _parts.claimDoubleButton->Deactivate();
}

const AdsPlacement* DailyBonusPopup::GetAdsPlacement() const {
  const int i = _today - 1;
  // Day 1 maps to index 0; a list shorter than the cycle simply gives null for the later days.
  if (i < 0 || i >= static_cast<int>(_parts.rvDailyBonusX2s.size())) return nullptr;
  return _parts.rvDailyBonusX2s[static_cast<size_t>(i)];
}

const Korvi::Currency::ICurrencyType& DailyBonusPopup::GetCurrencyType(const std::string& id) const {
  return id == "coin" ? *_parts.coin : *_parts.sCoin;
}

void DailyBonusPopup::Claim() { Pay(false); }

void DailyBonusPopup::ClaimDouble() { Pay(true); }

void DailyBonusPopup::Pay(bool doubled) {
  // The flag is set before anything is paid, so a second call finds it up, and a callback that
  // arrives once the popup is no longer open pays nothing. The cycle's day is not moved here:
  // DailyBonusInterrupter does that after the popup closes.
  if (_claimed || !IsOpened()) return;
  _claimed = true;
  const auto& rewards = _parts.dailyBonusData->GetDailyBonusRewards(_today);
  std::vector<DailyBonusData::DailyBonusRewardEntry> flown;
  const int factor = doubled ? 2 : 1;
  for (const auto& entry : rewards) {
    // Item entries are not granted; a plain claim still flies their icons.
    if (entry.type != DailyBonusData::RewardType::Currency) {
      if (!doubled) flown.push_back(entry);
      continue;
    }
    _parts.currencyManager->Gain(GetCurrencyType(entry.id), factor * entry.quantity,
                                 GetClaimActionId(_today, doubled), 0);
    // The icons carry the amount really credited: an entry of 50 flies as 100 when doubled.
    flown.push_back({entry.type, entry.id, factor * entry.quantity});
  }
  if (_parts.transportables)
    if (UIFrame* frame = GetUIFrame()) _parts.transportables->SendTransportables(*frame, flown);
  CloseSelf();
}

}  // namespace zolt
