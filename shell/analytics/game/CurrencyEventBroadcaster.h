#pragma once
#include <memory>
#include <string>

#include "engine/reactive/Subscription.h"

namespace Korvi::Currency {
class CurrencyManager;
class ICurrencyType;
struct CurrencyUpdatedPayload;
}  // namespace Korvi::Currency

namespace zolt {

// Turns every reported gain or use of one currency into an AssetEvent on the bus.
// A use goes out with a negative amount; negative action ids (silent grants) and
// zero amounts are not reported. The listeners end with the returned object.
class CurrencyEventBroadcaster {
 public:
  static std::unique_ptr<CurrencyEventBroadcaster> Build(Korvi::Currency::CurrencyManager& manager,
                                                         const Korvi::Currency::ICurrencyType& currency,
                                                         std::string currencyName);

  static void LogCurrencyEvent(const std::string& currencyName, int amount, int preBalance, int balance,
                               int actionId, int itemId);

 private:
  CurrencyEventBroadcaster(const Korvi::Currency::ICurrencyType& currency, std::string name)
      : currency_(&currency), name_(std::move(name)) {}
  void OnGain(const Korvi::Currency::CurrencyUpdatedPayload& payload) const;
  void OnUse(const Korvi::Currency::CurrencyUpdatedPayload& payload) const;

  const Korvi::Currency::ICurrencyType* currency_;
  std::string name_;
  engine::Subscription gain_;
  engine::Subscription use_;
};

}  // namespace zolt
