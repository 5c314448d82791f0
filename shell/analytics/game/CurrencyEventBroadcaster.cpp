/*
 * Listens to a currency manager's gain and use signals, keeps the entries of one currency and
 * hands them to LogCurrencyEvent, which broadcasts them as AssetEvents. Both signals pass the same
 * filter; a use also carries its sub id as the item id, while a gain sends 0 there.
 */
#include "shell/analytics/game/CurrencyEventBroadcaster.h"

#include "core/events/EconomyEvents.h"
#include "core/events/EventBroadcaster.h"
#include "framework/economy/currency/CurrencyManager.h"

namespace zolt {

std::unique_ptr<CurrencyEventBroadcaster> CurrencyEventBroadcaster::Build(
    Korvi::Currency::CurrencyManager& manager, const Korvi::Currency::ICurrencyType& currency,
    std::string currencyName) {
  std::unique_ptr<CurrencyEventBroadcaster> b(new CurrencyEventBroadcaster(currency, std::move(currencyName)));
  // The callbacks capture the address of the heap object, which does not change when the
  // unique_ptr moves to the caller. Capturing the local b by reference would dangle after the
  // return.
  const CurrencyEventBroadcaster* self = b.get();
  b->gain_ = manager.OnGainCurrency.Subscribe([self](const auto& p) { self->OnGain(p); });
  b->use_ = manager.OnUseCurrency.Subscribe([self](const auto& p) { self->OnUse(p); });
  return b;
}

void CurrencyEventBroadcaster::OnGain(const Korvi::Currency::CurrencyUpdatedPayload& p) const {
  // Currencies are matched by address, so the payload must point at the same type object that
  // Build was given. Action id 0 still passes.
  if (p.currencyType != currency_ || p.actionId < 0) return;
  LogCurrencyEvent(name_, p.amount, p.preBalance, p.balance, p.actionId, 0);
}

void CurrencyEventBroadcaster::OnUse(const Korvi::Currency::CurrencyUpdatedPayload& p) const {
  if (p.currencyType != currency_ || p.actionId < 0) return;
  // A use goes out negative, so the analytics amount is the signed change.
  LogCurrencyEvent(name_, -p.amount, p.preBalance, p.balance, p.actionId, p.actionSubId);
}

void CurrencyEventBroadcaster::LogCurrencyEvent(const std::string& currencyName, int amount, int preBalance,
                                                int balance, int actionId, int itemId) {
  if (amount == 0) return;
  // The sign alone picks the direction: a use of 30 arrives as -30 and goes out as "out" with -30.
  const auto inOut = amount < 0 ? AssetEvent::State::out : AssetEvent::State::in;
  EventBroadcaster::Broadcast(AssetEvent(1, currencyName, inOut, amount, preBalance, balance, actionId, itemId));
}

}  // namespace zolt
