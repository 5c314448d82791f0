/*
 * Turns removed blocks into ranks. SumBlocksRemoved adds the blocks, exchanges them for ranks
 * while they suffice, announces each rank, saves, and then pays the coins for all gained ranks in
 * one call.
 */
#include "core/records/RankManager.h"

#include <limits>

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "framework/economy/currency/ICurrencyManager.h"
#include "framework/save/SaveManager.h"
#include "platform/analytics/Analytics.h"

namespace zolt {

// The division is whole, so the need grows in steps of five ranks from 10 on: rank 9 needs 950,
// ranks 10 to 14 need 1000, rank 59 needs 1900 and rank 60 or more 2000.
uint32_t RankManager::GetBlocksRequiredInRank(int rank) {
  if (rank <= 9) return static_cast<uint32_t>(500 + 50 * rank);
  if (rank < 60) return static_cast<uint32_t>(800 + 100 * (rank / 5));
  return 2000;
}

void RankManager::Initialize() {
  Korvi::Save::SaveManager::Load(*this);
  platform::Analytics::SetUserProperty("user_level", std::to_string(_rank));
}

RemovedBlocksSumResult RankManager::SumBlocksRemoved(uint32_t count) {
  const int16_t prevRank = _rank;
  const uint32_t prevBlock = _blocksRemoved;
  // Kept within the stored widths: a sum that would wrap stops at the top.
  const uint64_t total = static_cast<uint64_t>(_blocksRemoved) + count;
  _blocksRemoved = total > std::numeric_limits<uint32_t>::max() ? std::numeric_limits<uint32_t>::max()
                                                                  : static_cast<uint32_t>(total);
  // The need is read again for each rank. From rank 1 with 1200 blocks, 550 are taken for rank 2
  // and 600 for rank 3, leaving 50.
  while (_blocksRemoved >= BlocksRequired() && _rank < std::numeric_limits<int16_t>::max()) {
    // Must come before the rank is raised, or the next rank's price would be taken.
    _blocksRemoved -= BlocksRequired();
    ++_rank;
    // Handlers run before the save and the payment.
    EventBroadcaster::Broadcast(RankUpEvent(_rank));
  }
  Korvi::Save::SaveManager::Save(*this);
  const int gained = _rank - prevRank;
  if (_currencyManager && _skinCurrency) _currencyManager->Gain(*_skinCurrency, gained, kRankUpActionId, 0);
  return {count, prevRank, _rank, prevBlock, _blocksRemoved, static_cast<int16_t>(gained)};
}

Korvi::Save::SaveDict RankManager::GetSaveData() {
  Korvi::Save::SaveDict d;
  d.Append("rank", _rank);
  d.Append("removed", _blocksRemoved);
  return d;
}

void RankManager::Load(const Korvi::Save::SaveDict* saveData) {
  if (!saveData) return;
  if (auto r = saveData->GetValue<int16_t>("rank")) _rank = *r;
  if (auto b = saveData->GetValue<uint32_t>("removed")) _blocksRemoved = *b;
}

}  // namespace zolt
