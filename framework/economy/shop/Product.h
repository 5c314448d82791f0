#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/economy/shop/IAcquisitionModule.h"
#include "framework/economy/shop/IBundleModule.h"
#include "framework/economy/shop/IPaymentModule.h"
#include "framework/economy/shop/ProductStatus.h"

namespace Korvi::ShopSystem {

// Something the player can buy: an id, a limit of acquisitions, tags and three
// pluggable modules. Built in one expression:
//   auto p = std::make_shared<Product>(7, 1, std::vector<std::string>{"skin"});
//   p->SetPayment(pay).SetBundle(bundle);
class Product {
 public:
  Product(int id, int max, const std::vector<std::string>& tags);
  Product(const Product&) = delete;
  Product& operator=(const Product&) = delete;

  int Id() const { return _id; }
  int Max() const { return _max; }

  IPaymentModule* Payment() const { return _payment.get(); }
  IAcquisitionModule* Acquisition() const { return _acquisition.get(); }
  IBundleModule* Bundle() const { return _bundle.get(); }
  Product& SetPayment(std::shared_ptr<IPaymentModule> module);
  Product& SetAcquisition(std::shared_ptr<IAcquisitionModule> module);
  Product& SetBundle(std::shared_ptr<IBundleModule> module);

  // True when the product has every one of tags (none asked: true).
  bool ContainTags(const std::vector<std::string>& tags) const;
  const std::set<std::string>& Tags() const { return _tags; }

  ProductStatus& Status() { return _status; }
  const ProductStatus& Status() const { return _status; }

 private:
  int _id;
  int _max;
  std::set<std::string> _tags;
  std::shared_ptr<IPaymentModule> _payment;
  std::shared_ptr<IAcquisitionModule> _acquisition;
  std::shared_ptr<IBundleModule> _bundle;
  ProductStatus _status;
};

}  // namespace Korvi::ShopSystem
