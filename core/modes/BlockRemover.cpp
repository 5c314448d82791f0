/*
 * Turns a placement's cleared cells into block removals in two steps. The placing event only
 * stores the cells, pivot and colour and raises _shouldProcess; the turn loop later calls Process,
 * which empties that list and starts one pooled sequence per removed block. ForceRemoveAllBlocks
 * bypasses the stored list and shares only the sequence start. Initialize must find a
 * GameEnvironment, or no placement is ever heard.
 */
#include "core/modes/BlockRemover.h"

#include <cmath>
#include <unordered_set>

#include "core/board/BlockCell.h"
#include "core/board/BlockObject.h"
#include "core/environment/GameEnvironment.h"
#include "core/placing/PlacingPayload.h"
#include "core/placing/ShapePlacingHandler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace zolt {

BlockRemover::~BlockRemover() = default;

// Straight-line distance divided by the stagger speed, rounded to whole milliseconds. From (0,0)
// to (3,4) the distance is 5 cells, and 5 / 15 * 1000 gives 333 ms; the source cell itself gives
// 0.
int BlockRemover::StaggerDelayMs(engine::Vec2Int source, engine::Vec2Int cell) {
  const double dx = cell.x - source.x;
  const double dy = cell.y - source.y;
  return static_cast<int>(std::lround(std::sqrt(dx * dx + dy * dy) / kStaggerCellsPerSecond * 1000.0));
}

void BlockRemover::Initialize() {
  // Kept if it already exists, because handlers in flight hold a pointer to this pool. The pool
  // deals in raw pointers, so handlers_ owns each handler that the factory makes.
  if (!_sequenceHandlerPool)
    _sequenceHandlerPool = std::make_unique<BlockRemovingSequenceHandler::Pool>([this] {
      handlers_.push_back(std::make_unique<BlockRemovingSequenceHandler>(*_sequenceHandlerPool));
      return handlers_.back().get();
    });
  GameEnvironment* env = GameEnvironment::Get(*this);
  if (!env) {
    engine::Log::Error("BlockRemover :: no GameEnvironment above the remover");
    return;
  }
  env->Register(*this);
  _shapePlacingHandler = &env->Get<ShapePlacingHandler>();
  placingSub_ = _shapePlacingHandler->OnPlacingDone().Subscribe([this](const PlacingPayload& p) { OnPlacingDone(p); });
}

void BlockRemover::OnPlacingDone(const PlacingPayload& payload) {
  // Replaces whatever the previous placement stored. With no cleared cells it returns before
  // raising the flag, so the turn loop passes this processor over.
  _blockCellsToRemove = payload.blockCellsCleared;
  if (_blockCellsToRemove.empty()) return;
  _pivot = payload.pivot;
  _blockColorIdx = payload.colorIdx;
  _shouldProcess = true;
}

engine::Task<bool> BlockRemover::Process() {
  // Each cell once, even where a filled row and a filled column cross.
  std::unordered_set<const BlockCell*> seen;
  // The list is taken out before the walk, and the explicit clear gives the moved-from member a
  // known empty state for the next placement.
  const std::vector<BlockCell*> cells = std::move(_blockCellsToRemove);
  _blockCellsToRemove.clear();
  for (BlockCell* cell : cells) {
    if (!seen.insert(cell).second) continue;
    auto* block = dynamic_cast<BlockObject*>(cell->Block());
    if (!block) continue;
    // The recolouring comes before TryRemove, so a block that refuses removal has still been given
    // the placed shape's colour index, but gets no sequence.
    block->SetBlockColorIndex(_blockColorIdx);
    if (!block->TryRemove(_pivot)) continue;
    block->Remove(BlockObject::RemoveType::PlayerAction);
    StartSequence(*block, _pivot);
  }
  _shouldProcess = false;
  co_return true;
}

void BlockRemover::ForceRemoveAllBlocks(const std::vector<BlockObject*>& blocks) {
  if (!_sequenceHandlerPool) Initialize();
  engine::Random& rng = engine::Engine::Current()->random();
  const int x = rng.Range(0, 9);
  const engine::Vec2Int source{x, rng.Range(0, 9)};
  for (BlockObject* block : blocks) {
    block->Remove(BlockObject::RemoveType::Force);
    StartSequence(*block, source);
  }
}

void BlockRemover::StartSequence(BlockObject& block, engine::Vec2Int source) {
  BlockRemovingSequenceHandler* handler = _sequenceHandlerPool->Get();
  handler->StartRemovingSequence(block, StaggerDelayMs(source, block.CoordsOnBoard), LifetimeToken());
}

}  // namespace zolt
