/*
 * Turns the "items" array of a content file into owned SimpleItem objects. Load reads the JSON and
 * hands its root to FromContent, which checks each entry against those already accepted before
 * adding it. Find and Get then search the result by exact name, Find giving null and Get throwing
 * on a miss.
 */
#include "framework/economy/items/SimpleItemAssets.h"

#include <stdexcept>

#include "engine/assets/ContentLoader.h"
#include "engine/assets/SpriteAssets.h"

namespace Korvi::ItemSystem {

std::unique_ptr<SimpleItemAssets> SimpleItemAssets::Load(const std::string& file) {
  return FromContent(engine::ContentLoader::LoadJson(file));
}

std::unique_ptr<SimpleItemAssets> SimpleItemAssets::FromContent(const engine::ContentNode& root) {
  auto assets = std::make_unique<SimpleItemAssets>();
  engine::ContentNode list = root["items"];
  if (!list.IsArray()) list.Fail("expected an array");
  for (const engine::ContentNode& entry : list.Elements()) {
    const int id = entry["id"].AsInt();
    for (auto& known : assets->_items)
      if (known->Id() == id) entry["id"].Fail("duplicate item id " + std::to_string(id));
    std::string name = entry["name"].AsString();
    if (name.empty()) entry["name"].Fail("expected a non-empty name");
    // Must run before the name is moved into the new item below.
    if (assets->Find(name)) entry["name"].Fail("duplicate item name \"" + name + "\"");
    const int max = entry.GetInt("max", SimpleItem::kNoLimit);
    // 0 is accepted, and Inventory then holds none of that item.
    if (max < 0) entry["max"].Fail("expected 0 or more");
    std::shared_ptr<const engine::Sprite> thumbnail;
    // Without a "thumbnail" field the pointer stays null, so users of Thumbnail must expect that.
    if (auto path = entry.Find("thumbnail")) thumbnail = engine::SpriteAssets::Load(path->AsString());
    // Each item has its own allocation, so pointers from Find stay valid when the vector grows.
    assets->_items.push_back(std::make_unique<SimpleItem>(id, std::move(name), std::move(thumbnail), max));
  }
  return assets;
}

SimpleItem* SimpleItemAssets::Find(const std::string& name) const {
  for (auto& item : _items)
    if (item->Name() == name) return item.get();
  return nullptr;
}

SimpleItem& SimpleItemAssets::Get(const std::string& name) const {
  if (SimpleItem* item = Find(name)) return *item;
  throw std::out_of_range("no item \"" + name + "\"");
}

}  // namespace Korvi::ItemSystem
