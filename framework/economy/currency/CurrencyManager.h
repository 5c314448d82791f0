#pragma once
#include <memory>
#include <vector>

#include "engine/reactive/Reactive.h"
#include "framework/economy/currency/CurrencyManagerCore.h"
#include "framework/economy/currency/CurrencyUpdatedPayload.h"
#include "framework/economy/currency/ICurrencyManager.h"

namespace Korvi::Currency {

class CurrencyType;

// The player's balances with their events. Every change reaches listeners in this
// order: OnCurrencyAmountUpdated, the save of "currency_manager", then
// OnGainCurrency or OnUseCurrency.
class CurrencyManager : public ICurrencyManager {
 public:
  explicit CurrencyManager(std::vector<const CurrencyType*> currencyTypes);
  CurrencyManager(const CurrencyManager&) = delete;
  CurrencyManager& operator=(const CurrencyManager&) = delete;

  // Once per run (later calls do nothing): builds the balances, loads them, then
  // starts forwarding and saving their changes.
  void Initialize();
  bool IsInitialized() const { return _isInitialized; }

  int GetAmount(const ICurrencyType& currency) override;
  bool HaveGreaterOrEqual(const ICurrencyType& currency, int comp) override;
  // False, with no event, when the balance is short or the amount is negative.
  bool TryUse(const ICurrencyType& currency, int amount, int actionId, int actionSubId) override;
  void Gain(const ICurrencyType& currency, int amount, int actionId, int actionSubId) override;

  const std::vector<const CurrencyType*>& CurrencyTypes() const { return _currencyTypes; }

  engine::Event<const ICurrencyType&, int> OnCurrencyAmountUpdated;
  engine::Event<const CurrencyUpdatedPayload&> OnGainCurrency;
  engine::Event<const CurrencyUpdatedPayload&> OnUseCurrency;

 private:
  CurrencyManagerCore& Core();

  std::vector<const CurrencyType*> _currencyTypes;
  std::unique_ptr<CurrencyManagerCore> _core;
  engine::Subscription _coreUpdated;
  bool _isInitialized = false;
};

}  // namespace Korvi::Currency
