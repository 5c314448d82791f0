#pragma once
#include <optional>
#include <vector>

#include "core/board/CellSaveData.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace zolt {

class GameBoardObject;
class ProgressMonitor;
class ScoreController;
class ShapeObjectPanel;
class ShapePlaceIndicator;
class ShapePlacerInput;
class ShapePlacingHandler;
class TutorialFinger;
class TutorialSystem;

// The tutorial's hand on the game: preset boards, given shapes, forced placements
// (one shape usable, one cell open, the indicator and the finger on the target),
// waits for placements, and the input, colour and cell locks.
class TutorialUtility : public engine::Component {
 public:
  struct Order {
    int containerOrder = 0;
    engine::Vec2Int targetCell;
  };

  TutorialUtility(TutorialSystem* tutorialSystem, TutorialFinger* finger, const engine::Camera* camera)
      : tutorialSystem(tutorialSystem), _tutorialFinger(finger), _camera(camera) {}
  ~TutorialUtility() override;

  void Initialize(GameBoardObject& gameBoardObject, ShapeObjectPanel& shapeObjectPanel,
                  ShapePlaceIndicator& shapePlaceIndicator, ShapePlacingHandler& shapePlacingHandler,
                  ProgressMonitor& progressMonitor, ShapePlacerInput& shapePlacerInput, ScoreController& scoreController);

  void LoadMap(const CustomMap& map, bool useCounterBlock);
  engine::Task<> LoadShapes(int shape0, int shape1, int shape2);
  engine::Task<> LoadShape(int shapeId);
  engine::Task<int> OrderToPlaceShape(int containerOrder, engine::Vec2Int targetCell);
  void EmphasizeContainer(int idx);
  engine::Task<> WaitPlacingAll();
  void DisableInput();
  void EnableInput();
  void LockShapeColor0();
  void UnlockShapeColor0();
  void OpenEveryCells();
  void OpenTargetCell(engine::Vec2Int openCell);
  void PlayTutorialFinger(int containerOrder, engine::Vec2Int openCell);
  engine::Task<int> ShapePlacing();
  void InitializeScore();
  void ClearBoard();
  void SetTargetScore(int) {}

  // The forced placement the player is asked for now, if any.
  const std::optional<Order>& PendingOrder() const { return _pending; }
  TutorialSystem* System() const { return tutorialSystem; }

  TutorialSystem* tutorialSystem;

 protected:
  // A wait for a placement that the game's end leaves open is cancelled, so that
  // the tutorial's run unwinds.
  void OnDestroy() override;

 private:
  void ShowOverlay(int containerOrder);
  void HideOverlay();

  GameBoardObject* _gameBoardObject = nullptr;
  ShapeObjectPanel* _shapeObjectPanel = nullptr;
  std::vector<engine::Transform*> _shapeContainers;
  ShapePlaceIndicator* _shapePlaceIndicator = nullptr;
  ShapePlacingHandler* _shapePlacingHandler = nullptr;
  ProgressMonitor* _progressMonitor = nullptr;
  ShapePlacerInput* _shapePlacerInput = nullptr;
  ScoreController* _scoreController = nullptr;
  TutorialFinger* _tutorialFinger;
  const engine::Camera* _camera;
  std::optional<Order> _pending;
  engine::Subscription _fingerStop;
  std::optional<engine::CompletionSource<int>> _placing;
};

}  // namespace zolt
