/*
 * Runs one drag at a time from the first touch. Update passes the touch to HandleTouch, which
 * starts a drag, moves the held shape or drops it; FollowPivot then writes the cell under the
 * shape's pivot block into _pivot. A change of _pivot makes the subscription from Initialize ask
 * the checker again and store the answer in _placeable, which Drop reads. A null
 * _currentShapeObject means that nothing is held. Initialize has to run first, since Update does
 * nothing without a checker.
 */
#include "core/placing/ShapePlacerInput.h"

#include "core/board/BlockObject.h"
#include "core/board/GameBoard.h"
#include "core/board/GameBoardObject.h"
#include "core/environment/GameEnvironment.h"
#include "core/environment/GamePlacementStack.h"
#include "core/events/EventBroadcaster.h"
#include "core/placing/ShapePlaceChecker.h"
#include "core/placing/ShapePlacingHandler.h"
#include "core/tray/ShapeCollider.h"
#include "core/tray/ShapeObject.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace zolt {

using engine::TouchPhase;
using Placement = GamePlacementStack::Placement;

ShapePlacerInput::ShapePlacerInput(engine::Camera* camera) : _camera(camera) {}

ShapePlacerInput::~ShapePlacerInput() = default;

void ShapePlacerInput::Initialize(ShapePlacingHandler& handler, GameBoardObject& board) {
  _shapePlacingHandler = &handler;
  _gameBoardObject = &board;
  checker_ = std::make_unique<ShapePlaceChecker>(board.Board());
  if (GameEnvironment* env = GameEnvironment::Get(*this))
    env->Register(*checker_);
  else
    engine::Log::Error("ShapePlacerInput :: no GameEnvironment above the input");
  pivotChanged_ = _pivot.Skip(1).Subscribe([this](engine::Vec2Int pivot) {
    if (_currentShapeObject) _placeable = CheckAndBufferShapeObject(*_currentShapeObject, pivot);
  });
  // A second Initialize replaces the checker and the pivot subscription but must not add the bus
  // handlers twice.
  if (!subscribed_) {
    EventBroadcaster::Subscribe<GameStartEvent>(this, &ShapePlacerInput::OnGameStart);
    EventBroadcaster::Subscribe<GameOverEvent>(this, &ShapePlacerInput::OnGameOver);
    subscribed_ = true;
  }
}

void ShapePlacerInput::OnDestroy() {
  if (!subscribed_) return;
  EventBroadcaster::Unsubscribe<GameStartEvent>(this, &ShapePlacerInput::OnGameStart);
  EventBroadcaster::Unsubscribe<GameOverEvent>(this, &ShapePlacerInput::OnGameOver);
  subscribed_ = false;
}

void ShapePlacerInput::OnGameStart(const GameStartEvent&) { SetEnabled(true); }

void ShapePlacerInput::OnGameOver(const GameOverEvent&) { SetEnabled(false); }

void ShapePlacerInput::OnDisable() {
  // A shape held when input stops must not stay floating and selected.
  ReturnHeldShape();
  _touchBeganPosition.reset();
}

std::optional<int> ShapePlacerInput::CurrentShapeObjectColorIdx() const {
  if (!_currentShapeObject) return std::nullopt;
  return _currentShapeObject->BlockColorIndex;
}

bool ShapePlacerInput::CheckAndBufferShapeObject(ShapeObject& shapeObject, engine::Vec2Int pivot) {
  std::vector<IBoardBlock*> blocks;
  for (BlockObject* b : shapeObject.GetBlocks()) blocks.push_back(b);
  return checker_->CheckAndBufferShape(shapeObject.GetShape(), blocks, pivot);
}

void ShapePlacerInput::ReturnHeldShape() {
  if (!_currentShapeObject) return;
  ShapeObject* shape = _currentShapeObject;
  // Cleared before the shape is touched, with the local pointer kept for the calls below; a second
  // call then returns at once.
  _currentShapeObject = nullptr;
  _placeable = false;
  shape->SetTargetPosition(_currentShapeObjectOriginalPosition.x, _currentShapeObjectOriginalPosition.y);
  shape->Unselect();
  // Otherwise the cells stay shaded and the buffered keys keep counting toward full lines.
  if (_gameBoardObject) _gameBoardObject->Board().ClearBuffer();
}

void ShapePlacerInput::Update() {
  if (!checker_) return;
  const Placement where = GamePlacementStack::CurrentReactive().Value();
  if (where != Placement::INGAME && where != Placement::OVER_INTERRUPT) {
    ReturnHeldShape();
    _touchBeganPosition.reset();
    return;
  }
  engine::Input& input = engine::Engine::Current()->input();
  if (input.touchCount() > 0) HandleTouch(input.GetTouch(0));
  else _touchBeganPosition.reset();
  // Runs after the touch, so a drop uses the pivot and the _placeable answer left by earlier
  // frames, which belong together.
  FollowPivot();
}

void ShapePlacerInput::HandleTouch(const engine::Touch& touch) {
  if (_currentShapeObject) {
    if (touch.phase == TouchPhase::Ended)
      Drop();
    else if (touch.phase == TouchPhase::Moved)
      MoveTarget(touch.position);
    return;
  }
  TouchPhase phase = touch.phase;
  const engine::Vec2 d = touch.deltaPosition;
  // Small jitter counts as resting: with the default threshold of 200, a move of (10, 9) gives 181
  // and is stationary, while (10, 10) gives 200 and is a move.
  if (phase == TouchPhase::Moved && d.x * d.x + d.y * d.y < _touchMoveSqrMagnitudeThreshold) phase = TouchPhase::Stationary;
  switch (phase) {
    case TouchPhase::Began:
      _stationaryFrameCount = 0;
      _touchBeganPosition = touch.position;
      break;
    case TouchPhase::Stationary:
      // The seventh resting frame starts the drag. If no shape is hit, the count stays past the
      // limit and each further resting frame tries again.
      if (++_stationaryFrameCount >= kStationaryFramesToPick) StartDrag(touch.position);
      break;
    case TouchPhase::Moved:
      StartDrag(touch.position);
      break;
    case TouchPhase::Ended:
      // A release right after a press or a rest is a tap and reports the shape as picked; one that
      // follows a move is not.
      if (_prevTouchPhase == TouchPhase::Began || _prevTouchPhase == TouchPhase::Stationary)
        if (ShapeObject* hit = HitShape(touch.position)) _onShapePicked.OnNext(hit);
      break;
    default:
      break;
  }
  _prevTouchPhase = phase;
}

// Null when there is no camera, no collider at the point, no ShapeObject above the collider, or
// the shape is not interactable.
ShapeObject* ShapePlacerInput::HitShape(engine::Vec2 screen) const {
  if (!_camera) return nullptr;
  const engine::Vec3 world = _camera->ScreenToWorldPoint({screen.x, screen.y, transform().position().z});
  ShapeCollider* hit = ShapeCollider::Raycast(world.xy());
  if (!hit) return nullptr;
  ShapeObject* shape = hit->gameObject().GetComponentInParent<ShapeObject>();
  return shape && shape->Interactable ? shape : nullptr;
}

void ShapePlacerInput::StartDrag(engine::Vec2 screen) {
  ShapeObject* shape = _touchBeganPosition ? HitShape(*_touchBeganPosition) : nullptr;
  if (!shape) shape = HitShape(screen);
  if (!shape) return;
  // Must be set before MoveTarget, which returns early when nothing is held.
  _currentShapeObject = shape;
  MoveTarget(screen);
  _currentShapeObjectOriginalPosition = shape->transform().position();
  shape->Select();
  _onStartMovingShape.OnNext(engine::Unit{});
}

void ShapePlacerInput::MoveTarget(engine::Vec2 screen) {
  if (!_camera || !_currentShapeObject) return;
  const engine::Vec3 world = _camera->ScreenToWorldPoint({screen.x, screen.y, transform().position().z});
  // The shape floats 3 world units above the finger: a touch at world (1, -4) gives the target (1,
  // -1).
  _currentShapeObject->SetTargetPosition(world.x, world.y + kFloatAboveFinger);
}

void ShapePlacerInput::Drop() {
  ShapeObject* shape = _currentShapeObject;
  if (_placeable && acceptingDrops_) {
    shape->Unselect();
    _currentShapeObject = nullptr;
    _placeable = false;
    // Closed before PlaceShape, because a listener may open the gate again during that call and a
    // later write would undo it.
    acceptingDrops_ = false;
    _shapePlacingHandler->PlaceShape(*shape, _pivot.Value());
    _onShapeFit.OnNext(engine::Unit{});
    return;
  }
  ReturnHeldShape();
  _onShapeFailed.OnNext(engine::Unit{});
}

void ShapePlacerInput::FollowPivot() {
  if (!_currentShapeObject || !_currentShapeObject->PivotBlock) return;
  _pivot.SetValue(_gameBoardObject->ConvertWorldPositionToCell(_currentShapeObject->PivotBlock->position().xy()));
}

}  // namespace zolt
