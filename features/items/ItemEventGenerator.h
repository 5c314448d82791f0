#pragma once
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace zolt {

class HighScoreManager;
class ItemController;
class ScoreController;
class ShapeObjectPanel;
class StepCounter;

// Turns every use of one item into the bus events UseItemEvent, then
// UseItemInGameEvent. Pointers other than the item may be null (zeros are sent).
class ItemEventGenerator : public engine::Component {
 public:
  struct Parts {
    ItemController* itemController = nullptr;
    ScoreController* scoreController = nullptr;
    HighScoreManager* highScoreManager = nullptr;
    ShapeObjectPanel* shapeObjectPanel = nullptr;
    StepCounter* stepCounter = nullptr;
  };
  explicit ItemEventGenerator(Parts parts) : p_(parts) {}

 protected:
  void Start() override;
  void OnDestroy() override { onUse_.Dispose(); }

 private:
  Parts p_;
  engine::Subscription onUse_;
};

}  // namespace zolt
