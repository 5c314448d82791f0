/*
 * Moves a fixed set of markers onto the board cells of a shape and lights them, or puts them all
 * out.
 */
#include "core/placing/ShapePlaceIndicator.h"

#include "core/board/GameBoardObject.h"
#include "core/placing/UniquePlaceIndicatorSingle.h"
#include "engine/scene/Transform.h"

namespace zolt {

void ShapePlaceIndicator::Indicate(engine::Vec2Int pivot, std::span<const engine::Vec2Int> coords) {
  if (!_gameBoardObject) return;
  // With more cells than markers the extra cells get none; with fewer, the spare markers keep
  // their state.
  for (size_t i = 0; i < indicators.size() && i < coords.size(); ++i) {
    UniquePlaceIndicatorSingle* m = indicators[i];
    engine::Vec3 p = _gameBoardObject->GetPosition(pivot + coords[i]);
    p.z = m->transform().position().z;
    m->transform().SetPosition(p);
    m->SetActive(true);
  }
}

void ShapePlaceIndicator::TurnOff() {
  for (UniquePlaceIndicatorSingle* m : indicators) m->SetActive(false);
}

}  // namespace zolt
