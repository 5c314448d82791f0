#pragma once
#include <string>

#include "engine/reactive/Reactive.h"
#include "framework/save/ISaveable.h"

namespace Korvi::ShopSystem {

class Product;

// A product's saved counters, "status_{id}": {"locked", "payment", "acquisition"}.
class ProductStatus : public Save::ISaveable {
 public:
  enum class State { Locked = 0, Purchasable = 1, CannotPay = 2, CannotPurchaseMore = 3 };

  explicit ProductStatus(Product& product) : _product(&product) {}
  ProductStatus(const ProductStatus&) = delete;
  ProductStatus& operator=(const ProductStatus&) = delete;

  // Every set raises OnUpdated, also when the value stays the same.
  bool Locked() const { return _locked; }
  void SetLocked(bool v);
  int PaymentCount() const { return _paymentCount; }
  void SetPaymentCount(int v);
  int AcquisitionCount() const { return _acquisitionCount; }
  void SetAcquisitionCount(int v);

  State CurrentState() const;

  engine::Event<> OnUpdated;

  std::string Key() const override;
  Save::SaveDict GetSaveData() override;
  // Sets locked, payment, acquisition in that order (OnUpdated after each); all
  // three keys must be there.
  void Load(const Save::SaveDict* saveData) override;

 private:
  bool _locked = false;
  int _paymentCount = 0;
  int _acquisitionCount = 0;
  Product* _product;
};

}  // namespace Korvi::ShopSystem
