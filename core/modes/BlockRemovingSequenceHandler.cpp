/*
 * Runs a removal as one coroutine with two waits, the stagger and then the animation. The handler
 * holds no state of its own between blocks besides its pool pointer, which is what makes it
 * reusable.
 */
#include "core/modes/BlockRemovingSequenceHandler.h"

#include "core/board/BlockObject.h"
#include "core/board/BlockRenderer.h"
#include "core/events/BlockEvents.h"
#include "core/events/EventBroadcaster.h"
#include "engine/async/Awaiters.h"
#include "engine/scene/Transform.h"

namespace zolt {

void BlockRemovingSequenceHandler::StartRemovingSequence(BlockObject& block, int delayMs,
                                                         engine::CancellationToken ownerAlive) {
  Run(&block, delayMs, std::move(ownerAlive)).Forget();
}

engine::Task<> BlockRemovingSequenceHandler::Run(BlockObject* block, int delayMs, engine::CancellationToken ownerAlive) {
  co_await engine::BindTo(ownerAlive);
  // Pooled blocks live as long as their scene; this guards a block destroyed early.
  const engine::CancellationToken blockAlive = block->LifetimeToken();
  co_await engine::Delay(delayMs);
  if (blockAlive.IsCancellationRequested()) co_return;
  BlockRemovingSequenceStart start;
  start.blockObject = block;
  // A block without a parent on the board falls back to its own position, so the event carries a
  // usable place either way.
  start.position = block->ParentOnBoard ? block->ParentOnBoard->position() : block->transform().position();
  start.effectColor = block->EffectColor;
  EventBroadcaster::Broadcast(start);
  if (BlockRenderer* r = block->GetBlockRenderer()) r->PlayRemoveAnimation(kRemoveAnimationSeconds);
  // The animation lasts 750 ms and this wait 1000 ms, so the block goes back 250 ms after its
  // animation ends.
  co_await engine::Delay(kAfterAnimationMs);
  if (blockAlive.IsCancellationRequested()) co_return;
  block->ReturnToManager();
  // Comes last, since from here on the pool may hand this handler to another block.
  _pool->Retrieve(this);
}

}  // namespace zolt
