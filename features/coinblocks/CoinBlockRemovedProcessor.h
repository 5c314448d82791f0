#pragma once
#include <deque>

#include "core/environment/IResetWithEnvironment.h"
#include "core/events/BlockEvents.h"
#include "core/modes/StepProcessor.h"

namespace Korvi::Currency {
class ICurrencyManager;
class ICurrencyType;
}  // namespace Korvi::Currency

namespace zolt {

// Pays the coins of the coin blocks the player cleared, in the order they went.
class CoinBlockRemovedProcessor : public StepProcessor, public IResetWithEnvironment {
 public:
  CoinBlockRemovedProcessor(Korvi::Currency::ICurrencyManager* currencyManager,
                            const Korvi::Currency::ICurrencyType* currencyType)
      : _currencyManager(currencyManager), _currencyType(currencyType) {}
  ~CoinBlockRemovedProcessor() override;

  // Registers the processor and listens to cleared coin blocks until disabled.
  void Initialize() override;
  engine::Task<bool> Process() override;

  size_t QueuedCount() const { return _eventQueue.size(); }
  void OnEnvironmentReset() override { _eventQueue.clear(); }

 protected:
  void OnDisable() override;

 private:
  void OnCoinBlockRemoved(const CoinBlockRemoved& e);

  Korvi::Currency::ICurrencyManager* _currencyManager;
  const Korvi::Currency::ICurrencyType* _currencyType;
  std::deque<CoinBlockRemoved> _eventQueue;
  bool subscribed_ = false;
};

}  // namespace zolt
