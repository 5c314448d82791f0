#pragma once
#include "core/modes/GamePlayPorts.h"
#include "engine/scene/Component.h"

namespace zolt {

class BlockManager;

// Greys the board at game over: after a second, every block on the board in four
// random buckets, 10 ms apart.
class GameOverSequencePlayer : public engine::Component, public IGameOverSequencePlayer {
 public:
  static constexpr int kStartDelayMs = 1000;
  static constexpr int kPerBlockMs = 10;
  static constexpr int kBuckets = 4;

  void Initialize(BlockManager& blockManager) { _blockManager = &blockManager; }
  engine::Task<> Play() override;

 private:
  BlockManager* _blockManager = nullptr;
};

}  // namespace zolt
