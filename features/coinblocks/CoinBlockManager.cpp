/*
 * Picks plain blocks at random, turns them into coin blocks and follows each one until its coin
 * ends. Convert is the way in; a coin leaves through the block's removal callback, through
 * DestroyCoinBlock when its countdown runs out, or through an environment reset. The list of coin
 * blocks and the map of watches change together in these steps and must stay in agreement.
 * Conversions, cleared coins and run-out coins are announced as broadcasts, which the timer and
 * the effects listen to.
 */
#include "features/coinblocks/CoinBlockManager.h"

#include <algorithm>
#include <exception>

#include "core/board/BlockCell.h"
#include "core/board/BlockCellCluster.h"
#include "core/board/BlockManager.h"
#include "core/board/CellSaveData.h"
#include "core/board/GameBoard.h"
#include "core/environment/GameEnvironment.h"
#include "core/events/EventBroadcaster.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "features/coinblocks/CoinBlockDestroyTimer.h"
#include "features/coinblocks/CoinBlockRules.h"

namespace zolt {

using Korvi::Save::SaveDict;
using Korvi::Save::SaveList;
using Korvi::Save::SaveRecord;
using Korvi::Save::SaveValue;
using Korvi::Save::TypeRef;

namespace {
engine::Random& Rng() { return engine::Engine::Current()->random(); }

// Takes a uniformly drawn element out of the list.
BlockObject* TakeRandom(std::vector<BlockObject*>& from) {
  // The list must not be empty, which the callers check. The upper bound is exclusive, so a list
  // of 3 yields index 0, 1 or 2.
  const int i = Rng().Range(0, static_cast<int>(from.size()));
  BlockObject* b = from[static_cast<size_t>(i)];
  from.erase(from.begin() + i);
  return b;
}
}  // namespace

CoinBlockManager::~CoinBlockManager() = default;

void CoinBlockManager::Initialize(GameBoard& gameBoard, BlockManager& blockManager) {
  _gameBoard = &gameBoard;
  _blockManager = &blockManager;
  if (GameEnvironment* env = GameEnvironment::Get(*this)) {
    env->Register(*this);
    env->Register<ICoinBlockCountSource>(counts_);
  }
}

// 0 stands for a block that is not watched. A block converted again gets a new number, so an id
// names one conversion and not one block.
int CoinBlockManager::ConversionId(const BlockObject* block) const {
  auto it = watches_.find(block);
  return it == watches_.end() ? 0 : it->second.id;
}

// Null counts as not plain, so callers can pass the result of a failed dynamic_cast straight in.
bool CoinBlockManager::IsPlain(const BlockObject* block) const {
  return block && block->OnBoard().Value() && !IsCoinBlock(block);
}

BlockObject* CoinBlockManager::BlockAt(engine::Vec2Int coords) const {
  BlockCell* cell = _gameBoard ? _gameBoard->GetBlockCell(coords) : nullptr;
  return cell ? dynamic_cast<BlockObject*>(cell->Block()) : nullptr;
}

std::vector<BlockObject*> CoinBlockManager::PlainBlocksOf(const BlockCellCluster& line) const {
  std::vector<BlockObject*> out;
  for (BlockCell* cell : line.GetFilledCells())
    if (auto* b = dynamic_cast<BlockObject*>(cell->Block()); IsPlain(b)) out.push_back(b);
  return out;
}

std::vector<BlockCellCluster*> CoinBlockManager::LinesWithPlain(const std::vector<BlockCellCluster*>& lines,
                                                                size_t atLeast) const {
  std::vector<BlockCellCluster*> out;
  for (BlockCellCluster* line : lines)
    if (PlainBlocksOf(*line).size() >= atLeast) out.push_back(line);
  return out;
}

// Spends the count in groups of three, two or one, each pass lowering it or returning. For 5, a
// line with three plain blocks takes 3 and another pick takes the remaining 2; without such a line
// it goes 5, 3, 1, as two pairs and a single block.
void CoinBlockManager::MakeBlocksToCoinBlock(int count) {
  if (!_gameBoard || count < 1) return;
  std::vector<BlockCellCluster*> lines = LinesWithPlain(_gameBoard->GetEveryClusters(), 2);
  while (count > 0) {
    if (count == 1) {
      ConvertRandomBlock();
      return;
    }
    if (count == 2) {
      TwoInALine(lines);
      return;
    }
    if (count >= 5) {
      std::vector<BlockCellCluster*> triples = LinesWithPlain(lines, 3);
      if (!triples.empty()) {
        BlockCellCluster* line = triples[static_cast<size_t>(Rng().Range(0, static_cast<int>(triples.size())))];
        // The line is taken out so that the pair still to come is drawn from other lines.
        std::erase(lines, line);
        ConvertInLine(*line, 3);
        count -= 3;
        continue;
      }
    }
    TwoInALine(lines);
    count -= 2;
  }
}

// The caller's list is trimmed in place: a line found short of plain blocks is gone for later
// passes too.
void CoinBlockManager::TwoInALine(std::vector<BlockCellCluster*>& lines) {
  while (!lines.empty()) {
    const int i = Rng().Range(0, static_cast<int>(lines.size()));
    BlockCellCluster* line = lines[static_cast<size_t>(i)];
    // Counted again at each draw, because earlier conversions in this line or in one sharing its
    // cells may have used up the blocks it had.
    if (PlainBlocksOf(*line).size() >= 2) {
      ConvertInLine(*line, 2);
      return;  // the line stays a candidate
    }
    lines.erase(lines.begin() + i);
  }
  // With no line left that can hold a pair, two blocks are drawn from the whole board instead.
  ConvertRandomBlock();
  ConvertRandomBlock();
}

void CoinBlockManager::ConvertRandomBlock() {
  // Drawn among the plain blocks only: a board of coin blocks has nothing to draw.
  std::vector<BlockObject*> plain;
  if (_blockManager)
    for (BlockObject* b : _blockManager->BlockObjectsOnBoard())
      if (IsPlain(b)) plain.push_back(b);
  if (plain.empty()) return;
  Convert(*TakeRandom(plain), CoinBlockGenerated::Type::LevelUp);
}

void CoinBlockManager::ConvertInLine(const BlockCellCluster& line, int n) {
  std::vector<BlockObject*> plain = PlainBlocksOf(line);
  // TakeRandom removes what it draws, so no block comes up twice; if the line runs short, fewer
  // than n are converted.
  for (int i = 0; i < n && !plain.empty(); ++i) Convert(*TakeRandom(plain), CoinBlockGenerated::Type::LevelUp);
}

void CoinBlockManager::Convert(BlockObject& block, CoinBlockGenerated::Type type) {
  // Converting a coin block again changes nothing: no second watch, broadcast or count.
  if (IsCoinBlock(&block)) return;
  _coinBlocks.push_back(&block);
  Watch& w = watches_[&block];
  w.id = nextConversionId_++;
  BlockObject* b = &block;
  // The subscription is stored in the watch, so erasing the watch in Forget also ends it. That is
  // why a block whose coin ran out no longer reports here when it is removed later.
  w.removed = block.OnRemoved().First().Subscribe([this, b](BlockObject::RemoveType t) { OnCoinBlockRemoved(*b, t); });
  CoinBlockGenerated e;
  e.targetBlock = &block;
  e.type = type;
  // Sent once the block is listed and watched, so listeners already find it as a coin block with
  // its id. The counter goes up after they have run.
  EventBroadcaster::Broadcast(e);
  ++CoinBlockGeneratedCount;
}

void CoinBlockManager::Forget(BlockObject& block) {
  std::erase(_coinBlocks, &block);
  watches_.erase(&block);  // safe from inside the watch's own callback
}

void CoinBlockManager::OnCoinBlockRemoved(BlockObject& block, BlockObject::RemoveType type) {
  if (!IsCoinBlock(&block)) return;
  // Position and time left are read before anything is announced, because the timer drops its
  // entry when it hears CoinBlockRemoved.
  const engine::Vec2Int coords = block.CoordsOnBoard;
  const int timeLeft = _coinBlockDestroyTimer ? _coinBlockDestroyTimer->GetTimer(block) : 0;
  // Forgotten before the broadcast, so listeners no longer see a coin block and a repeated call
  // returns at the check above.
  Forget(block);
  if (type == BlockObject::RemoveType::Force) {
    // The coin is gone with the block: its countdown must not carry over to a
    // block that lands on the same cell later.
    if (_coinBlockDestroyTimer) _coinBlockDestroyTimer->DropTimer(coords);
    return;
  }
  ++CoinBlockRemovedCount;
  // Such removals are counted in both totals.
  if (CoinBlockRules::IsJust(timeLeft)) ++CoinBlockJustRemovedCount;
  CoinBlockRemoved e;
  e.blockObject = &block;
  e.coords = coords;
  e.timeLeft = timeLeft;
  EventBroadcaster::Broadcast(e);
}

void CoinBlockManager::DestroyCoinBlock(BlockObject& block) {
  if (!IsCoinBlock(&block)) return;
  Forget(block);
  CoinBlockDestroyed e;
  e.blockObject = &block;
  EventBroadcaster::Broadcast(e);
}

// Drops the coins without broadcasting; the timer clears its countdowns in its own reset handler.
void CoinBlockManager::OnEnvironmentReset() {
  _coinBlocks.clear();
  watches_.clear();
  CoinBlockGeneratedCount = 0;
  CoinBlockRemovedCount = 0;
  CoinBlockJustRemovedCount = 0;
}

SaveDict CoinBlockManager::GetSaveData() {
  SaveList coords(TypeRef::GameStruct(SerializableVec2Int::kClassName));
  for (BlockObject* b : _coinBlocks) coords.Add(SerializableVec2Int(b->CoordsOnBoard).ToRecord());
  SaveDict d;
  d.Set("coords", std::move(coords));
  d.Set("generated", int32_t{CoinBlockGeneratedCount});
  d.Set("removed", int32_t{CoinBlockRemovedCount});
  d.Set("justRemoved", int32_t{CoinBlockJustRemovedCount});
  return d;
}

void CoinBlockManager::Load(const SaveDict* saveData) {
  if (!saveData) return;
  try {
    if (const SaveList* coords = saveData->Get<SaveList>("coords")) {
      for (const SaveValue& item : coords->items) {
        const SaveRecord* rec = item.As<SaveRecord>();
        if (!rec) throw std::runtime_error("a \"coords\" entry is not a position");
        // The board must hold its blocks by now, since a position without one is skipped. Convert
        // broadcasts as usual, with the type Loaded.
        if (BlockObject* b = BlockAt(SerializableVec2Int::FromRecord(*rec).Convert()))
          Convert(*b, CoinBlockGenerated::Type::Loaded);
      }
    }
    // Read after the positions on purpose: each Convert above raised the generated count, and the
    // saved total replaces it. With 3 coins restored and 10 saved, the result is 10, not 13.
    if (auto v = saveData->GetInt32("generated")) CoinBlockGeneratedCount = *v;
    if (auto v = saveData->GetInt32("removed")) CoinBlockRemovedCount = *v;
    if (auto v = saveData->GetInt32("justRemoved")) CoinBlockJustRemovedCount = *v;
  } catch (const std::exception& e) {
    // What was read so far stays; the game goes on.
    engine::Log::Warning("CoinBlockManager :: save record \"{0}\" is damaged: {1}", kSaveKey, e.what());
  }
}

}  // namespace zolt
