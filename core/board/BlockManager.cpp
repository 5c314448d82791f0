/*
 * Lends pooled blocks to callers and follows each through its board events until it comes back. A
 * block is tracked once, on its first loan, and that record lasts until the block is destroyed.
 * Each loan adds short-lived subscriptions, which are cleared when the block returns or is lent
 * again.
 */
#include "core/board/BlockManager.h"

#include <algorithm>

#include "core/board/BlockObject.h"
#include "core/environment/GameEnvironment.h"
#include "engine/core/Log.h"

namespace zolt {

BlockManager::BlockManager(engine::Prefab blockTemplate) : _template(std::move(blockTemplate)) {}

BlockManager::~BlockManager() {
  // Blocks that outlive the manager must not call back into it.
  for (auto& [block, k] : known_)
    if (!block->IsDestroyed()) block->RemoveDestroyCallback(k->destroyCallback);
}

void BlockManager::Initialize() {
  GameEnvironment* env = GameEnvironment::Get(*this);
  if (!env) {
    engine::Log::Error("BlockManager :: no GameEnvironment above the block manager");
    return;
  }
  env->Register(*this);
}

Korvi::ObjectPool<BlockObject>& BlockManager::Pool() {
  // Built on first use, because the pool needs this component's game object.
  if (!_blockObjectPool) _blockObjectPool.emplace(_template, gameObject());
  return *_blockObjectPool;
}

void BlockManager::Track(BlockObject& block) {
  auto k = std::make_unique<Known>();
  BlockObject* b = &block;
  // Skip(1) passes over the current value, so only later changes edit the list. The searches keep
  // a block from being listed twice.
  k->onBoard = block.OnBoard().Skip(1).Subscribe([this, b](bool onBoard) {
    auto it = std::find(_blockObjectsOnBoard.begin(), _blockObjectsOnBoard.end(), b);
    if (onBoard && it == _blockObjectsOnBoard.end()) _blockObjectsOnBoard.push_back(b);
    if (!onBoard && it != _blockObjectsOnBoard.end()) _blockObjectsOnBoard.erase(it);
  });
  k->destroyCallback = block.AddDestroyCallback([this, b] { Forget(*b); });
  known_.emplace(b, std::move(k));
}

void BlockManager::Forget(BlockObject& block) {
  // Both raw pointers must go before the block's memory does.
  std::erase(_blockObjectsOnBoard, &block);
  known_.erase(&block);
}

BlockObject& BlockManager::GetBlockObject(engine::Transform& parent) {
  BlockObject& block = Pool().Get();
  if (!known_.contains(&block)) Track(block);
  block.transform().SetParent(&parent, false);
  block.transform().SetLocalPosition({0, 0, 0});
  Known& k = *known_.at(&block);
  k.use.Clear();
  BlockObject* b = &block;
  // Remove announces the removal before it clears the on-board flag, so the block leaves the list
  // here first and the later flag change finds nothing to erase.
  k.use.Add(block.OnRemoved().First().Subscribe(
      [this, b](BlockObject::RemoveType) { std::erase(_blockObjectsOnBoard, b); }));
  k.use.Add(block.OnReturnToManager().First().Subscribe([this, b](engine::Unit) { RetrieveBlockObject(*b); }));
  return block;
}

void BlockManager::RetrieveBlockObject(BlockObject& block) {
  if (auto it = known_.find(&block); it != known_.end()) it->second->use.Clear();
  Pool().Retrieve(block);
}

}  // namespace zolt
