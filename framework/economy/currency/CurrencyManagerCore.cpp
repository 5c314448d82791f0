/*
 * Keeps one reactive int per currency and finds it by the address of the type object, not by name.
 * Changes go through SetValue, whose notification is passed on as OnCurrencyAmountUpdated. Names
 * matter only for saving and loading, where they are the keys.
 */
#include "framework/economy/currency/CurrencyManagerCore.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "framework/economy/SaveConvert.h"
#include "framework/economy/currency/ICurrencyType.h"

namespace Korvi::Currency {

CurrencyManagerCore::CurrencyManagerCore(const std::vector<const ICurrencyType*>& currencyTypes) {
  for (const ICurrencyType* type : currencyTypes) {
    // Null and repeated pointers are skipped, so each type object has a single balance.
    if (!type || std::any_of(_amounts.begin(), _amounts.end(), [type](const Entry& e) { return e.type == type; }))
      continue;
    // The property lives on the heap, so it stays in place when the entry is moved into the vector
    // or the vector grows.
    Entry e{type, std::make_unique<engine::ReactiveProperty<int>>(0), {}};
    // Skip(1) passes over the starting 0, which is not a change.
    e.changed = e.amount->Skip(1).Subscribe([this, type](int v) { OnCurrencyAmountUpdated.Invoke(*type, v); });
    _amounts.push_back(std::move(e));
  }
}

engine::ReactiveProperty<int>* CurrencyManagerCore::Find(const ICurrencyType& currency) {
  for (auto& e : _amounts)
    if (e.type == &currency) return e.amount.get();
  engine::Log::Error("Error :: CurrencyType {0} is not initialized", currency.name());
  return nullptr;
}

bool CurrencyManagerCore::IsConfigured(const ICurrencyType& currency) const {
  // Unlike Find, this logs nothing for an unknown currency.
  return std::any_of(_amounts.begin(), _amounts.end(), [&](const Entry& e) { return e.type == &currency; });
}

int CurrencyManagerCore::GetAmount(const ICurrencyType& currency) {
  auto* amount = Find(currency);
  return amount ? amount->Value() : -1;
}

bool CurrencyManagerCore::HaveGreaterOrEqual(const ICurrencyType& currency, int comp) {
  auto* amount = Find(currency);
  // An unknown currency is false for every comp; comparing GetAmount's -1 instead would pass for a
  // negative comp.
  return amount && amount->Value() >= comp;
}

bool CurrencyManagerCore::TryUse(const ICurrencyType& currency, int amount) {
  auto* balance = Find(currency);
  // A negative spend would add money: refused like a short balance.
  if (!balance || amount < 0 || balance->Value() < amount) return false;
  // The checks above keep amount between 0 and the balance, so a spend cannot go below zero.
  balance->SetValue(balance->Value() - amount);
  return true;
}

void CurrencyManagerCore::Gain(const ICurrencyType& currency, int amount) {
  auto* balance = Find(currency);
  if (!balance) return;
  // The sum is taken in 64 bits because int could overflow: 2147483600 + 100 gives 2147483700,
  // which is then clamped to 2147483647. There is no floor at zero: 10 with a gain of -30 ends at
  // -20.
  const std::int64_t sum = static_cast<std::int64_t>(balance->Value()) + amount;
  balance->SetValue(static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                              std::numeric_limits<int>::max())));
}

Save::SaveDict CurrencyManagerCore::GetSaveData() {
  Save::SaveDict data;
  for (auto& e : _amounts) data.Set(e.type->CurrencyName(), static_cast<std::int32_t>(e.amount->Value()));
  return data;
}

void CurrencyManagerCore::Load(const Save::SaveDict* saveData) {
  if (!saveData) return;
  // Goes by the configured currencies: one missing from the save keeps its present amount, and a
  // saved name that matches none is ignored. A value that cannot be converted throws out of Load.
  for (auto& e : _amounts)
    if (const Save::SaveValue* v = saveData->Find(e.type->CurrencyName())) e.amount->SetValue(SaveConvert::ToInt32(*v));
}

}  // namespace Korvi::Currency
