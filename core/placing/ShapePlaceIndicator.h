/*
 * Keeps the markers given at construction and a board that arrives later through Initialize,
 * before which Indicate does nothing.
 */
#pragma once
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace zolt {

class GameBoardObject;
class UniquePlaceIndicatorSingle;

// Cell markers that show where a shape fits.
class ShapePlaceIndicator : public engine::Component {
 public:
  explicit ShapePlaceIndicator(std::vector<UniquePlaceIndicatorSingle*> markers) : indicators(std::move(markers)) {}

  void Initialize(GameBoardObject& board) { _gameBoardObject = &board; }
  void Indicate(engine::Vec2Int pivot, std::span<const engine::Vec2Int> coords);
  void TurnOff();
  const std::vector<UniquePlaceIndicatorSingle*>& Indicators() const { return indicators; }

 private:
  // Not owned: the markers must stay alive while this component uses them, and none may be null.
  std::vector<UniquePlaceIndicatorSingle*> indicators;
  GameBoardObject* _gameBoardObject = nullptr;
};

}  // namespace zolt
