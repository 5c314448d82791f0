#pragma once
#include <memory>
#include <vector>

#include "core/environment/LoadingSystem.h"

namespace engine {
class Engine;
}
namespace Korvi::Currency {
class CurrencyAssets;
}
namespace Korvi::ItemSystem {
class Inventory;
class SimpleItemAssets;
}  // namespace Korvi::ItemSystem

namespace zolt {

class DealingLibrary;
class Equipment;
class GameTemplateLibrary;
class HighScoreManager;
class IGameSceneExtension;
class InGameConfig;
class PlayerMasteryManager;
class RankManager;

// The app-wide records and content a Normal game reads, booted once per engine
// (the app's boot steps in miniature, until the shell boots the app).
struct NormalGameServices {
  NormalGameServices();
  ~NormalGameServices();

  // Boots for the running engine when not yet booted for it; content errors throw.
  static NormalGameServices& Boot();
  // Makes the services and reads the content for the running engine, leaving the
  // records unloaded: the app's boot steps load them. Content errors throw.
  static NormalGameServices& Create();
  // What the boot steps do for the records here (Boot does it after Create).
  void InitializeRecords();
  // Null before Boot for the running engine.
  static NormalGameServices* Current();
  static void Shutdown();

  LoadingSystem loading;
  std::unique_ptr<Korvi::Currency::CurrencyAssets> currencies;
  std::unique_ptr<Korvi::ItemSystem::SimpleItemAssets> items;
  std::unique_ptr<Korvi::ItemSystem::Inventory> inventory;
  std::unique_ptr<HighScoreManager> highScores;
  std::unique_ptr<PlayerMasteryManager> mastery;
  std::unique_ptr<RankManager> rank;
  std::unique_ptr<DealingLibrary> dealing;
  std::unique_ptr<GameTemplateLibrary> templates;
  // Set by the app when it boots them: the skin slots the game draws with (null: the
  // default skin) and the feature flags.
  const Equipment* equipment = nullptr;
  InGameConfig* config = nullptr;
  // Asked, in order, whenever a game scene is built.
  std::vector<std::unique_ptr<IGameSceneExtension>> sceneExtensions;

 private:
  engine::Engine* bootedFor_ = nullptr;
};

}  // namespace zolt
