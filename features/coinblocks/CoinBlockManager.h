#pragma once
#include <unordered_map>
#include <vector>

#include "core/board/BlockObject.h"
#include "core/environment/IResetWithEnvironment.h"
#include "core/events/BlockEvents.h"
#include "core/gameflow/GameResultSources.h"
#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "framework/save/ISaveable.h"

namespace zolt {

class BlockCellCluster;
class BlockManager;
class CoinBlockDestroyTimer;
class GameBoard;

// The coin blocks of a game: which board blocks carry a coin, which ones the next
// conversion picks, and what happens when one leaves the board.
class CoinBlockManager : public engine::Component,
                         public Korvi::Save::ISaveable,
                         public IResetWithEnvironment {
 public:
  static constexpr const char* kSaveKey = "coin_block_manager";

  int CoinBlockGeneratedCount = 0;
  int CoinBlockRemovedCount = 0;
  int CoinBlockJustRemovedCount = 0;

  ~CoinBlockManager() override;

  void SetDestroyTimer(CoinBlockDestroyTimer* timer) { _coinBlockDestroyTimer = timer; }
  // Registers the manager in the game's registry (also as the game result's coin
  // counts) and keeps the board and the pool.
  void Initialize(GameBoard& gameBoard, BlockManager& blockManager);

  // Converts up to count plain blocks, favouring pairs and triples in one line. A
  // board without enough plain blocks converts fewer.
  void MakeBlocksToCoinBlock(int count);
  // Ends the coin of a coin block; the block stays on the board as a plain one.
  void DestroyCoinBlock(BlockObject& block);

  bool IsCoinBlock(const BlockObject* block) const { return watches_.contains(block); }
  // Tells one conversion of a block from a later one (0: not a coin block now).
  int ConversionId(const BlockObject* block) const;
  // In the order they were converted.
  const std::vector<BlockObject*>& CoinBlocks() const { return _coinBlocks; }

  void OnEnvironmentReset() override;

  std::string Key() const override { return kSaveKey; }
  Korvi::Save::SaveDict GetSaveData() override;
  void Load(const Korvi::Save::SaveDict* saveData) override;

 private:
  // The three counts as the game result reads them.
  class Counts : public ICoinBlockCountSource {
   public:
    explicit Counts(const CoinBlockManager& m) : m_(&m) {}
    int CoinBlockGenerated() const override { return m_->CoinBlockGeneratedCount; }
    int CoinBlockRemoved() const override { return m_->CoinBlockRemovedCount; }
    int CoinBlockJustRemoved() const override { return m_->CoinBlockJustRemovedCount; }

   private:
    const CoinBlockManager* m_;
  };

  struct Watch {
    engine::Subscription removed;
    int id = 0;
  };

  void Convert(BlockObject& block, CoinBlockGenerated::Type type);
  void Forget(BlockObject& block);
  void OnCoinBlockRemoved(BlockObject& block, BlockObject::RemoveType type);
  bool IsPlain(const BlockObject* block) const;
  std::vector<BlockObject*> PlainBlocksOf(const BlockCellCluster& line) const;
  std::vector<BlockCellCluster*> LinesWithPlain(const std::vector<BlockCellCluster*>& lines, size_t atLeast) const;
  void TwoInALine(std::vector<BlockCellCluster*>& lines);
  void ConvertRandomBlock();
  void ConvertInLine(const BlockCellCluster& line, int n);
  BlockObject* BlockAt(engine::Vec2Int coords) const;

  GameBoard* _gameBoard = nullptr;
  BlockManager* _blockManager = nullptr;
  CoinBlockDestroyTimer* _coinBlockDestroyTimer = nullptr;
  std::vector<BlockObject*> _coinBlocks;
  std::unordered_map<const BlockObject*, Watch> watches_;
  int nextConversionId_ = 1;
  Counts counts_{*this};
};

}  // namespace zolt
