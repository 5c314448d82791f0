/*
 * Carries out a drop in a fixed order: snap the shape, apply the board's buffer, build the
 * payload, publish it, then broadcast the player's action. It does not check the fit itself; the
 * blocks must already be buffered for this pivot. Initialize supplies the board pointers that
 * PlaceShape uses unchecked.
 */
#include "core/placing/ShapePlacingHandler.h"

#include "core/board/GameBoard.h"
#include "core/board/GameBoardObject.h"
#include "core/environment/GameEnvironment.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/shapes/Shape.h"
#include "core/tray/ShapeObject.h"
#include "engine/core/Log.h"

namespace zolt {

void ShapePlacingHandler::Initialize(GameBoardObject& board) {
  if (GameEnvironment* env = GameEnvironment::Get(*this))
    env->Register(*this);
  else
    engine::Log::Error("ShapePlacingHandler :: no GameEnvironment above the handler");
  _gameBoardObject = &board;
  _gameBoard = &board.Board();
}

void ShapePlacingHandler::PlaceShape(ShapeObject& shapeObject, engine::Vec2Int pivot) {
  // Read before the snap hands the shape object back to its pool.
  const int shapeSize = static_cast<int>(shapeObject.GetShape().BlockCoords().size());
  const int colorIdx = shapeObject.BlockColorIndex;
  _gameBoardObject->SnapShapeToBoard(shapeObject, pivot);
  const ClusterList clusters = _gameBoard->ApplyBufferedBlocksAndGetClustersFilled();
  PlacingPayload payload =
      PlacingPayload::FromCommit(clusters, _gameBoard->ResidueBlockCount, pivot, shapeSize, colorIdx);
  payload.boardCenter = _gameBoardObject->GetRatioViewportPosition({0.5f, 0.5f});
  payload.blockCenter = _gameBoardObject->GetRatioViewportPosition(
      PlacingPayload::BlockCenterRatio(clusters, pivot, _gameBoard->Rows(), _gameBoard->Cols()));
  // Subscribers to the result are notified before the bus hears of the action.
  _onPlacingDone.OnNext(payload);
  EventBroadcaster::Broadcast(PlayerActInGame(PlayerActInGame::Type::PlaceShape));
}

// Ignores the pivot, leaves the board alone and broadcasts no player action; only subscribers of
// OnPlacingDone are told.
void ShapePlacingHandler::ForceHandlePlace(engine::Vec2Int) { _onPlacingDone.OnNext(PlacingPayload{}); }

}  // namespace zolt
