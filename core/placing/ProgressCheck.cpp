/*
 * Scans the tray slots through the checker and folds the answers into one game-over result.
 */
#include "core/placing/ProgressCheck.h"

#include "core/placing/ShapePlaceChecker.h"

namespace zolt {

bool ProgressCheck::CheckIsGameOver(ShapePlaceChecker& checker, std::span<TraySlotCheck> slots) {
  bool over = true;
  for (TraySlotCheck& slot : slots) {
    if (!slot.shape) continue;
    // Still runs after an earlier slot fits, because the placeable marks and the tray-wide
    // uniqueness need the later slots too.
    slot.placeable = checker.CheckCanPlaceAnywhereFindingUniquePlace(*slot.shape);
    if (slot.placeable) over = false;
    // The turned forms only matter while nothing else keeps the game going.
    if (over && !slot.placeable && slot.inRotationMode && checker.CheckTurnedShapes(*slot.shape)) over = false;
  }
  return over;
}

bool ProgressCheck::Run(ShapePlaceChecker& checker, std::span<TraySlotCheck> slots) {
  checker.InitializeMultipleFlag();
  const bool over = CheckIsGameOver(checker, slots);
  // Has to follow the scan: it publishes the buffered placement and empties the buffer.
  checker.FetchUniquePlaceBuffer();
  return over;
}

}  // namespace zolt
