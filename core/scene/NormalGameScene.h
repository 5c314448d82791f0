#pragma once
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Engine;
class Scene;
}  // namespace engine

namespace zolt {

class BlockManager;
class BlockRemover;
class ComboCounter;
class GameBoardObject;
class GameEnvironment;
class GameLoader;
class GameOverSequencePlayer;
class GameSaver;
class NormalGameHud;
class NormalGameOverHandler;
class NormalGamePlayLoader;
class NormalGamePlayPipeline;
class PlayTimer;
class ProgressMonitor;
class ScoreController;
class ShapeObjectPanel;
class ShapePlacerInput;
class ShapePlacingHandler;
class StepCounter;

// The play scene of a Normal game: board view, tray, drag input and placing,
// score, level, turn loop with its step processors, saving, the greying at game
// over, camera and a score line. The game loader starts the game that
// GameStarter opened.
class NormalGameScene : public engine::Component {
 public:
  static constexpr const char* kSceneName = "NormalGame";

  static void Register(engine::Engine& engine);
  static void Build(engine::Scene& scene);
  // The loaded scene's parts, or null.
  static NormalGameScene* Find(engine::Engine& engine);

  struct Parts {
    GameEnvironment* environment = nullptr;
    engine::Camera* camera = nullptr;
    GameBoardObject* board = nullptr;
    BlockManager* blocks = nullptr;
    ShapeObjectPanel* tray = nullptr;
    ShapePlacerInput* input = nullptr;
    ShapePlacingHandler* handler = nullptr;
    ProgressMonitor* monitor = nullptr;
    ScoreController* score = nullptr;
    ComboCounter* combo = nullptr;
    StepCounter* stepCounter = nullptr;
    PlayTimer* playTimer = nullptr;
    BlockRemover* remover = nullptr;
    NormalGamePlayPipeline* pipeline = nullptr;
    NormalGameOverHandler* gameOverHandler = nullptr;
    GameOverSequencePlayer* sequencePlayer = nullptr;
    GameSaver* saver = nullptr;
    GameLoader* loader = nullptr;
    NormalGamePlayLoader* playLoader = nullptr;
    NormalGameHud* hud = nullptr;
  };
  explicit NormalGameScene(Parts parts) : parts_(parts) {}
  const Parts& parts() const { return parts_; }

 private:
  Parts parts_;
};

}  // namespace zolt
