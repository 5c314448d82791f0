/*
 * Keeps one countdown per board position and lowers each by one when Process runs. Broadcast
 * events add and drop entries, and a placed shape raises _shouldProcess, which Process lowers
 * again. A position that reaches 0 loses its entry, and its block goes to
 * CoinBlockManager::DestroyCoinBlock. The board must be found in Initialize first: without it
 * BlockAt finds no block, and Process would drop the countdowns.
 */
#include "features/coinblocks/CoinBlockDestroyTimer.h"

#include <algorithm>

#include "core/board/BlockCell.h"
#include "core/board/BlockObject.h"
#include "core/board/CellSaveData.h"
#include "core/board/GameBoard.h"
#include "core/board/GameBoardObject.h"
#include "core/environment/GameEnvironment.h"
#include "core/events/BlockEvents.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "engine/core/Log.h"
#include "features/coinblocks/CoinBlockManager.h"
#include "features/coinblocks/CoinBlockRules.h"

namespace zolt {

using Korvi::Save::SaveDict;
using Korvi::Save::SaveMap;
using Korvi::Save::SaveRecord;
using Korvi::Save::TypeRef;

// The broadcaster holds handlers bound to this object, so they must go before it does; after an
// earlier OnDisable this does nothing.
CoinBlockDestroyTimer::~CoinBlockDestroyTimer() { OnDisable(); }

void CoinBlockDestroyTimer::Initialize() {
  GameEnvironment* env = GameEnvironment::Get(*this);
  if (!env) {
    engine::Log::Error("CoinBlockDestroyTimer :: no GameEnvironment above the timer");
    return;
  }
  env->Register(*this);
  if (env->Has<GameBoardObject>()) _gameBoard = &env->Get<GameBoardObject>().Board();
}

void CoinBlockDestroyTimer::OnEnable() {
  if (subscribed_) return;
  EventBroadcaster::Subscribe<CoinBlockGenerated>(this, &CoinBlockDestroyTimer::OnCoinBlockGenerated);
  EventBroadcaster::Subscribe<CoinBlockRemoved>(this, &CoinBlockDestroyTimer::OnCoinBlockRemoved);
  EventBroadcaster::Subscribe<ReviveEvent>(this, &CoinBlockDestroyTimer::OnRevive);
  EventBroadcaster::Subscribe<PlayerActInGame>(this, &CoinBlockDestroyTimer::OnPlayerAct);
  subscribed_ = true;
}

void CoinBlockDestroyTimer::OnDisable() {
  if (!subscribed_) return;
  EventBroadcaster::Unsubscribe<CoinBlockGenerated>(this, &CoinBlockDestroyTimer::OnCoinBlockGenerated);
  EventBroadcaster::Unsubscribe<CoinBlockRemoved>(this, &CoinBlockDestroyTimer::OnCoinBlockRemoved);
  EventBroadcaster::Unsubscribe<ReviveEvent>(this, &CoinBlockDestroyTimer::OnRevive);
  EventBroadcaster::Unsubscribe<PlayerActInGame>(this, &CoinBlockDestroyTimer::OnPlayerAct);
  subscribed_ = false;
}

// The result points into the vector, so it must not be used after an entry is added or dropped.
int* CoinBlockDestroyTimer::Find(engine::Vec2Int coords) {
  auto it = std::find_if(_timers.begin(), _timers.end(), [&](const auto& t) { return t.first == coords; });
  return it == _timers.end() ? nullptr : &it->second;
}

// Null covers a missing board, a position without a cell and a cell whose content is not a
// BlockObject.
BlockObject* CoinBlockDestroyTimer::BlockAt(engine::Vec2Int coords) const {
  BlockCell* cell = _gameBoard ? _gameBoard->GetBlockCell(coords) : nullptr;
  return cell ? dynamic_cast<BlockObject*>(cell->Block()) : nullptr;
}

void CoinBlockDestroyTimer::Set(engine::Vec2Int coords, int value) {
  if (int* t = Find(coords))
    *t = value;
  else
    _timers.emplace_back(coords, value);
}

int CoinBlockDestroyTimer::GetTimer(const BlockObject& block) const {
  for (const auto& [coords, left] : _timers)
    if (coords == block.CoordsOnBoard) return left;
  return 0;
}

void CoinBlockDestroyTimer::DropTimer(engine::Vec2Int coords) {
  std::erase_if(_timers, [&](const auto& t) { return t.first == coords; });
}

void CoinBlockDestroyTimer::OnCoinBlockGenerated(const CoinBlockGenerated& e) {
  // An existing countdown is kept, which makes the load order harmless. If the timer loads first,
  // the manager's later conversions find the saved value here and leave it; if the manager loads
  // first, Load overwrites the fresh kCountdown.
  if (!e.targetBlock || Find(e.targetBlock->CoordsOnBoard)) return;
  _timers.emplace_back(e.targetBlock->CoordsOnBoard, CoinBlockRules::kCountdown);
  OnTimerUpdated.Invoke(e.targetBlock, CoinBlockRules::kCountdown);
}

// The manager has already read the time left into the event before broadcasting it, so the entry
// can go now.
void CoinBlockDestroyTimer::OnCoinBlockRemoved(const CoinBlockRemoved& e) { DropTimer(e.coords); }

void CoinBlockDestroyTimer::OnRevive(const ReviveEvent&) { _timers.clear(); }

void CoinBlockDestroyTimer::OnPlayerAct(const PlayerActInGame& e) {
  // Item uses end the wait like a placement but do not count.
  if (e.type == PlayerActInGame::Type::PlaceShape) _shouldProcess = true;
}

engine::Task<bool> CoinBlockDestroyTimer::Process() {
  if (_timers.empty()) {
    _shouldProcess = false;
    co_return true;
  }
  // Positions that hit 0 are collected first and ended in a second loop, so every countdown has
  // ticked before DestroyCoinBlock tells its listeners.
  std::vector<engine::Vec2Int> runOut;
  const Timers timers = _timers;  // OnTimerUpdated handlers may drop entries
  for (const auto& [coords, left] : timers) {
    BlockObject* block = BlockAt(coords);
    // A cell without a coin block keeps no countdown: the coin left with its block.
    if (!block || (_coinBlockManager && !_coinBlockManager->IsCoinBlock(block))) {
      DropTimer(coords);
      continue;
    }
    // Looked up again in the live list, since a handler called for an earlier position may have
    // dropped this one.
    int* t = Find(coords);
    if (!t) continue;
    // A value of 1 becomes 0 here, is reported as 0 and then runs out. The number is copied
    // because the handlers may change the list that t points into.
    const int now = --*t;
    OnTimerUpdated.Invoke(block, now);
    if (now <= 0) runOut.push_back(coords);
  }
  for (engine::Vec2Int coords : runOut) {
    DropTimer(coords);
    if (BlockObject* block = BlockAt(coords); block && _coinBlockManager) _coinBlockManager->DestroyCoinBlock(*block);
  }
  // Ran for this placement: an item use before the next one must not count.
  _shouldProcess = false;
  co_return true;
}

SaveDict CoinBlockDestroyTimer::GetSaveData() {
  SaveMap timers(TypeRef::GameStruct(SerializableVec2Int::kClassName), TypeRef::Of(Korvi::Save::Nrbf::PrimitiveType::Int32));
  for (const auto& [coords, left] : _timers) timers.Add(SerializableVec2Int(coords).ToRecord(), int32_t{left});
  SaveDict d;
  d.Set("timers", std::move(timers));
  return d;
}

void CoinBlockDestroyTimer::Load(const SaveDict* saveData) {
  // Without saved data the present countdowns stay as they are.
  if (!saveData) return;
  const SaveMap* timers = saveData->Get<SaveMap>("timers");
  if (!timers) return;
  try {
    for (const auto& [key, value] : timers->pairs) {
      const SaveRecord* rec = key.As<SaveRecord>();
      const int32_t* left = value.As<int32_t>();
      if (!rec || !left) throw std::runtime_error("a \"timers\" entry is not a position and a count");
      const engine::Vec2Int coords = SerializableVec2Int::FromRecord(*rec).Convert();
      BlockObject* block = BlockAt(coords);
      // The blocks must be back on the board before this runs, as a saved position without one is
      // skipped.
      if (!block) continue;
      Set(coords, *left);
      OnTimerUpdated.Invoke(block, *left);
    }
  } catch (const std::exception& e) {
    // The first damaged entry ends the reading; the countdowns set before it remain.
    engine::Log::Warning("CoinBlockDestroyTimer :: save record \"{0}\" is damaged: {1}", kSaveKey, e.what());
  }
}

}  // namespace zolt
