#pragma once
#include "framework/economy/shop/IAcquisitionModule.h"

namespace Korvi::ShopSystem {

// Every payment is an acquisition.
class LumpSum : public IAcquisitionModule {
 public:
  bool TryAcquire() override { return true; }
};

}  // namespace Korvi::ShopSystem
