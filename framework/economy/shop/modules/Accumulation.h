#pragma once
#include "framework/economy/shop/IAcquisitionModule.h"
#include "framework/economy/shop/ProductStatus.h"

namespace Korvi::ShopSystem {

// Acquires from the requirement-th payment on (the purchase counts the payment
// before asking, and the count is never reset).
class Accumulation : public IAcquisitionModule {
 public:
  Accumulation(const ProductStatus& productStatus, int requirement)
      : _productStatus(&productStatus), _requirement(requirement) {}
  bool TryAcquire() override { return _productStatus->PaymentCount() >= _requirement; }

 private:
  const ProductStatus* _productStatus;
  int _requirement;
};

}  // namespace Korvi::ShopSystem
