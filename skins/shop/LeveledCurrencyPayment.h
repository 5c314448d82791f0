#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/ReadOnlyReactiveProperty.h"
#include "framework/economy/shop/IPaymentModule.h"
#include "framework/records/RecordIntProperty.h"

namespace Korvi::Currency {
class CurrencyType;
class ICurrencyManager;
}  // namespace Korvi::Currency

namespace zolt {

// A price that rises with every purchase: the level (times paid) is kept in the
// settings store under the payment's id and picks the price from the list, the last
// price holding for every later level.
class LeveledCurrencyPayment : public Korvi::ShopSystem::IPaymentModule {
 public:
  // The spend carries actionId and actionSubId (negative: not reported).
  LeveledCurrencyPayment(std::string id, const Korvi::Currency::CurrencyType& currencyType,
                         Korvi::Currency::ICurrencyManager& currencyManager, std::vector<int32_t> leveledPrices,
                         int actionId = -1, int actionSubId = 0);

  const std::string& Id() const { return _id; }
  int Level() const { return _level.Value(); }
  // 0 with an empty price list.
  engine::ReadOnlyReactiveProperty<int> Price() const { return _price.AsReadOnly(); }

  bool IsAvailable() override;
  // Takes the current price from the balance and raises the level; false, with
  // nothing changed, when the balance is short.
  engine::Task<bool> TryProgressPayment() override;

 private:
  int PriceAt(int level) const;

  std::string _id;
  Korvi::RecordIntProperty _level;
  std::vector<int32_t> _leveledPrices;
  const Korvi::Currency::CurrencyType* _currencyType;
  Korvi::Currency::ICurrencyManager* _currencyManager;
  int _actionId;
  int _actionSubId;
  engine::ReactiveProperty<int> _price{0};
};

}  // namespace zolt
