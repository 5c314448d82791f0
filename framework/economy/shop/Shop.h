#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/Reactive.h"
#include "framework/economy/shop/Catalog.h"

namespace Korvi::ShopSystem {

class Product;

// A named group of products whose statuses are restored at Initialize and saved
// (the whole catalog) after every change.
class Shop {
 public:
  explicit Shop(std::string name) : _name(std::move(name)) {}
  Shop(const Shop&) = delete;
  Shop& operator=(const Shop&) = delete;

  void Initialize(const std::vector<std::shared_ptr<Product>>& products);

  const std::string& name() const { return _name; }
  // Null before Initialize.
  Catalog* GetCatalog() const { return _catalog.get(); }

 private:
  std::string _name;
  std::unique_ptr<Catalog> _catalog;
  std::vector<engine::Subscription> _statusSubscriptions;
};

}  // namespace Korvi::ShopSystem
