#pragma once
#include <memory>

#include "engine/async/Task.h"

namespace Korvi::ShopSystem {

class Product;

// Runs one purchase from start to end with the whole UI's input switched off.
class PurchaseController {
 public:
  enum class Result { PaymentFailed = 0, AcquisitionFailed = 1, Success = 2, ModuleNotFound = 3, Max = 4 };

  // Checks, in order: the acquisition limit, then that the payment and bundle
  // modules are there (before anything is paid); then pays, counts the payment,
  // asks the acquisition module, counts the acquisition and unboxes. Neither the
  // lock nor the modules' IsAvailable is checked: callers offer products by their
  // state. UI input is switched on again at every exit, errors included; errors
  // reach the awaiting caller.
  static engine::Task<Result> ProgressPurchase(std::shared_ptr<Product> product);
};

}  // namespace Korvi::ShopSystem
