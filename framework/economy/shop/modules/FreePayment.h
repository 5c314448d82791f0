/*
 * A payment that costs nothing: it is available at any time and completes at once as paid.
 */
#pragma once
#include "framework/economy/shop/IPaymentModule.h"

namespace Korvi::ShopSystem {

class FreePayment : public IPaymentModule {
 public:
  bool IsAvailable() override { return true; }
  engine::Task<bool> TryProgressPayment() override { return engine::FromResult(true); }
};

}  // namespace Korvi::ShopSystem
