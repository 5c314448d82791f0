#pragma once
#include "engine/async/Task.h"

namespace Korvi::ShopSystem {

// How a product is paid.
class IPaymentModule {
 public:
  virtual ~IPaymentModule() = default;
  virtual bool IsAvailable() = 0;  // whether the player can pay now
  virtual engine::Task<bool> TryProgressPayment() = 0;  // true when paid
};

}  // namespace Korvi::ShopSystem
