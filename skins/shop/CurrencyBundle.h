/*
 * A shop bundle that holds a currency, an amount and two gain ids, all fixed at construction, and
 * credits them when unboxed. It has no stock or limit of its own, so it can be unboxed repeatedly.
 */
#pragma once
#include "framework/economy/currency/ICurrencyManager.h"
#include "framework/economy/shop/IBundleModule.h"

namespace Korvi::Currency {
class CurrencyType;
}

namespace zolt {

// Gives an amount of one currency, with the gain's action ids.
class CurrencyBundle : public Korvi::ShopSystem::IBundleModule {
 public:
  // Both references are kept as pointers, so the currency type and the manager must outlive the
  // bundle.
  CurrencyBundle(const Korvi::Currency::CurrencyType& currencyType, int amount,
                 Korvi::Currency::ICurrencyManager& currencyManager, int gainId, int gainSubId)
      : _currencyType(&currencyType),
        _currencyManager(&currencyManager),
        _amount(amount),
        _gainId(gainId),
        _gainSubId(gainSubId) {}

  const Korvi::Currency::CurrencyType& CurrencyType() const { return *_currencyType; }
  int Amount() const { return _amount; }

  // Currency can be gained again and again, unlike an item that is owned once.
  bool IsAvailable() override { return true; }
  void Unbox() override;

 private:
  const Korvi::Currency::CurrencyType* _currencyType;
  Korvi::Currency::ICurrencyManager* _currencyManager;
  int _amount;
  int _gainId;
  int _gainSubId;
};

}  // namespace zolt
