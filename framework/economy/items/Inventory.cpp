/*
 * Keeps stock as a vector of id and count pairs, with a map from each id to its position. Obtain,
 * Consume and GetStock reach a count through Entry, which adds missing ids. Obtain and a
 * successful Consume then raise the stock event, and the subscription made in Initialize answers
 * it by saving the whole table.
 */
#include "framework/economy/items/Inventory.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>

#include "framework/economy/SaveConvert.h"
#include "framework/economy/items/IItem.h"
#include "framework/save/SaveExceptions.h"
#include "framework/save/SaveManager.h"

namespace Korvi::ItemSystem {

void Inventory::Initialize() {
  Save::SaveManager::Load(*this);
  // Comes after the load, so the table is restored before an event can save over it.
  _saveOnUpdate = _onStockUpdated.Subscribe([this](const InventoryUpdatedPayload&) { Save::SaveManager::Save(*this); });
}

// The returned reference points into the vector and may dangle once another new id makes it grow.
int& Inventory::Entry(int id) {
  auto it = _index.find(id);
  if (it != _index.end()) return _stocks[it->second].second;
  _index.emplace(id, _stocks.size());
  _stocks.emplace_back(id, 0);
  return _stocks.back().second;
}

void Inventory::Obtain(const IItem& item, int amount, int actionId) {
  int& count = Entry(item.Id());
  const int preStock = count;
  const std::int64_t next = static_cast<std::int64_t>(preStock) + amount;
  // With 95 in stock, a maximum of 99 and amount 10, the sum 105 becomes 99. A negative maximum
  // counts as 0, which keeps the clamp bounds in order.
  count = static_cast<int>(std::clamp<std::int64_t>(next, 0, std::max(0, item.Max())));
  const int stock = count;  // a listener may touch new ids and move the table
  _onStockUpdated.Invoke(InventoryUpdatedPayload{item.Name(), item.Id(), preStock, amount, stock, actionId});
}

bool Inventory::Consume(const IItem& item, int amount, int actionId) {
  int& count = Entry(item.Id());
  // A negative amount would add stock past the item's maximum: refused.
  if (amount < 0 || count < amount) return false;
  const int preStock = count;
  count = preStock - amount;
  const int stock = count;
  _onStockUpdated.Invoke(InventoryUpdatedPayload{item.Name(), item.Id(), preStock, -amount, stock, actionId});
  return true;
}

int Inventory::GetStock(const IItem& item) { return Entry(item.Id()); }

Save::SaveDict Inventory::GetSaveData() {
  Save::SaveDict data;
  data.Reserve(_stocks.size());
  for (auto& [id, count] : _stocks) data.Append(std::to_string(id), static_cast<std::int32_t>(count));
  return data;
}

void Inventory::Load(const Save::SaveDict* saveData) {
  if (!saveData) return;
  // Filled aside and moved in at the end, so a key or value that throws leaves the current table
  // untouched.
  std::vector<std::pair<int, int>> stocks;
  std::unordered_map<int, size_t> index;
  for (const auto& [key, value] : *saveData) {
    int id = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (ec != std::errc() || end != key.data() + key.size() || key.empty())
      throw Save::InvalidCastException("inventory_stocks: \"" + key + "\" is not an item id");
    const int count = SaveConvert::ToInt32(value);
    if (auto it = index.find(id); it != index.end()) {
      // Keys "7" and "07" both parse to 7: the later count wins, in the first one's position.
      stocks[it->second].second = count;
    } else {
      index.emplace(id, stocks.size());
      stocks.emplace_back(id, count);
    }
  }
  _stocks = std::move(stocks);
  _index = std::move(index);
}

}  // namespace Korvi::ItemSystem
