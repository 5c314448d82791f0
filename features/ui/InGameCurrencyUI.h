#pragma once
#include "core/events/EconomyEvents.h"
#include "core/result/InGameCoinCounter.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

class CounterText;
namespace Korvi::Currency {
class CurrencyManager;
class ICurrencyType;
}  // namespace Korvi::Currency

namespace zolt {

// The coin counter of the game screen. Amounts added for show (a flying coin
// landing) count up to the balance, never past it; 3 s after the last change it
// shows the balance again. The result screens sync it once the game's coins are paid.
class InGameCurrencyUI : public engine::Component, public IInGameCoinCounter {
 public:
  static constexpr double kResyncSeconds = 3;

  InGameCurrencyUI(CounterText& counterText, const Korvi::Currency::ICurrencyType& currencyType,
                   Korvi::Currency::CurrencyManager& currencyManager);
  ~InGameCurrencyUI() override;

  // Counts to the balance.
  void Sync() override;
  // Adds to the shown number, up to the balance.
  void AddCounter(int val);
  void SetCounter(int val);

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnUseItemInGame(const UseItemInGameEvent&);

  CounterText* _counterText;
  const Korvi::Currency::ICurrencyType* _currencyType;
  Korvi::Currency::CurrencyManager* _currencyManager;
  engine::Subject<engine::Unit> _counterUpdated;
  engine::Subscription resync_;
  bool subscribed_ = false;
};

}  // namespace zolt
