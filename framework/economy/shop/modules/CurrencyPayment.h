/*
 * Charges a fixed price through the currency manager, which keeps the balance.
 */
#pragma once
#include "framework/economy/shop/IPaymentModule.h"

namespace Korvi::Currency {
class CurrencyType;
class ICurrencyManager;
}  // namespace Korvi::Currency

namespace Korvi::ShopSystem {

// Pays a price in one currency; the spend carries paymentId and paymentSubId.
class CurrencyPayment : public IPaymentModule {
 public:
  // Only the addresses of the currency type and manager are kept, so both must outlive this
  // module.
  CurrencyPayment(int price, const Currency::CurrencyType& currencyType, Currency::ICurrencyManager& currencyManager,
                  int paymentId, int paymentSubId)
      : _price(price),
        _currencyType(&currencyType),
        _currencyManager(&currencyManager),
        _paymentId(paymentId),
        _paymentSubId(paymentSubId) {}

  int Price() const { return _price; }
  const Currency::CurrencyType& CurrencyType() const { return *_currencyType; }

  // Only asks whether the balance covers the price; nothing is reserved, so the later payment can
  // still fail.
  bool IsAvailable() override;
  engine::Task<bool> TryProgressPayment() override;

 private:
  int _price;
  const Currency::CurrencyType* _currencyType;
  Currency::ICurrencyManager* _currencyManager;
  // Both ids are passed unchanged to TryUse and play no part in the price.
  int _paymentId;
  int _paymentSubId;
};

}  // namespace Korvi::ShopSystem
