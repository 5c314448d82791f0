/*
 * Feeds a CounterText from a currency amount, an overriding target or arriving coins. While
 * enabled it listens to the manager, and _alwaysSync decides whether amount changes or CoinArrived
 * move the counter.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/counters/CurrencyUi.h"

#include "framework/economy/currency/CurrencyManager.h"
#include "framework/economy/currency/ICurrencyType.h"
#include "framework/ui/counters/CounterText.h"

int CurrencyUi::SyncTarget() const {
  if (_syncTargetOverrided) return _syncTarget;
  return _currencyManager && _currencyType ? _currencyManager->GetAmount(*_currencyType) : 0;
}

void CurrencyUi::Sync() {
  if (_counterText) _counterText->SetCounter(SyncTarget()).Forget();
}

void CurrencyUi::CoinArrived(int num) {
  // Adds to the target, not the shown number, so coins landing during a count add up: target 10
  // and two coins of 5 end at 20.
  if (!_alwaysSync && _counterText) _counterText->SetCounter(_counterText->TargetNumber() + num).Forget();
}

void CurrencyUi::SetCounter(int count) {
  if (_counterText) _counterText->SetCounterImmediately(count);
}

void CurrencyUi::OnEnable() {
  if (_currencyManager) {
    _amountUpdated = _currencyManager->OnCurrencyAmountUpdated.Subscribe(
        [this](const Korvi::Currency::ICurrencyType& currency, int) {
          // The flag is read at each event, so SetAlwaysSync works without subscribing again.
          if (_alwaysSync && _currencyType && currency.CurrencyName() == _currencyType->CurrencyName()) Sync();
        });
  }
  // Jumps without counting, catching up on changes made while disabled.
  SetCounter(SyncTarget());
}

void CurrencyUi::OnDisable() { _amountUpdated.Dispose(); }
