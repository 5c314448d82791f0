#pragma once
#include "engine/async/Task.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"

namespace zolt {

class ShapeObjectPanel;
class ShapePlaceChecker;
class ShapePlacerInput;

// Answers whether the game can go on: marks each tray shape placeable or not, and
// publishes the tray's single placement when it has exactly one.
class ProgressMonitor : public engine::Component {
 public:
  static constexpr int kGameOverDelayMs = 250;

  void Initialize(ShapePlacerInput& input, ShapeObjectPanel& panel);

  // True at once when the game can go on; false after 250 ms otherwise.
  engine::Task<bool> CanProgressMore();
  // True when no tray shape can be placed (an empty tray too).
  bool CheckIsGameOver();

  ShapePlaceChecker& GetShapePlaceChecker() const { return *_shapePlaceChecker; }
  engine::Observable<engine::Unit> OnProgressCheckDone() const { return onProgressCheckDone_.AsObservable(); }
  engine::Observable<bool> OnCheckIsGameOver() const { return onCheckIsGameOver_.AsObservable(); }

 private:
  ShapeObjectPanel* _shapeObjectPanel = nullptr;
  ShapePlaceChecker* _shapePlaceChecker = nullptr;
  engine::Subject<engine::Unit> onProgressCheckDone_;
  engine::Subject<bool> onCheckIsGameOver_;
};

}  // namespace zolt
