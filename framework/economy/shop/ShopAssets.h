#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ContentNode.h"
#include "framework/economy/shop/Shop.h"

namespace Korvi::ShopSystem {

// The game's shops, read from a content file and kept for the whole run:
//   {"shops": [{"name": "skin_shop"}]}
// A shop's name keys its saved catalog ("skin_shop_catalog"); its products are
// built by whoever initialises it. Errors name the file and the field.
class ShopAssets {
 public:
  static constexpr const char* kDefaultFile = "economy/shops.json";

  static std::unique_ptr<ShopAssets> Load(const std::string& file = kDefaultFile);
  static std::unique_ptr<ShopAssets> FromContent(const engine::ContentNode& root);

  Shop* Find(const std::string& name) const;
  Shop& Get(const std::string& name) const;  // throws when missing
  const std::vector<std::unique_ptr<Shop>>& Shops() const { return _shops; }

 private:
  std::vector<std::unique_ptr<Shop>> _shops;
};

}  // namespace Korvi::ShopSystem
