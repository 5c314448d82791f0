#include "framework/economy/shop/modules/CurrencyPayment.h"

#include "framework/economy/currency/CurrencyType.h"
#include "framework/economy/currency/ICurrencyManager.h"

namespace Korvi::ShopSystem {

bool CurrencyPayment::IsAvailable() { return _currencyManager->HaveGreaterOrEqual(*_currencyType, _price); }

engine::Task<bool> CurrencyPayment::TryProgressPayment() {
  // Decided now, before the caller awaits: the task is already complete.
  return engine::FromResult(_currencyManager->TryUse(*_currencyType, _price, _paymentId, _paymentSubId));
}

}  // namespace Korvi::ShopSystem
