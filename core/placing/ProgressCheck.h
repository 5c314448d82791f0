#pragma once
#include <span>

namespace zolt {

class Shape;
class ShapePlaceChecker;

// One tray slot as the progress check sees it.
struct TraySlotCheck {
  const Shape* shape = nullptr;  // null: the slot is empty
  bool inRotationMode = false;
  bool placeable = false;        // set by the scan
};

// The progress check over the tray: which shapes fit, whether the game can go on,
// and whether the whole tray has exactly one placement (published as the
// checker's UniquePlace).
class ProgressCheck {
 public:
  // True when nothing in the tray can be placed (an empty tray answers true).
  // A shape that fits only when turned keeps the game going but stays unplaceable.
  static bool CheckIsGameOver(ShapePlaceChecker& checker, std::span<TraySlotCheck> slots);
  // Clears the multiple flag, scans, publishes the single placement; answers
  // whether the game is over. The caller waits its 250 ms before a negative answer.
  static bool Run(ShapePlaceChecker& checker, std::span<TraySlotCheck> slots);
  static constexpr int kGameOverDelayMs = 250;
};

}  // namespace zolt
