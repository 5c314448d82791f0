#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ContentNode.h"
#include "framework/economy/items/SimpleItem.h"

namespace Korvi::ItemSystem {

// The game's simple item definitions, read from a content file and kept for the
// whole run:
//   {"items": [{"id": 101, "name": "reroll", "max": 2147483647, "thumbnail": "sprites/reroll.png"}]}
// "max" (default: no limit) and "thumbnail" are optional. Errors name the file and
// the field.
class SimpleItemAssets {
 public:
  static constexpr const char* kDefaultFile = "economy/items.json";

  static std::unique_ptr<SimpleItemAssets> Load(const std::string& file = kDefaultFile);
  static std::unique_ptr<SimpleItemAssets> FromContent(const engine::ContentNode& root);

  const std::vector<std::unique_ptr<SimpleItem>>& Items() const { return _items; }
  SimpleItem* Find(const std::string& name) const;
  SimpleItem& Get(const std::string& name) const;  // throws when missing

 private:
  std::vector<std::unique_ptr<SimpleItem>> _items;
};

}  // namespace Korvi::ItemSystem
