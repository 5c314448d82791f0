/*
 * Declares the rank state and its rules. The stored pair is the rank and the blocks collected
 * within it, and the block need is derived from the rank on demand instead of being saved.
 */
#pragma once
#include <cstdint>
#include <string>

#include "core/events/GameCompletePayload.h"
#include "framework/save/ISaveable.h"

namespace Korvi::Currency {
class ICurrencyManager;
class ICurrencyType;
}  // namespace Korvi::Currency

namespace zolt {

// The rank earned by removing blocks; every rank gained pays one skin-currency coin.
class RankManager : public Korvi::Save::ISaveable {
 public:
  static constexpr int kRankUpActionId = 20009;

  // With either pointer null, ranks still count and are saved, but no coins are paid.
  RankManager(Korvi::Currency::ICurrencyManager* currencyManager, const Korvi::Currency::ICurrencyType* skinCurrency)
      : _currencyManager(currencyManager), _skinCurrency(skinCurrency) {}

  void Initialize();
  RemovedBlocksSumResult SumBlocksRemoved(uint32_t count);

  int16_t Rank() const { return _rank; }
  uint32_t BlocksRemoved() const { return _blocksRemoved; }
  uint32_t BlocksRequired() const { return GetBlocksRequiredInRank(_rank); }
  static uint32_t GetBlocksRequiredInRank(int rank);
  // Whether a sum changed what the rank popup shows.
  static bool RankStateModified(const RemovedBlocksSumResult& r) {
    // Both parts are compared because the blocks alone can match: 550 added to rank 1 with 0
    // blocks gives rank 2 with 0 blocks.
    return r.prevBlock != r.currBlock || r.currRank != r.prevRank;
  }

  std::string Key() const override { return "rank_manager"; }
  Korvi::Save::SaveDict GetSaveData() override;
  void Load(const Korvi::Save::SaveDict* saveData) override;

 private:
  Korvi::Currency::ICurrencyManager* _currencyManager;
  const Korvi::Currency::ICurrencyType* _skinCurrency;
  int16_t _rank = 1;
  // Blocks towards the next rank, not a lifetime total; each rank gained takes its price out of
  // it.
  uint32_t _blocksRemoved = 0;
};

}  // namespace zolt
