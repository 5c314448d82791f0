/*
 * Declares the Normal loader together with Parts, the bundle of scene pointers that the shared
 * setup steps work on. A caller fills Parts and passes it to the constructor, which keeps a copy;
 * SetupBeforeLoad then creates the level controller and SetupAfterLoad binds the display. The
 * Number mode's loader extends the same bundle with its own fields.
 */
#pragma once
#include <memory>

#include "core/gameflow/GamePlayLoader.h"

namespace engine {
class Camera;
}

namespace zolt {

class BlockManager;
class BlockRemover;
class ComboCounter;
class GameBoardBufferVisualizer;
class GameBoardObject;
class GameOverInterruptController;
class GameOverSequencePlayer;
class GameSaver;
class HighScoreManager;
class IGameOverUI;
class InGameLevelController;
class NormalGameOverHandler;
class NormalGamePlayPipeline;
class PlayTimer;
class ProgressMonitor;
class ScoreController;
class ShapeManager;
class ShapeObjectPanel;
class ShapePlaceIndicator;
class ShapePlacerInput;
class ShapePlacingHandler;
class StepCounter;
class StepProcessorGroup;
class UniquePlaceIndicator;

// Sets up a Normal game's scene in the order its parts depend on each other.
class NormalGamePlayLoader : public GamePlayLoader {
 public:
  // The score display: bound once the game is continued or laid out.
  class IScoreDisplay {
   public:
    virtual ~IScoreDisplay() = default;
    virtual void Initialize(ScoreController& score, InGameLevelController& level) = 0;
  };

  // The pointers are borrowed, so the scene objects must outlive the loader's use of them. Besides
  // the fields marked as nullable, uniqueIndicator and stepCounter are tested before use; the
  // board, blocks, tray, score and pipeline, among others, must be set before SetupBeforeLoad.
  struct Parts {
    engine::Camera* camera = nullptr;
    GameBoardObject* board = nullptr;
    GameBoardBufferVisualizer* visualizer = nullptr;
    BlockManager* blocks = nullptr;
    ShapeManager* shapes = nullptr;
    ShapeObjectPanel* tray = nullptr;
    ShapePlacingHandler* handler = nullptr;
    ShapePlacerInput* input = nullptr;
    ProgressMonitor* monitor = nullptr;
    ShapePlaceIndicator* indicator = nullptr;
    UniquePlaceIndicator* uniqueIndicator = nullptr;
    ScoreController* score = nullptr;
    HighScoreManager* highScoreManager = nullptr;  // app-wide; may be null
    PlayTimer* playTimer = nullptr;
    StepCounter* stepCounter = nullptr;
    // Read by the Normal setup; the Number mode brings a handler of its own instead.
    NormalGameOverHandler* gameOverHandler = nullptr;
    GameOverSequencePlayer* sequencePlayer = nullptr;
    GameOverInterruptController* interruptController = nullptr;
    StepProcessorGroup* stepProcessorGroup = nullptr;
    NormalGamePlayPipeline* pipeline = nullptr;
    IGameOverUI* gameOverUI = nullptr;  // may be null
    IScoreDisplay* scoreDisplay = nullptr;  // may be null
  };

  explicit NormalGamePlayLoader(Parts parts);
  ~NormalGamePlayLoader() override;

  void SetupBeforeLoad() override;
  void SetupAfterLoad() override;

  // Valid once SetupBeforeLoad has created the controller; before that there is nothing to refer
  // to.
  InGameLevelController& LevelController() const { return *levelController_; }

 private:
  Parts p_;
  // Owned here while the game's registry refers to it, so it must live as long as anything looks
  // it up there.
  std::unique_ptr<InGameLevelController> levelController_;
};

}  // namespace zolt
