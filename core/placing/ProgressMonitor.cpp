/*
 * Copies the loaded tray shapes into slots, has ProgressCheck scan them, writes the marks back and
 * notifies subscribers before the game-over delay. Initialize must come first, as both checks use
 * the pointers it sets.
 */
#include "core/placing/ProgressMonitor.h"

#include <vector>

#include "core/placing/ProgressCheck.h"
#include "core/placing/ShapePlaceChecker.h"
#include "core/placing/ShapePlacerInput.h"
#include "core/tray/ShapeObject.h"
#include "core/tray/ShapeObjectPanel.h"
#include "engine/async/Awaiters.h"

namespace zolt {

void ProgressMonitor::Initialize(ShapePlacerInput& input, ShapeObjectPanel& panel) {
  _shapeObjectPanel = &panel;
  _shapePlaceChecker = &input.GetShapePlaceChecker();
}

bool ProgressMonitor::CheckIsGameOver() {
  std::vector<ShapeObject*> shapes;
  std::vector<TraySlotCheck> slots;
  // Empty slots are left out of both lists, so one index serves shapes and slots in the
  // write-back.
  for (ShapeObject* s : _shapeObjectPanel->ShapeObjectsLoaded()) {
    if (!s || !s->HasShape()) continue;
    shapes.push_back(s);
    slots.push_back(TraySlotCheck{&s->GetShape(), s->InRotationMode, false});
  }
  const bool over = ProgressCheck::CheckIsGameOver(*_shapePlaceChecker, slots);
  for (size_t i = 0; i < shapes.size(); ++i) shapes[i]->SetPlaceable(slots[i].placeable);
  onCheckIsGameOver_.OnNext(over);
  return over;
}

engine::Task<bool> ProgressMonitor::CanProgressMore() {
  // A direct CheckIsGameOver call skips this reset and the fetch below, so it publishes no unique
  // placement.
  _shapePlaceChecker->InitializeMultipleFlag();
  const bool over = CheckIsGameOver();
  _shapePlaceChecker->FetchUniquePlaceBuffer();
  onProgressCheckDone_.OnNext(engine::Unit{});
  if (!over) co_return true;
  co_await engine::Delay(kGameOverDelayMs);
  co_return false;
}

}  // namespace zolt
