#pragma once
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace Korvi::Currency {
class CurrencyManager;
class ICurrencyType;
}  // namespace Korvi::Currency

class CounterText;

// Keeps a counter in step with one currency, or lets flying coins add to it as
// they land.
class CurrencyUi : public engine::Component {
 public:
  // Scene data.
  CounterText* _counterText = nullptr;
  const Korvi::Currency::ICurrencyType* _currencyType = nullptr;
  Korvi::Currency::CurrencyManager* _currencyManager = nullptr;
  bool _alwaysSync = false;

  void Sync();
  void CoinArrived(int num);
  void SetCounter(int count);
  void SetAlwaysSync(bool on) { _alwaysSync = on; }

  int SyncTarget() const;
  void SetSyncTarget(int value) { _syncTarget = value; }
  bool SyncTargetOverrided() const { return _syncTargetOverrided; }
  void SetSyncTargetOverrided(bool on) { _syncTargetOverrided = on; }

  void OnEnable() override;
  void OnDisable() override;
  void Start() override { Sync(); }

 private:
  bool _syncTargetOverrided = false;
  int _syncTarget = 0;
  engine::Subscription _amountUpdated;
};
