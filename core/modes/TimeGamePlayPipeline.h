#pragma once
#include <deque>

#include "core/modes/IGamePlayPipeline.h"
#include "engine/scene/Component.h"

namespace zolt {

class HighScoreManager;

// The Timer mode's pipeline: it runs the queued interrupters and nothing more.
// No loader uses it: a Timer game runs the Normal pipeline, whose forced game
// over the countdown can raise.
class TimeGamePlayPipeline : public engine::Component, public IGamePlayPipeline {
 public:
  void Initialize(HighScoreManager* highScoreManager);
  engine::Task<> StartProgress(bool isNewGame) override;
  void ForceGameOver() override {}
  void EnqueueInterrupter(IGameInterrupter& interrupter) override { _gameInterrupters.push_back(&interrupter); }

 private:
  std::deque<IGameInterrupter*> _gameInterrupters;
  HighScoreManager* _highScoreManager = nullptr;  // kept for the mode, not read
};

}  // namespace zolt
