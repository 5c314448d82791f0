/*
 * Holds the products of one shop, shared with whoever built them, and looks them up by id or tags.
 * Saving goes through GetChildren, which exposes each product's status as a nested entry.
 */
#include "framework/economy/shop/Catalog.h"

#include <stdexcept>

#include "framework/economy/shop/Product.h"

namespace Korvi::ShopSystem {

// Messages use _name because the parameter has already been moved from.
Catalog::Catalog(std::string name, const std::vector<std::shared_ptr<Product>>& products) : _name(std::move(name)) {
  for (const auto& p : products) {
    if (!p) throw std::invalid_argument("Catalog " + _name + ": null product");
    // Each status builds its save key from the product id, so unique ids also keep the nested keys
    // apart.
    for (const auto& known : _products)
      if (known->Id() == p->Id())
        throw std::invalid_argument("Catalog " + _name + ": product id " + std::to_string(p->Id()) + " repeats");
    _products.push_back(p);
  }
}

Product& Catalog::GetProduct(int id) const {
  for (const auto& p : _products)
    if (p->Id() == id) return *p;
  throw std::out_of_range("Catalog " + _name + ": no product " + std::to_string(id));
}

ProductStatus& Catalog::GetProductStatus(int id) const { return GetProduct(id).Status(); }

std::vector<Product*> Catalog::GetProductsByTags(const std::vector<std::string>& tags) const {
  std::vector<Product*> out;
  for (const auto& p : _products)
    if (p->ContainTags(tags)) out.push_back(p.get());
  return out;
}

std::vector<Save::ISaveable*> Catalog::GetChildren() {
  std::vector<Save::ISaveable*> children;
  // The statuses live inside the products, so these pointers last only as long as their products
  // do.
  for (const auto& p : _products) children.push_back(&p->Status());
  return children;
}

}  // namespace Korvi::ShopSystem
