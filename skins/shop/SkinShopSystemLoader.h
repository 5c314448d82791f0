#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "shell_base/boot/loader/Loader.h"

namespace Korvi::Currency {
class CurrencyType;
class ICurrencyManager;
}  // namespace Korvi::Currency
namespace Korvi::ItemSystem {
class Inventory;
class ItemManager;
}  // namespace Korvi::ItemSystem
namespace Korvi::ShopSystem {
class Product;
class Shop;
}  // namespace Korvi::ShopSystem

namespace zolt {

// A product table cell that cannot be read; the message names the table, the row
// and the column.
class ProductTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The boot step that fills the skin shop from its product table (comma-separated:
// "name", "tags", "id", "items", "currency", "prices"; lists are space-separated).
// Each row becomes a product with no purchase limit, tagged with its name and its
// tags, whose price rises with every purchase ("payment_" + name keeps the level)
// and which gives one of its items.
class SkinShopSystemLoader : public Loader {
 public:
  struct Parts {
    Korvi::ShopSystem::Shop* shop = nullptr;
    const Korvi::ItemSystem::ItemManager* itemManager = nullptr;
    Korvi::ItemSystem::Inventory* inventory = nullptr;
    const Korvi::Currency::CurrencyType* coin = nullptr;
    // Every currency cell other than exactly "coin" selects it.
    const Korvi::Currency::CurrencyType* diamond = nullptr;
    Korvi::Currency::ICurrencyManager* currencyManager = nullptr;
    std::string collectionProductCsv;  // the table's text
    std::string tableName = "collection products";  // for error messages
  };

  explicit SkinShopSystemLoader(Parts parts) : _p(std::move(parts)) {}

  // Builds the products, then initialises the shop with them (its saved statuses).
  // A bad cell fails the step with a ProductTableError.
  engine::Task<> LoadSelf() override;
  std::string LoaderName() const override { return "SkinShopSystemLoader"; }

  const std::vector<std::shared_ptr<Korvi::ShopSystem::Product>>& Products() const { return _products; }

 private:
  void LoadSkinProducts();

  Parts _p;
  std::vector<std::shared_ptr<Korvi::ShopSystem::Product>> _products;
};

}  // namespace zolt
