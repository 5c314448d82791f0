/*
 * Wraps a CurrencyManagerCore, adding saving and events that carry the reason for a change. A
 * spend or gain reads the old balance, lets the core change it, which triggers the relay and save
 * subscribed in Initialize, and then raises its own event with both balances.
 */
#include "framework/economy/currency/CurrencyManager.h"

#include <stdexcept>

#include "framework/economy/currency/CurrencyType.h"
#include "framework/save/SaveManager.h"

namespace Korvi::Currency {

CurrencyManager::CurrencyManager(std::vector<const CurrencyType*> currencyTypes)
    : _currencyTypes(std::move(currencyTypes)) {}

void CurrencyManager::Initialize() {
  if (_isInitialized) return;
  _isInitialized = true;
  std::vector<const ICurrencyType*> types(_currencyTypes.begin(), _currencyTypes.end());
  _core = std::make_unique<CurrencyManagerCore>(types);
  // Loading comes before the subscription, so restored balances are neither announced through this
  // manager nor saved straight back.
  Save::SaveManager::Load(*_core);
  _coreUpdated = _core->OnCurrencyAmountUpdated.Subscribe([this](const ICurrencyType& type, int amount) {
    OnCurrencyAmountUpdated.Invoke(type, amount);
    Save::SaveManager::Save(*_core);
  });
}

// Every balance call passes through here, so using the manager before Initialize throws instead of
// dereferencing null.
CurrencyManagerCore& CurrencyManager::Core() {
  if (!_core) throw std::logic_error("CurrencyManager used before Initialize");
  return *_core;
}

int CurrencyManager::GetAmount(const ICurrencyType& currency) { return Core().GetAmount(currency); }

bool CurrencyManager::HaveGreaterOrEqual(const ICurrencyType& currency, int comp) {
  return Core().HaveGreaterOrEqual(currency, comp);
}

bool CurrencyManager::TryUse(const ICurrencyType& currency, int amount, int actionId, int actionSubId) {
  const int preBalance = Core().GetAmount(currency);
  if (!Core().TryUse(currency, amount)) return false;
  // Spending 30 from 100 reports preBalance 100, amount 30 and balance 70. Spending 0 also
  // succeeds and is reported here, though the unchanged balance raises no OnCurrencyAmountUpdated.
  OnUseCurrency.Invoke(CurrencyUpdatedPayload{&currency, preBalance, amount, Core().GetAmount(currency), actionId,
                                              actionSubId});
  return true;
}

void CurrencyManager::Gain(const ICurrencyType& currency, int amount, int actionId, int actionSubId) {
  const int preBalance = Core().GetAmount(currency);
  // An unknown currency changes nothing and tells nobody (its lookups have logged).
  if (!Core().IsConfigured(currency)) return;
  Core().Gain(currency, amount);
  // The balance is read again because the core may clamp the sum, so it can differ from preBalance
  // + amount.
  OnGainCurrency.Invoke(CurrencyUpdatedPayload{&currency, preBalance, amount, Core().GetAmount(currency), actionId,
                                               actionSubId});
}

}  // namespace Korvi::Currency
