/*
 * Assembles a product from its fixed values and replaceable modules, which the chained setters
 * share ownership of.
 */
#include "framework/economy/shop/Product.h"

#include <algorithm>

namespace Korvi::ShopSystem {

// Repeated tags collapse in the set. The status keeps this object's address, so a product must
// stay where it was built.
Product::Product(int id, int max, const std::vector<std::string>& tags)
    : _id(id), _max(max), _tags(tags.begin(), tags.end()), _status(*this) {}

// Replaces any earlier module; a null one leaves the product without payment.
Product& Product::SetPayment(std::shared_ptr<IPaymentModule> module) {
  _payment = std::move(module);
  return *this;
}

Product& Product::SetAcquisition(std::shared_ptr<IAcquisitionModule> module) {
  _acquisition = std::move(module);
  return *this;
}

Product& Product::SetBundle(std::shared_ptr<IBundleModule> module) {
  _bundle = std::move(module);
  return *this;
}

bool Product::ContainTags(const std::vector<std::string>& tags) const {
  return std::all_of(tags.begin(), tags.end(), [this](const std::string& t) { return _tags.count(t) > 0; });
}

}  // namespace Korvi::ShopSystem
