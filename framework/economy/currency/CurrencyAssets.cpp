/*
 * Turns the content file's currency list into owned CurrencyType objects, then builds a
 * CurrencyManager over pointers to them. The manager comes back uninitialized, so its Initialize
 * must run before balances are used.
 */
#include "framework/economy/currency/CurrencyAssets.h"

#include <stdexcept>

#include "engine/assets/ContentLoader.h"
#include "engine/assets/SpriteAssets.h"

namespace Korvi::Currency {

std::unique_ptr<CurrencyAssets> CurrencyAssets::Load(const std::string& file) {
  return FromContent(engine::ContentLoader::LoadJson(file));
}

std::unique_ptr<CurrencyAssets> CurrencyAssets::FromContent(const engine::ContentNode& root) {
  auto assets = std::make_unique<CurrencyAssets>();
  engine::ContentNode list = root["currencies"];
  if (!list.IsArray()) list.Fail("expected an array");
  for (const engine::ContentNode& entry : list.Elements()) {
    std::string currencyName = entry["currencyName"].AsString();
    if (currencyName.empty()) entry["currencyName"].Fail("expected a non-empty name");
    // Find sees the entries read so far, so the second of two equal names is the one reported.
    // Names must be unique because balances are saved under them.
    if (assets->Find(currencyName)) entry["currencyName"].Fail("duplicate currency \"" + currencyName + "\"");
    std::string objectName = entry.GetString("name", currencyName);
    std::shared_ptr<const engine::Sprite> image;
    if (auto path = entry.Find("image")) image = engine::SpriteAssets::Load(path->AsString());
    // Each type has its own heap object, so its address holds while the vector grows; the manager
    // keeps these raw pointers and balances are looked up by address.
    assets->_types.push_back(std::make_unique<CurrencyType>(objectName, currencyName, std::move(image)));
  }
  std::vector<const CurrencyType*> types;
  for (auto& t : assets->_types) types.push_back(t.get());
  assets->_manager = std::make_unique<CurrencyManager>(std::move(types));
  return assets;
}

const CurrencyType* CurrencyAssets::Find(const std::string& currencyName) const {
  for (auto& t : _types)
    if (t->currencyName == currencyName) return t.get();
  return nullptr;
}

// For callers that need the currency to exist; use Find where a missing one is a normal case.
const CurrencyType& CurrencyAssets::Get(const std::string& currencyName) const {
  if (const CurrencyType* t = Find(currencyName)) return *t;
  throw std::out_of_range("no currency \"" + currencyName + "\"");
}

}  // namespace Korvi::Currency
