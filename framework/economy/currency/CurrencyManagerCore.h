#pragma once
#include <memory>
#include <vector>

#include "engine/reactive/Reactive.h"
#include "framework/save/ISaveable.h"

namespace Korvi::Currency {

class ICurrencyType;

// The balances themselves, one per configured currency, saved as
// {currencyName: Int32}.
class CurrencyManagerCore : public Save::ISaveable {
 public:
  explicit CurrencyManagerCore(const std::vector<const ICurrencyType*>& currencyTypes);
  CurrencyManagerCore(const CurrencyManagerCore&) = delete;
  CurrencyManagerCore& operator=(const CurrencyManagerCore&) = delete;

  bool IsConfigured(const ICurrencyType& currency) const;
  // -1 (and an error line) for a currency that is not configured.
  int GetAmount(const ICurrencyType& currency);
  bool HaveGreaterOrEqual(const ICurrencyType& currency, int comp);
  // False, changing nothing, when the balance is short or the amount is negative.
  bool TryUse(const ICurrencyType& currency, int amount);
  // Adds amount (negative lowers the balance); stops at the int range instead of
  // wrapping.
  void Gain(const ICurrencyType& currency, int amount);

  // Raised when a balance changes to a different value.
  engine::Event<const ICurrencyType&, int> OnCurrencyAmountUpdated;

  std::string Key() const override { return "currency_manager"; }
  Save::SaveDict GetSaveData() override;
  void Load(const Save::SaveDict* saveData) override;

 private:
  struct Entry {
    const ICurrencyType* type;
    std::unique_ptr<engine::ReactiveProperty<int>> amount;
    engine::Subscription changed;
  };
  engine::ReactiveProperty<int>* Find(const ICurrencyType& currency);

  std::vector<Entry> _amounts;
};

}  // namespace Korvi::Currency
