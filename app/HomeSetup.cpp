/*
 * Wires the home screen, the game switch, the loading screen and the pause menu together at start,
 * and later opens the home. SetUpHome resolves the game templates, fills a HomeRoad component on
 * the persistent scene with the start controller and the home's description, and adds the
 * GameController that refers to them. OpenHome and AppGameController find that component again
 * through the scene, so they depend on SetUpHome having run. The widget builders are only
 * collected here; they run later, on the built screen.
 */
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
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIScreen.h"
#include "home/dailychallenge/HomeDailyChallengeButton.h"
#include "home/rank/UpdateRank.h"
#include "home/screen/DailyPlantUnlocked.h"
#include "home/screen/FeatureUnlockInterrupters.h"
#include "home/screen/GameStartController.h"
#include "home/screen/HomeScreen.h"
#include "home/screen/UIScreenInterruptController.h"
#include "home/screen/panels/HomeFooterPanel.h"
#include "home/theme/ThemeTutorial.h"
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
  // Owned here, while the home's description and the GameController get raw pointers to it, so it
  // has to live as long as they do.
  std::unique_ptr<zolt::GameStartController> gameStart;
  std::shared_ptr<zolt::HomeScreen::Config> homeConfig;
  // Stays null until SetUpHome has added the controller, which is why OpenHome tests it as well as
  // the component.
  zolt::GameController* controller = nullptr;
  // Null when the command line asked for no game; the home then opens without a game being started
  // after it.
  const zolt::GameTemplate* chosen = nullptr;
};

// The controller is held by reference across the awaits, so it must outlive the task; it sits on a
// persistent object for that. False means that the home or the chosen game did not open.
engine::Task<bool> OpenHomeThenChosen(zolt::GameController& controller, const zolt::GameTemplate* chosen) {
  // Each await into a local: GCC 12 mishandles a co_await in a condition.
  const bool home = co_await controller.OpenGame();
  // A home that failed ends the task before any game is tried; without a chosen game the home's
  // own result is the answer.
  if (!home || !chosen) co_return home;
  const bool opened = co_await controller.StartGameAsync(chosen, false);
  co_return opened;
}

// Holds the tile through a ComponentRef because the queue plays this later, when the tile may be
// gone; the task then ends without playing anything.
engine::Task<> PlayTileUnlock(engine::ComponentRef<zolt::HomeDailyChallengeButton> tile) {
  if (zolt::HomeDailyChallengeButton* t = tile.get()) co_await t->Unlock();
}

// Looks the footer up when the unlock is played, not when it is queued. A lost frame, or a panel
// that is missing or of another type, ends the task at once.
engine::Task<> PlayFooterUnlock(engine::ComponentRef<UIFrame> frame) {
  UIFrame* f = frame.get();
  auto* footer = f ? dynamic_cast<zolt::HomeFooterPanel*>(f->GetPanel(zolt::HomeFooterPanel::kId)) : nullptr;
  if (footer) co_await footer->Unlock();
}

// The unlocks of the daily challenge and the footer, and the guidance after the
// first game, over the widgets the builders before it made. The queue plays the
// unlocks after the quest box and the plant's key; the footer's comes before the
// rank-up, whose rewards fly to it. The guidance ends on PLAY and the theme tour on
// the collection, so those two come last.
zolt::HomeScreen::WidgetBuilder FeatureUnlockWidgets(zolt::InGameConfig* config) {
  return [config](zolt::HomeScreen& home) {
    engine::GameObject& root = *home.parts().root;
    zolt::UIScreenInterruptController& queue = home.Interrupts();
    // These three mark places in the queue. Each lookup can come back null on a home without that
    // widget, so the code below picks a fallback or skips what depends on it.
    const zolt::ThemeTutorial* themeTour = root.GetComponent<zolt::ThemeTutorial>();
    const zolt::UIScreenInterrupter* plant = root.GetComponent<zolt::DailyPlantUnlocked>();
    const zolt::UIScreenInterrupter* rankUp = root.GetComponentInChildren<zolt::UpdateRank>(true);
    // Both unlocks need the in-game config, so without one only the first-game guidance is queued.
    if (config) {
      engine::GameObject* tileObject = home.Screen().Find(zolt::HomeDailyChallengeButton::kElementId);
      if (auto* tile = tileObject ? tileObject->GetComponent<zolt::HomeDailyChallengeButton>() : nullptr) {
        engine::ComponentRef<zolt::HomeDailyChallengeButton> ref(tile);
        auto& unlocked = root.AddChild("DailyChallengeUnlocked")
                             .AddComponent<zolt::DailyChallengeUnlocked>(*config, [ref] { return PlayTileUnlock(ref); });
        if (auto* button = tileObject->GetComponent<engine::Button>()) unlocked.raycastersToDisable.push_back(button);
        // Goes ahead of the plant's unlock when the home has one, else ahead of the theme tour.
        queue.AddInterrupterBefore(unlocked, plant ? plant : themeTour);
      }
      engine::ComponentRef<UIFrame> frame(&home.Frame());
      auto& footer = root.AddChild("FooterPanelUnlocked")
                         .AddComponent<zolt::FooterPanelUnlocked>(*config, [frame] { return PlayFooterUnlock(frame); });
      queue.AddInterrupterBefore(footer, rankUp ? rankUp : themeTour);
    }
    zolt::FirstPlayDone::Parts first;
    first.startButton = home.parts().playButton;
    // Ensure works on the button's object, so a home without a play button has to skip it.
    if (first.startButton) first.imageTransform = &engine::RectTransform::Ensure(first.startButton->gameObject());
    // The theme tour's hand and dimmer; the dimmer leaves input only to the button.
    if (themeTour) {
      first.fingerPointer = themeTour->parts().fingerPointer;
      first.darkScreen = themeTour->parts().darkScreen;
    }
    queue.AddInterrupterBefore(root.AddChild("FirstPlayDone").AddComponent<zolt::FirstPlayDone>(first), themeTour);
  };
}

}  // namespace

void SetUpHome(engine::Engine& engine, const Options& o) {
  zolt::NormalGameServices& services = zolt::NormalGameApp::Prepare();
  // Both templates are looked up before the HomeRoad object is created, so a missing one throws
  // without leaving a half-filled road in the scene.
  const zolt::GameTemplate* normal = zolt::NormalGameApp::FindTemplate(services, zolt::GameMode::Normal, std::nullopt);
  if (!normal) throw std::runtime_error("no Normal template");
  const zolt::GameTemplate* chosen = nullptr;
  // Either option sets gameChosen. With --template 3 alone the mode keeps its default, so the
  // Normal template with index 3 is looked up; with --mode timer alone the index stays empty.
  if (o.gameChosen) {
    chosen = zolt::NormalGameApp::FindTemplate(services, o.mode, o.templateIndex);
    if (!chosen)
      throw std::runtime_error("no " + zolt::GameModeName(o.mode) + " template" +
                               (o.templateIndex ? " with index " + std::to_string(*o.templateIndex) : std::string()));
  }
  zolt::AdsManager* ads = AppAdsManager(engine);

  engine::GameObject& go = engine.PersistentScene().CreateObject("HomeRoad");
  auto& road = go.AddComponent<HomeRoad>();
  // Has to exist before the next lines: the home's description, the daily challenge and the
  // GameController all receive its raw pointer.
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
  // Searches the home for the tile, the plant's unlock, the rank-up and the theme tour, so it has
  // to stay behind the builders that add them; moved up, its lookups would find nothing and the
  // unlocks would lose their places.
  road.homeConfig->widgets.push_back(FeatureUnlockWidgets(services.config));
  road.homeConfig->widgets.push_back(AppWidgets(engine, services));
  road.homeConfig->widgets.push_back(DebugWidgets(engine, services));
  zolt::HomeScreen::Register(engine, road.homeConfig);

  zolt::LoadingScreen::Create(engine.PersistentScene().CreateObject("LoadingScreen"), services.loading);
  // Appends to the app-wide list of extensions, so SetUpHome is meant to run once per run.
  services.sceneExtensions.push_back(std::make_unique<zolt::PauseMenuSceneExtension>(services.config, ads));

  // The pointers in this config are borrowed from the services, the road and the quit controller's
  // single instance.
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

// Called too early, it reports through failure instead of throwing, and no task is started.
void OpenHome(engine::Engine& engine, StartFailure& failure) {
  HomeRoad* road = engine.PersistentScene().FindComponent<HomeRoad>();
  if (!road || !road->controller) {
    failure.Fail("the home road is not set up");
    return;
  }
  failure.Watch(OpenHomeThenChosen(*road->controller, road->chosen));
}

}  // namespace app
