#include "features/ui/InGameCurrencyUI.h"

#include <algorithm>

#include "core/events/EventBroadcaster.h"
#include "engine/reactive/TimeOperators.h"
#include "framework/economy/currency/CurrencyManager.h"
#include "framework/ui/counters/CounterText.h"

namespace zolt {

InGameCurrencyUI::InGameCurrencyUI(CounterText& counterText, const Korvi::Currency::ICurrencyType& currencyType,
                                   Korvi::Currency::CurrencyManager& currencyManager)
    : _counterText(&counterText), _currencyType(&currencyType), _currencyManager(&currencyManager) {}

InGameCurrencyUI::~InGameCurrencyUI() {
  if (subscribed_) EventBroadcaster::Unsubscribe(this, &InGameCurrencyUI::OnUseItemInGame);
}

void InGameCurrencyUI::Start() {
  Sync();
  // Once the notices stop for a while, back to the true balance.
  resync_ = _counterUpdated.Throttle(kResyncSeconds).Subscribe([this](engine::Unit) { Sync(); });
}

void InGameCurrencyUI::OnEnable() {
  if (subscribed_) return;
  subscribed_ = true;
  EventBroadcaster::Subscribe(this, &InGameCurrencyUI::OnUseItemInGame);
}

void InGameCurrencyUI::OnDisable() {
  if (!subscribed_) return;
  subscribed_ = false;
  EventBroadcaster::Unsubscribe(this, &InGameCurrencyUI::OnUseItemInGame);
}

void InGameCurrencyUI::OnDestroy() {
  resync_.Dispose();
}

void InGameCurrencyUI::OnUseItemInGame(const UseItemInGameEvent&) { Sync(); }

void InGameCurrencyUI::Sync() { _counterText->SetCounter(_currencyManager->GetAmount(*_currencyType)).Forget(); }

void InGameCurrencyUI::AddCounter(int val) {
  // A coin is credited before its picture lands, so a sync in between (an item
  // bought, the result, a restart) has counted it already: a landing adds only up
  // to the balance, and the counter never shows coins the player does not have.
  const int balance = _currencyManager->GetAmount(*_currencyType);
  _counterText->SetCounter(std::min(_counterText->TargetNumber() + val, balance)).Forget();
  _counterUpdated.OnNext(engine::Unit{});
}

void InGameCurrencyUI::SetCounter(int val) {
  _counterText->SetCounter(val).Forget();
  _counterUpdated.OnNext(engine::Unit{});
}

}  // namespace zolt
