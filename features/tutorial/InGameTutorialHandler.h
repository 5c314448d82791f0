#pragma once
#include <memory>
#include <vector>

#include "core/events/GameMode.h"
#include "core/modes/IGameInterrupter.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "framework/time/DateTime.h"

namespace engine {
class GameObject;
}
namespace Korvi {
class FSM;
class RecordBoolProperty;
class State;

}  // namespace Korvi
namespace KorviCorp::UI {
class UIElementGroup;
}

namespace zolt {

class GameBoardObject;
class HighScoreManager;
class IDropGate;
class IGamePlayPipeline;
class InGameLevelController;
class ProgressMonitor;
class ScoreController;
class ShapeObjectPanel;
class ShapePlaceIndicator;
class ShapePlacerInput;
class ShapePlacingHandler;
class StepProcessorGroup;
class TutorialPlayPipeline;
class TutorialUtility;

// Runs a new player's first Normal game as the scripted tutorial: queued before the
// game's first turn while "tutorial_done" is false, it hides parts of the screen,
// locks level, colour 0 and high scores, plays the tutorial pipelines, then stores
// the tutorial as done and hands the game to the ordinary turns.
class InGameTutorialHandler : public engine::Component, public IGameInterrupter {
 public:
  static constexpr const char* kDoneKey = "tutorial_done";
  static constexpr const char* kScene = "In level";

  static engine::Event<>& TutorialStart();
  static engine::Event<>& TutorialComplete();

  struct Parts {
    GameBoardObject* gameBoardObject = nullptr;
    ShapeObjectPanel* shapeObjectPanel = nullptr;
    ShapePlaceIndicator* shapePlaceIndicator = nullptr;
    ShapePlacingHandler* shapePlacingHandler = nullptr;
    ProgressMonitor* progressMonitor = nullptr;
    ShapePlacerInput* shapePlacerInput = nullptr;
    ScoreController* scoreController = nullptr;
    IGamePlayPipeline* gamePlayPipeline = nullptr;
    InGameLevelController* levelController = nullptr;
    HighScoreManager* highScoreManager = nullptr;  // may be null
    StepProcessorGroup* stepProcessorGroup = nullptr;
    std::vector<engine::GameObject*> gosToDisable;
  };

  InGameTutorialHandler(TutorialUtility& utility, std::vector<TutorialPlayPipeline*> pipelines,
                        KorviCorp::UI::UIElementGroup* uiElementGroup);
  ~InGameTutorialHandler() override;

  // The scene's own objects to hide during a run, before those Initialize adds.
  void AddGameObjectToDisable(engine::GameObject& go) { _gameObjectsToDisable.push_back(&go); }
  // Once the game is loaded: queues the tutorial when the flag is not set and the
  // game is a Normal one.
  void Initialize(GameMode mode, const Parts& parts);
  engine::Task<> Interrupt() override;

  bool DuringTutorial() const { return _duringTutorial; }
  bool Queued() const { return _fsm != nullptr; }
  int TutorialStep() const { return _tutorialStep; }

  void OnApplicationFocus(bool focused) override;

 protected:
  void OnDestroy() override;

 private:
  float SecondsSinceStart() const;

  TutorialUtility* _tutorialUtility;
  std::vector<TutorialPlayPipeline*> _tutorialPlayPipelines;
  KorviCorp::UI::UIElementGroup* _uiElementGroup;
  std::vector<engine::GameObject*> _gameObjectsToDisable;
  std::unique_ptr<Korvi::RecordBoolProperty> _tutorialDone;
  ScoreController* _scoreController = nullptr;
  InGameLevelController* _levelController = nullptr;
  HighScoreManager* _highScoreManager = nullptr;
  Korvi::DateTime _tutorialStartTime;
  int _tutorialStep = 0;
  bool _duringTutorial = false;
  // The high scores outlive the scene: a run left midway releases them itself.
  bool _lockedHighScores = false;
  Korvi::FSM* _fsm = nullptr;
  Korvi::State* _initialState = nullptr;
  std::unique_ptr<IDropGate> _dropGate;
  std::vector<std::unique_ptr<Korvi::State>> _states;
};

}  // namespace zolt
