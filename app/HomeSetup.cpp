#include "app/HomeSetup.h"

#include <memory>
#include <stdexcept>

#include "app/AdsSetup.h"
#include "app/DailyChallengeSetup.h"
#include "app/DailyQuestSetup.h"
#include "app/CollectionSetup.h"
#include "app/DailyBonusSetup.h"
#include "app/DebugSetup.h"
#include "app/Options.h"
#include "app/PlantSetup.h"
#include "app/ProfileSetup.h"
#include "app/StartGuard.h"
#include "app/WidgetsSetup.h"
#include "core/gameflow/GameTemplate.h"
#include "core/gameflow/InGameQuitController.h"
#include "core/records/HighScoreManager.h"
#include "core/scene/NormalGameApp.h"
#include "core/scene/NormalGameServices.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "home/screen/GameStartController.h"
#include "home/screen/HomeScreen.h"
#include "home/screen/widgets/HomeWidgetSet.h"
#include "shell/boot/GameController.h"
#include "shell/boot/LoadingScreen.h"
#include "shell/boot/PauseMenuSceneExtension.h"

namespace app {

namespace {

// Keeps the run's start channel and home scene description alive with the
// persistent scene.
class HomeRoad : public engine::Component {
 public:
  std::unique_ptr<zolt::GameStartController> gameStart;
  std::shared_ptr<zolt::HomeScreen::Config> homeConfig;
  zolt::GameController* controller = nullptr;
  const zolt::GameTemplate* chosen = nullptr;
};

engine::Task<bool> OpenHomeThenChosen(zolt::GameController& controller, const zolt::GameTemplate* chosen) {
  // Each await into a local: GCC 12 mishandles a co_await in a condition.
  const bool home = co_await controller.OpenGame();
  if (!home || !chosen) co_return home;
  const bool opened = co_await controller.StartGameAsync(chosen, false);
  co_return opened;
}

}  // namespace

void SetUpHome(engine::Engine& engine, const Options& o) {
  zolt::NormalGameServices& services = zolt::NormalGameApp::Prepare();
  const zolt::GameTemplate* normal = zolt::NormalGameApp::FindTemplate(services, zolt::GameMode::Normal, std::nullopt);
  if (!normal) throw std::runtime_error("no Normal template");
  const zolt::GameTemplate* chosen = nullptr;
  if (o.gameChosen) {
    chosen = zolt::NormalGameApp::FindTemplate(services, o.mode, o.templateIndex);
    if (!chosen)
      throw std::runtime_error("no " + zolt::GameModeName(o.mode) + " template" +
                               (o.templateIndex ? " with index " + std::to_string(*o.templateIndex) : std::string()));
  }
  zolt::AdsManager* ads = AppAdsManager(engine);

  engine::GameObject& go = engine.PersistentScene().CreateObject("HomeRoad");
  auto& road = go.AddComponent<HomeRoad>();
  road.gameStart = std::make_unique<zolt::GameStartController>(services.config, ads);
  road.homeConfig = std::make_shared<zolt::HomeScreen::Config>();
  road.homeConfig->gameStart = road.gameStart.get();
  road.homeConfig->playTemplate = normal;
  // The home's widgets: one builder each, run in order on the built screen.
  road.homeConfig->widgets.push_back(
      zolt::HomeWidgetsBuilder(services.highScores ? &services.highScores->GlobalHighScore() : nullptr));
  road.homeConfig->widgets.push_back(SetUpDailyChallenge(engine, services, road.gameStart.get()));
  road.homeConfig->widgets.push_back(DailyQuestWidgetBuilder(engine));
  road.homeConfig->widgets.push_back(SetUpPlant(engine, services));
  road.homeConfig->widgets.push_back(DailyBonusWidgets(engine, services));
  road.homeConfig->widgets.push_back(CollectionWidgets(engine));
  road.homeConfig->widgets.push_back(ProfileWidgets(engine, services));
  road.homeConfig->widgets.push_back(AppWidgets(engine, services));
  road.homeConfig->widgets.push_back(DebugWidgets(engine, services));
  zolt::HomeScreen::Register(engine, road.homeConfig);

  zolt::LoadingScreen::Create(engine.PersistentScene().CreateObject("LoadingScreen"), services.loading);
  services.sceneExtensions.push_back(std::make_unique<zolt::PauseMenuSceneExtension>(services.config, ads));

  zolt::GameController::Config c;
  c.loadingSystem = &services.loading;
  c.gameStartController = road.gameStart.get();
  c.gameQuitController = &zolt::InGameQuitController::Instance();
  c.normalGameTemplate = normal;
  // A game asked for on the command line replaces the first-game start.
  c.autoStartFirstGame = !chosen;
  road.controller = &go.AddComponent<zolt::GameController>(std::move(c));
  road.chosen = chosen;
}

zolt::GameController* AppGameController(engine::Engine& engine) {
  HomeRoad* road = engine.PersistentScene().FindComponent<HomeRoad>();
  return road ? road->controller : nullptr;
}

void OpenHome(engine::Engine& engine, StartFailure& failure) {
  HomeRoad* road = engine.PersistentScene().FindComponent<HomeRoad>();
  if (!road || !road->controller) {
    failure.Fail("the home road is not set up");
    return;
  }
  failure.Watch(OpenHomeThenChosen(*road->controller, road->chosen));
}

}  // namespace app
