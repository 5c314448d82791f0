#pragma once
// The app's road on the headless backend: the home scene, the game switch, the
// loading screen and the pause menu, set up as the app does, in a data folder of
// the test's own that survives a restart of the backend.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/driver/AutoPlayer.h"
#include "core/board/BlockCell.h"
#include "core/board/GameBoardObject.h"
#include "core/environment/GamePlacementStack.h"
#include "core/modes/NormalGamePlayPipeline.h"
#include "core/records/DebugModeSettings.h"
#include "core/scene/NormalGameApp.h"
#include "core/scene/NormalGameScene.h"
#include "core/scene/NormalGameServices.h"
#include "core/scoring/ScoreController.h"
#include "core/tray/ShapeObjectPanel.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Button.h"
#include "framework/save/SaveManager.h"
#include "home/screen/GameStartController.h"
#include "home/screen/HomeScreen.h"
#include "shell/boot/GameController.h"
#include "shell/boot/InGamePauseMenu.h"
#include "shell/boot/LoadingScreen.h"
#include "shell/boot/PauseMenuSceneExtension.h"
#include "features/tutorial/TutorialSceneExtension.h"
#include "shell/tutorial/TutorialBoot.h"
#include "core/gameflow/InGameQuitController.h"

namespace roadtest {

using Placement = zolt::GamePlacementStack::Placement;

class RoadFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    zolt::GamePlacementStack::Clear();
    dir_ = std::filesystem::temp_directory_path() /
           ("zolt_road_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    Close();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // A new run of the app up to the open home (or its first game).
  struct BootOptions {
    bool tutorialDone = true;
    bool debug = false;
    const zolt::InGameConfig* pauseConfig = nullptr;
    zolt::AdsManager* pauseAds = nullptr;
    bool withTutorial = false;  // the first-game tutorial's scene extension, as the app adds it
  };
  void Boot(BootOptions o) {
    backend_ = std::make_unique<engine::HeadlessBackend>(engine::EngineConfig{dir_.string(), 11, true});
    zolt::DebugModeSettings::Bind(o.debug);
    zolt::NormalGameApp::Register(engine());
    zolt::NormalGameServices& services = zolt::NormalGameApp::Prepare();
    if (o.tutorialDone) engine::Settings::SetInt(zolt::GameController::kTutorialDoneKey, 1);
    normal = zolt::NormalGameApp::FindTemplate(services, zolt::GameMode::Normal, std::nullopt);
    gameStart = std::make_unique<zolt::GameStartController>(nullptr, nullptr);
    auto config = std::make_shared<zolt::HomeScreen::Config>();
    config->gameStart = gameStart.get();
    config->playTemplate = normal;
    zolt::HomeScreen::Register(engine(), config);
    if (o.withTutorial) services.sceneExtensions.push_back(zolt::TutorialBoot::MakeExtension(engine()));
    services.sceneExtensions.push_back(std::make_unique<zolt::PauseMenuSceneExtension>(o.pauseConfig, o.pauseAds));
    loading = &zolt::LoadingScreen::Create(engine().PersistentScene().CreateObject("Loading"), services.loading);
    zolt::GameController::Config c;
    c.loadingSystem = &services.loading;
    c.gameStartController = gameStart.get();
    c.gameQuitController = &zolt::InGameQuitController::Instance();
    c.normalGameTemplate = normal;
    controller = &engine().PersistentScene().CreateObject("Switch").AddComponent<zolt::GameController>(c);
    zolt::GamePlacementStack::Push(Placement::LOADING);
    engine::Task<bool> open = controller->OpenGame();
    ASSERT_TRUE(backend_->RunUntil([&] { return open.IsDone(); }, 600));
    ASSERT_TRUE(open.Result());
  }
  void Close() {
    if (!backend_) return;
    engine().NotifyQuit();
    Korvi::Save::SaveManager::WaitForPendingWrites();
    backend_.reset();
    zolt::NormalGameServices::Shutdown();
    zolt::DebugModeSettings::Shutdown();
    zolt::GamePlacementStack::Clear();
  }

  // Ends the run and empties the data folder, for a fresh install.
  void Reset() {
    Close();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }

  engine::Engine& engine() { return backend_->engine(); }
  zolt::HomeScreen* Home() { return zolt::HomeScreen::Find(engine()); }
  bool HomeShown() {
    zolt::HomeScreen* h = Home();
    return h && h->parts().root->activeInHierarchy() && h->parts().canvas->enabled();
  }

  // The play button of the home screen, then the game until it waits for the player.
  void Play() {
    ASSERT_TRUE(HomeShown());
    Home()->parts().playButton->onClick.Invoke();
    WaitForGame();
  }
  void WaitForGame() {
    ASSERT_TRUE(backend_->RunUntil(
        [&] {
          // Dealt shapes first: the turn loop's states exist only once the game started.
          auto* s = zolt::NormalGameScene::Find(engine());
          if (!s || !controller->GameOpen()) return false;
          bool dealt = false;
          for (auto* shape : s->parts().tray->ShapeObjectsLoaded()) dealt = dealt || shape;
          return dealt && s->parts().pipeline->CurrentState() == &s->parts().pipeline->WaitPlayerActionState();
        },
        900));
    p = zolt::NormalGameScene::Find(engine())->parts();
  }
  // Plays n placements by the driver's rule.
  void Place(int n) {
    for (int i = 0; i < n; ++i) {
      auto m = driver::ChooseMove(p);
      ASSERT_TRUE(m.has_value());
      driver::DragAndDrop(*backend_, p, *m, [&] { backend_->Step(); });
      ASSERT_TRUE(backend_->RunUntil(
          [&] { return p.pipeline->CurrentState() == &p.pipeline->WaitPlayerActionState(); }, 600));
    }
  }
  zolt::InGamePauseMenu* OpenPause() {
    engine::Scene* scene = engine().GetScene(zolt::NormalGameScene::kSceneName);
    engine::GameObject* button = nullptr;
    for (auto& root : scene->roots())
      for (auto* b : root->GetComponentsInChildren<engine::Button>(true))
        if (b->gameObject().name() == zolt::PauseMenuSceneExtension::kPauseButtonName) button = &b->gameObject();
    EXPECT_NE(button, nullptr);
    if (!button) return nullptr;
    button->GetComponent<engine::Button>()->onClick.Invoke();
    backend_->RunFrames(30);
    return scene->FindComponent<zolt::InGamePauseMenu>();
  }
  // Until the game scene is gone and the switch is back at home.
  void WaitForHome() {
    ASSERT_TRUE(backend_->RunUntil([&] { return !controller->GameOpen(); }, 900));
    backend_->RunFrames(2);
  }
  std::vector<std::string> BoardRows() const {
    std::vector<std::string> rows;
    for (int y = 0; y < p.board->Row(); ++y) {
      std::string r;
      for (int x = 0; x < p.board->Col(); ++x) r += p.board->GetBlockCellObject(x, y)->IsFilled() ? '#' : '.';
      rows.push_back(r);
    }
    return rows;
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::HeadlessBackend> backend_;
  std::unique_ptr<zolt::GameStartController> gameStart;
  const zolt::GameTemplate* normal = nullptr;
  zolt::GameController* controller = nullptr;
  zolt::LoadingScreen* loading = nullptr;
  zolt::NormalGameScene::Parts p;
};

}  // namespace roadtest
