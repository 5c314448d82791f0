/*
 * Builds named, empty shops from the "shops" array of a content file and finds them by exact name.
 * The shops have no catalog until Shop::Initialize runs.
 */
#include "framework/economy/shop/ShopAssets.h"

#include <stdexcept>

#include "engine/assets/ContentLoader.h"

namespace Korvi::ShopSystem {

std::unique_ptr<ShopAssets> ShopAssets::Load(const std::string& file) {
  return FromContent(engine::ContentLoader::LoadJson(file));
}

std::unique_ptr<ShopAssets> ShopAssets::FromContent(const engine::ContentNode& root) {
  auto assets = std::make_unique<ShopAssets>();
  engine::ContentNode list = root["shops"];
  if (!list.IsArray()) list.Fail("expected an array");
  for (const engine::ContentNode& entry : list.Elements()) {
    std::string name = entry["name"].AsString();
    if (name.empty()) entry["name"].Fail("expected a non-empty name");
    // Names must be unique because each forms its catalog's save key: two equal ones would share
    // an entry.
    if (assets->Find(name)) entry["name"].Fail("duplicate shop \"" + name + "\"");
    // Allocated one by one, so pointers from Find survive growth of the vector.
    assets->_shops.push_back(std::make_unique<Shop>(std::move(name)));
  }
  return assets;
}

Shop* ShopAssets::Find(const std::string& name) const {
  for (auto& s : _shops)
    if (s->name() == name) return s.get();
  return nullptr;
}

Shop& ShopAssets::Get(const std::string& name) const {
  if (Shop* s = Find(name)) return *s;
  throw std::out_of_range("no shop \"" + name + "\"");
}

}  // namespace Korvi::ShopSystem
