#pragma once
#include <string>

#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
#include "engine/reactive/Unit.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

class DarkScreen;
class FingerPointer;

namespace zolt {

class DailyPlantBackground;
class PlantViewer;
class WaterPlantButton;

// The seed bag of the first visit: shakes, fades and leaves the seed in the pot.
class PlantSeedBag : public engine::Component {
 public:
  PlantSeedBag(engine::Image* bag, engine::Image* shadow) : _bagSpriteRenderer(bag), _shadowRenderer(shadow) {}
  engine::SequenceHandle ConvertToSeed();

 private:
  engine::Image* _bagSpriteRenderer;
  engine::Image* _shadowRenderer;
};

// The first visit to the plant screen: a seed drops in, the player names the
// plant, the seed goes into the pot, the plant sprouts and the water button is
// shown. The back button stays off from the name's confirmation until the first
// watering.
class NewPlantSequencePlayer : public engine::Component {
 public:
  struct Parts {
    engine::GameObject* stateBalloon = nullptr;
    engine::GameObject* potRoot = nullptr;
    engine::GameObject* seed = nullptr;  // the seed bag's object
    PlantSeedBag* seedBag = nullptr;
    engine::GameObject* namingCanvas = nullptr;
    engine::GameObject* giveANameTransform = nullptr;
    engine::GameObject* nameInputTransform = nullptr;
    engine::Text* nameTagOnPot = nullptr;
    engine::InputField* inputField = nullptr;
    engine::Button* confirmButton = nullptr;
    engine::Button* backButton = nullptr;
    // Until the first watering: the dark screen's light on the water button, and the
    // finger pointing at it. Either may be null.
    DarkScreen* darkScreen = nullptr;
    FingerPointer* fingerPointer = nullptr;
    engine::RectTransform* waterButtonRect = nullptr;
  };
  NewPlantSequencePlayer(WaterPlantButton& waterButton, PlantViewer& viewer, DailyPlantBackground& background,
                         Parts parts);

  void PlayNewPlant();
  void OnConfirmName();
  void PointWaterButton();

  bool confirmed() const { return confirmed_; }

  engine::Subject<std::string> OnGetNewPlantInput;
  engine::Subject<engine::Unit> OnNewPlantSequenceDone;
  engine::Subject<engine::Unit> OnNewPlantSequenceReady;

 protected:
  void Awake() override;

 private:
  WaterPlantButton& _waterPlantButton;
  PlantViewer& _plantViewer;
  DailyPlantBackground& _dailyPlantBackground;
  Parts parts_;
  bool confirmed_ = false;
  int _textListener = 0;
  int _confirmListener = 0;
  engine::Subscription _firstWater;
};

}  // namespace zolt
