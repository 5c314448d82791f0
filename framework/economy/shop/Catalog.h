#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/save/INestedSaveable.h"
#include "framework/save/ISaveable.h"

namespace Korvi::ShopSystem {

class Product;
class ProductStatus;

// A shop's products by id, in the given order. Saved as "{name}_catalog": an
// empty dictionary of its own with one nested entry per product status.
class Catalog : public Save::ISaveable, public Save::INestedSaveable {
 public:
  // Two products with one id throw std::invalid_argument.
  Catalog(std::string name, const std::vector<std::shared_ptr<Product>>& products);

  // The id must be in the catalog (std::out_of_range otherwise).
  Product& GetProduct(int id) const;
  ProductStatus& GetProductStatus(int id) const;
  // The products that carry all tags, in catalog order.
  std::vector<Product*> GetProductsByTags(const std::vector<std::string>& tags) const;
  const std::vector<std::shared_ptr<Product>>& Products() const { return _products; }

  std::string Key() const override { return _name + "_catalog"; }
  Save::SaveDict GetSaveData() override { return {}; }
  void Load(const Save::SaveDict*) override {}
  std::vector<Save::ISaveable*> GetChildren() override;

 private:
  std::string _name;
  std::vector<std::shared_ptr<Product>> _products;
};

}  // namespace Korvi::ShopSystem
