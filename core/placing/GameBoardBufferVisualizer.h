#pragma once
#include <vector>

#include "engine/reactive/CompositeSubscription.h"
#include "engine/scene/Component.h"

namespace zolt {

class BlockCell;
class GameBoard;
class ShapePlacerInput;

// Previews a buffered shape: shades the cells it would cover and shows the blocks
// of the lines it would fill in the dragged shape's colour.
class GameBoardBufferVisualizer : public engine::Component {
 public:
  explicit GameBoardBufferVisualizer(ShapePlacerInput* input = nullptr) : _shapePlacerInput(input) {}

  void SetShapePlacerInput(ShapePlacerInput* input) { _shapePlacerInput = input; }
  void Initialize(GameBoard& board);

  const std::vector<BlockCell*>& ShadedCells() const { return _currentShapeBuffer; }
  const std::vector<BlockCell*>& ReadyToClearCells() const { return _currentReadyToClearBuffer; }

 private:
  void OnShapeBufferUpdated();
  void OnClusterBufferUpdated();

  ShapePlacerInput* _shapePlacerInput;
  GameBoard* _gameBoard = nullptr;
  std::vector<BlockCell*> _currentShapeBuffer;
  std::vector<BlockCell*> _currentReadyToClearBuffer;
  engine::CompositeSubscription subscriptions_;
};

}  // namespace zolt
