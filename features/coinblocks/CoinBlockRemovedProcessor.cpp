/*
 * Collects cleared coin blocks as events arrive and pays for them when the step sequence runs
 * Process. OnCoinBlockRemoved only queues and raises _shouldProcess; Process empties the queue and
 * lowers it again.
 */
#include "features/coinblocks/CoinBlockRemovedProcessor.h"

#include "core/environment/GameEnvironment.h"
#include "core/events/EventBroadcaster.h"
#include "features/coinblocks/CoinBlockRules.h"
#include "framework/economy/currency/ICurrencyManager.h"

namespace zolt {

CoinBlockRemovedProcessor::~CoinBlockRemovedProcessor() { OnDisable(); }

void CoinBlockRemovedProcessor::Initialize() {
  if (GameEnvironment* env = GameEnvironment::Get(*this)) env->Register(*this);
  if (subscribed_) return;
  EventBroadcaster::Subscribe<CoinBlockRemoved>(this, &CoinBlockRemovedProcessor::OnCoinBlockRemoved);
  subscribed_ = true;
}

void CoinBlockRemovedProcessor::OnDisable() {
  if (!subscribed_) return;
  EventBroadcaster::Unsubscribe<CoinBlockRemoved>(this, &CoinBlockRemovedProcessor::OnCoinBlockRemoved);
  subscribed_ = false;
}

void CoinBlockRemovedProcessor::OnCoinBlockRemoved(const CoinBlockRemoved& e) {
  _eventQueue.push_back(e);
  _shouldProcess = true;
}

engine::Task<bool> CoinBlockRemovedProcessor::Process() {
  while (!_eventQueue.empty()) {
    // A copy, since pop_front destroys the queued element.
    const CoinBlockRemoved e = _eventQueue.front();
    _eventQueue.pop_front();
    // Without a currency the event is still taken off the queue, so the loop ends and nothing is
    // paid later.
    if (!_currencyManager || !_currencyType) continue;
    // A timeLeft of 1 pays 20 under the just-in-time action id, a timeLeft of 2 pays 10 under the
    // plain one.
    const bool just = CoinBlockRules::IsJust(e.timeLeft);
    _currencyManager->Gain(*_currencyType, CoinBlockRules::CoinAmount(e.timeLeft),
                           just ? CoinBlockRules::kJustCoinActionId : CoinBlockRules::kCoinActionId, 0);
  }
  _shouldProcess = false;
  co_return true;
}

}  // namespace zolt
