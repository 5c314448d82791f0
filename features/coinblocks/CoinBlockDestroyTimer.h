#pragma once
#include <utility>
#include <vector>

#include "core/environment/IResetWithEnvironment.h"
#include "core/modes/StepProcessor.h"
#include "engine/core/Math.h"
#include "engine/reactive/Event.h"
#include "framework/save/ISaveable.h"

namespace zolt {

class BlockObject;
class CoinBlockGenerated;
class CoinBlockManager;
class CoinBlockRemoved;
class GameBoard;
class PlayerActInGame;
class ReviveEvent;

// Counts each coin block down by one per placement; at 0 the coin ends and the
// block stays as a plain block. A countdown belongs to a board position, not to
// the pooled block object that happens to sit there.
class CoinBlockDestroyTimer : public StepProcessor, public Korvi::Save::ISaveable, public IResetWithEnvironment {
 public:
  static constexpr const char* kSaveKey = "coin_destroy_timer";
  using Timers = std::vector<std::pair<engine::Vec2Int, int>>;  // in insertion order

  ~CoinBlockDestroyTimer() override;

  // Raised with the block and its placements left whenever a countdown is set or changes.
  engine::Event<BlockObject*, int> OnTimerUpdated;

  void SetCoinBlockManager(CoinBlockManager* manager) { _coinBlockManager = manager; }
  // Registers the timer and takes the board from the registry.
  void Initialize() override;
  engine::Task<bool> Process() override;

  // Placements left at the block's position; 0 without a countdown.
  int GetTimer(const BlockObject& block) const;
  void DropTimer(engine::Vec2Int coords);
  const Timers& GetTimers() const { return _timers; }

  void OnEnvironmentReset() override { _timers.clear(); }

  std::string Key() const override { return kSaveKey; }
  Korvi::Save::SaveDict GetSaveData() override;
  void Load(const Korvi::Save::SaveDict* saveData) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCoinBlockGenerated(const CoinBlockGenerated& e);
  void OnCoinBlockRemoved(const CoinBlockRemoved& e);
  void OnRevive(const ReviveEvent&);
  void OnPlayerAct(const PlayerActInGame& e);
  int* Find(engine::Vec2Int coords);
  BlockObject* BlockAt(engine::Vec2Int coords) const;
  void Set(engine::Vec2Int coords, int value);

  CoinBlockManager* _coinBlockManager = nullptr;
  GameBoard* _gameBoard = nullptr;
  Timers _timers;
  bool subscribed_ = false;
};

}  // namespace zolt
