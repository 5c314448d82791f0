#pragma once
#include "home/screen/HomeScreen.h"

namespace engine {
class Button;
class InputField;
class ParticleSystem;
}  // namespace engine

namespace Korvi::Currency {
class ICurrencyManager;
class ICurrencyType;
}  // namespace Korvi::Currency

namespace zolt {

class AdsManager;
class DailyPlantButton;
class DailyPlantManager;
class DailyPlantScreen;
class InGameConfig;
class NewPlantSequencePlayer;
class PlantViewer;
class WaterPlantButton;
struct AdsPlacement;

struct PlantScreenConfig {
  Korvi::Currency::ICurrencyManager* currencyManager = nullptr;
  const Korvi::Currency::ICurrencyType* coin = nullptr;
  InGameConfig* inGameConfig = nullptr;
  AdsManager* adsManager = nullptr;  // null: no recovery for an ad, it stays free
  const AdsPlacement* recoverPlacement = nullptr;
  bool isDebugMode = false;
  // The system language for the reminder's texts; null answers English.
  std::function<bool()> isKorean;
};

// What the builder made, for the app's wiring and for tests.
struct PlantScreenSet {
  DailyPlantManager* manager = nullptr;
  DailyPlantScreen* screen = nullptr;
  PlantViewer* viewer = nullptr;
  WaterPlantButton* waterButton = nullptr;
  NewPlantSequencePlayer* sequence = nullptr;
  DailyPlantButton* homeButton = nullptr;
  engine::InputField* nameInput = nullptr;
  engine::Button* confirmButton = nullptr;
  engine::Button* homeButtonButton = nullptr;
  engine::ParticleSystem* waterDrop = nullptr;
};

// Adds the plant screen "daily_plant" (its world, viewer, water button and naming
// sequence) to the home frame, the plant's button to the home screen and the
// home interrupter that plays the feature's unlock.
PlantScreenSet BuildPlantScreen(HomeScreen& home, const PlantScreenConfig& config);

// The builder the app hands the home screen; set receives what was built (may be null).
HomeScreen::WidgetBuilder PlantWidgetsBuilder(PlantScreenConfig config, PlantScreenSet* set = nullptr);

}  // namespace zolt
