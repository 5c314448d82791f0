#pragma once
#include <memory>
#include <optional>

#include "core/events/GameEvents.h"
#include "engine/core/Math.h"
#include "engine/input/Input.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace zolt {

class GameBoardObject;
class ShapeObject;
class ShapePlaceChecker;
class ShapePlacingHandler;

// Turns the first touch into placements: picks up a tray shape, floats it above
// the finger, buffers it where it fits under its pivot block, and drops it there
// or sends it back to its slot.
class ShapePlacerInput : public engine::Component {
 public:
  static constexpr int kStationaryFramesToPick = 7;
  static constexpr float kFloatAboveFinger = 3;

  explicit ShapePlacerInput(engine::Camera* camera);
  ~ShapePlacerInput() override;

  void Initialize(ShapePlacingHandler& handler, GameBoardObject& board);

  ShapePlaceChecker& GetShapePlaceChecker() const { return *checker_; }
  // Clears the board's buffer, and buffers the shape object where it fits.
  bool CheckAndBufferShapeObject(ShapeObject& shapeObject, engine::Vec2Int pivot);

  // Drops are taken only while the game waits for the player's action. A drop
  // closes the gate; whoever waits for the next action opens it again. A drop
  // while it is closed sends the shape back to its slot.
  bool AcceptingDrops() const { return acceptingDrops_; }
  void SetAcceptingDrops(bool accepting) { acceptingDrops_ = accepting; }

  ShapeObject* CurrentShapeObject() const { return _currentShapeObject; }
  // The dragged shape's colour; none while nothing is dragged.
  std::optional<int> CurrentShapeObjectColorIdx() const;
  engine::ReadOnlyReactiveProperty<engine::Vec2Int> Pivot() const { return _pivot.AsReadOnly(); }
  bool IsPlaceable() const { return _placeable; }

  engine::Observable<engine::Unit> OnStartMovingShape() const { return _onStartMovingShape.AsObservable(); }
  engine::Observable<engine::Unit> OnShapeFit() const { return _onShapeFit.AsObservable(); }
  engine::Observable<engine::Unit> OnShapeFailed() const { return _onShapeFailed.AsObservable(); }
  engine::Observable<ShapeObject*> OnShapePicked() const { return _onShapePicked.AsObservable(); }

  // Squared screen units a touch may move in one frame and still count as resting.
  float _touchMoveSqrMagnitudeThreshold = 200;

 protected:
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnGameStart(const GameStartEvent&);
  void OnGameOver(const GameOverEvent&);
  void HandleTouch(const engine::Touch& touch);
  // Picks up the shape under where the touch began, else under where it is now,
  // and holds it at the touch.
  void StartDrag(engine::Vec2 screen);
  ShapeObject* HitShape(engine::Vec2 screen) const;
  void MoveTarget(engine::Vec2 screen);
  void Drop();
  // Lets the held shape go back to its slot and clears the preview.
  void ReturnHeldShape();
  void FollowPivot();

  std::unique_ptr<ShapePlaceChecker> checker_;
  bool _placeable = false;
  ShapeObject* _currentShapeObject = nullptr;
  engine::Vec3 _currentShapeObjectOriginalPosition;
  ShapePlacingHandler* _shapePlacingHandler = nullptr;
  engine::ReactiveProperty<engine::Vec2Int> _pivot{engine::Vec2Int{0, 0}};
  engine::Subscription pivotChanged_;
  engine::Subject<engine::Unit> _onStartMovingShape;
  engine::Subject<engine::Unit> _onShapeFit;
  engine::Subject<engine::Unit> _onShapeFailed;
  engine::Subject<ShapeObject*> _onShapePicked;
  GameBoardObject* _gameBoardObject = nullptr;
  engine::Camera* _camera;
  engine::TouchPhase _prevTouchPhase = engine::TouchPhase::Ended;
  int _stationaryFrameCount = 0;
  // Where the current touch went down, when this input saw it go down: a touch
  // screen's first move may already be far from the press, off a thin shape.
  std::optional<engine::Vec2> _touchBeganPosition;
  bool acceptingDrops_ = true;
  bool subscribed_ = false;
};

}  // namespace zolt
