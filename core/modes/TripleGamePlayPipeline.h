#pragma once
#include "core/modes/GamePlayPorts.h"
#include "core/modes/IGamePlayPipeline.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace zolt {

class GameEnvironment;
class GameOverHandler;
class IScoreGetter;
struct PlacingPayload;

// The Triple mode's loop, one turn per run: win at the target score, deal, end when
// nothing fits, save, wait for a placement, go again. No step processors, rescue
// or interrupters.
class TripleGamePlayPipeline : public engine::Component, public IGamePlayPipeline {
 public:
  struct Parts {
    ITrayDealer* shapeObjectPanel = nullptr;
    IProgressChecker* progressMonitor = nullptr;
    engine::Observable<PlacingPayload> placingDone;  // the placing handler's stream
    const IScoreGetter* scoreController = nullptr;
    GameOverHandler* normalGameOverHandler = nullptr;
    GameOverHandler* winHandler = nullptr;
  };

  explicit TripleGamePlayPipeline(Parts parts) : parts_(std::move(parts)) {}

  engine::Task<> StartProgress(bool isNewGame) override;
  // Not offered by this mode: NotImplementedException.
  void ForceGameOver() override;
  void EnqueueInterrupter(IGameInterrupter& interrupter) override;

 protected:
  void Awake() override;

 private:
  Parts parts_;
  GameEnvironment* _environment = nullptr;
};

}  // namespace zolt
