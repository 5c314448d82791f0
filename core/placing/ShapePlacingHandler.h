#pragma once
#include "core/placing/PlacingPayload.h"
#include "engine/core/Math.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace zolt {

class GameBoard;
class GameBoardObject;
class ShapeObject;

// Commits a drop: snaps the shape onto the board, applies the buffer, publishes
// the placement's result and tells the bus that the player acted.
class ShapePlacingHandler : public engine::Component {
 public:
  void Initialize(GameBoardObject& board);

  void PlaceShape(ShapeObject& shapeObject, engine::Vec2Int pivot);
  // Publishes an empty result so that a placement's consumers run (blocks put on
  // the board by other means).
  void ForceHandlePlace(engine::Vec2Int pivot);

  engine::Observable<PlacingPayload> OnPlacingDone() const { return _onPlacingDone.AsObservable(); }

 private:
  engine::Subject<PlacingPayload> _onPlacingDone;
  GameBoardObject* _gameBoardObject = nullptr;
  GameBoard* _gameBoard = nullptr;
};

}  // namespace zolt
