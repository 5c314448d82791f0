#include "framework/economy/shop/PurchaseController.h"

#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "framework/economy/shop/Product.h"

namespace Korvi::ShopSystem {

namespace {
// Switches the current UI dispatcher off for its lifetime, and that same one on
// again however the purchase ends (unless the engine that owned it is gone).
class UIInputOff {
 public:
  UIInputOff() : _eventSystem(engine::EventSystem::Current()) {
    if (_eventSystem) _eventSystem->SetEnabled(false);
  }
  ~UIInputOff() {
    if (_eventSystem && engine::EventSystem::Current() == _eventSystem) _eventSystem->SetEnabled(true);
  }
  UIInputOff(const UIInputOff&) = delete;
  UIInputOff& operator=(const UIInputOff&) = delete;

 private:
  engine::EventSystem* _eventSystem;
};
}  // namespace

engine::Task<PurchaseController::Result> PurchaseController::ProgressPurchase(std::shared_ptr<Product> product) {
  UIInputOff inputOff;
  ProductStatus& status = product->Status();

  if (status.AcquisitionCount() >= product->Max()) {
    engine::Log::Error("Purchase Error :: Product {0} acquisition count exceed Max", product->Id());
    co_return Result::Max;
  }
  if (!product->Payment()) {
    engine::Log::Error("Purchase Error :: Product {0} has no Payment Module", product->Id());
    co_return Result::ModuleNotFound;
  }
  // Checked before paying, so that a product missing its contents never charges.
  if (!product->Bundle()) {
    engine::Log::Error("Purchase Error :: Product {0} has no Bundle Module", product->Id());
    co_return Result::ModuleNotFound;
  }

  const bool paid = co_await product->Payment()->TryProgressPayment();
  if (!paid) co_return Result::PaymentFailed;
  status.SetPaymentCount(status.PaymentCount() + 1);

  if (IAcquisitionModule* acquisition = product->Acquisition(); acquisition && !acquisition->TryAcquire())
    co_return Result::AcquisitionFailed;
  status.SetAcquisitionCount(status.AcquisitionCount() + 1);

  // Looked up again: the product may have been re-configured while it was paid for.
  IBundleModule* bundle = product->Bundle();
  if (!bundle) {
    engine::Log::Error("Purchase Error :: Product {0} has no Bundle Module", product->Id());
    co_return Result::ModuleNotFound;
  }
  bundle->Unbox();
  co_return Result::Success;
}

}  // namespace Korvi::ShopSystem
