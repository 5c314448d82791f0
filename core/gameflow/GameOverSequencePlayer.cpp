/*
 * Waits, then deals the board's blocks at random into buckets and greys them one bucket after
 * another, asking again just before each turn whether the block is still there.
 */
#include "core/gameflow/GameOverSequencePlayer.h"

#include <array>
#include <vector>

#include "core/board/BlockManager.h"
#include "core/board/BlockObject.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"

namespace zolt {

engine::Task<> GameOverSequencePlayer::Play() {
  co_await engine::BindTo(LifetimeToken());
  co_await engine::Delay(kStartDelayMs);
  if (!_blockManager) co_return;
  std::array<std::vector<BlockObject*>, kBuckets> buckets;
  engine::Random& rng = engine::Engine::Current()->random();
  for (BlockObject* b : _blockManager->BlockObjectsOnBoard())
    buckets[static_cast<size_t>(rng.Range(0, kBuckets))].push_back(b);
  for (auto& bucket : buckets)
    for (BlockObject* b : bucket) {
      // A restart during the sequence takes blocks off the board.
      if (!b->OnBoard().Value()) continue;
      // Its desaturator greys it.
      b->GameOver();
      // Skipped blocks never reach this wait, so only greyed ones take time: 100 blocks add about
      // a second to the start delay.
      co_await engine::Delay(kPerBlockMs);
    }
}

}  // namespace zolt
