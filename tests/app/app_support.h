#pragma once
// The app started in-process as `zolt --headless` starts it, over a data folder of
// the test's own that survives a restart, with a way to play its Normal game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "app/AppStart.h"
#include "app/HomeSetup.h"
#include "app/Options.h"
#include "app/StartGuard.h"
#include "bench/driver/AutoPlayer.h"
#include "core/board/BlockCell.h"
#include "core/board/GameBoardObject.h"
#include "core/environment/GamePlacementStack.h"
#include "core/modes/NormalGamePlayPipeline.h"
#include "core/records/DebugModeSettings.h"
#include "core/records/PlayerInfo.h"
#include "core/result/NormalGameOverUI.h"
#include "core/scene/NormalGameScene.h"
#include "core/scene/NormalGameServices.h"
#include "core/tray/ShapeObjectPanel.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/settings/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/save/SaveManager.h"
#include "home/screen/HomeScreen.h"
#include "platform/device/Reachability.h"
#include "shell/boot/GameController.h"
#include "skin_model/model/SkinManager.h"

namespace apptest {

using Placement = zolt::GamePlacementStack::Placement;

class AppFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zolt_appboot_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    Close();
    platform::Reachability::Reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // A new run of the app on the data folder; prepare writes settings first, as an
  // earlier run (or an older version) left them.
  void Start(const std::function<void()>& prepare) {
    ResetProcess();
    {
      engine::HeadlessBackend before(engine::EngineConfig{dir_.string(), 3, true});
      if (prepare) prepare();
    }
    failure_ = std::make_unique<app::StartFailure>();
    backend_ = std::make_unique<engine::HeadlessBackend>(engine::EngineConfig{dir_.string(), 3, true});
    app::Options o;
    o.headless = true;
    app::StartApp(backend_->engine(), o, *failure_);
  }
  void Start(bool tutorialDone, bool muted) {
    Start([&] {
      if (tutorialDone) engine::Settings::SetInt("tutorial_done", 1);
      engine::Settings::SetInt("muted", muted ? 1 : 0);
    });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) backend_->Step();
  }
  // The cloud reads finish on a worker thread, a frame or more later on a busy
  // machine: step until the condition holds, within a bound that also covers the
  // update check's time-out (frames of ms each).
  bool FramesUntil(const std::function<bool()>& done, int most = 900,
                   double ms = engine::HeadlessBackend::kFrameMs) {
    for (int i = 0; i < most; ++i) {
      backend_->Step(ms);
      std::this_thread::yield();  // lets the worker run on a loaded machine
      if (done()) return true;
    }
    return false;
  }
  bool FramesUntil(Placement placement, int most = 900) {
    return FramesUntil(
        [placement] {
          return zolt::GamePlacementStack::Depth() > 0 && zolt::GamePlacementStack::Current() == placement &&
                 zolt::NormalGameServices::Current()->loading.LoadingCount().Value() == 0;
        },
        most);
  }
  // Quits as the app does (main.cpp): the engine's quit (an open game saves itself),
  // its teardown, then every pending write landed before the next run reads the folder.
  void Close() {
    if (!backend_) return;
    backend_->engine().NotifyQuit();
    backend_.reset();
    Korvi::Save::SaveManager::WaitForPendingWrites();
    failure_.reset();
    ResetProcess();
  }
  static void ResetProcess() { app::ResetProcessForRestart(); }

  engine::Engine& engine() { return backend_->engine(); }
  static zolt::NormalGameServices& Services() { return *zolt::NormalGameServices::Current(); }

  // The home's play button (it continues a saved game), then the game until it
  // waits for the player.
  void Play() {
    zolt::HomeScreen* home = zolt::HomeScreen::Find(engine());
    ASSERT_NE(home, nullptr);
    home->parts().playButton->onClick.Invoke();
    zolt::GameController* controller = app::AppGameController(engine());
    ASSERT_TRUE(FramesUntil([&] {
      auto* s = zolt::NormalGameScene::Find(engine());
      if (!s || !controller->GameOpen()) return false;
      bool dealt = false;
      for (auto* shape : s->parts().tray->ShapeObjectsLoaded()) dealt = dealt || shape;
      return dealt && s->parts().pipeline->CurrentState() == &s->parts().pipeline->WaitPlayerActionState();
    }));
    game_ = zolt::NormalGameScene::Find(engine())->parts();
  }
  // n placements by the driver's rule.
  void Place(int n) {
    for (int i = 0; i < n; ++i) {
      auto m = driver::ChooseMove(game_);
      ASSERT_TRUE(m.has_value());
      driver::DragAndDrop(*backend_, game_, *m, [&] { backend_->Step(); });
      ASSERT_TRUE(backend_->RunUntil(
          [&] { return game_.pipeline->CurrentState() == &game_.pipeline->WaitPlayerActionState(); }, 600));
    }
  }
  engine::Scene& GameScene() { return *zolt::NormalGameScene::Find(engine())->gameObject().scene(); }
  // A press and release at the centre of an object on the screen, as a finger gives it.
  void Press(engine::GameObject& go) {
    const engine::RectF r = engine::RectTransform::Ensure(go).WorldRect();
    backend_->PointerDown({r.x + r.w / 2, r.y + r.h / 2});
    backend_->Step();
    backend_->PointerUp();
    backend_->Step();
  }
  engine::GameObject& ResultButton(const char* name) {
    for (auto& root : GameScene().roots())
      if (auto* ui = root->GetComponentInChildren<zolt::NormalGameOverUI>(true))
        if (engine::GameObject* b = ui->gameObject().FindChild("Footer")->FindChild(name)) return *b;
    throw std::runtime_error(std::string("no result button ") + name);
  }
  // The game ends at once; the result screen then shows its buttons.
  void EndGame() {
    bool shown = false;
    auto sub = zolt::NormalGameOverUI::FooterShown().Subscribe([&] { shown = true; });
    game_.pipeline->ForceGameOver();
    ASSERT_TRUE(FramesUntil([&] { return shown; }, 3000));
    Frames(60);  // the footer's fade
  }
  std::vector<std::string> BoardRows() const {
    std::vector<std::string> rows;
    for (int y = 0; y < game_.board->Row(); ++y) {
      std::string r;
      for (int x = 0; x < game_.board->Col(); ++x) r += game_.board->GetBlockCellObject(x, y)->IsFilled() ? '#' : '.';
      rows.push_back(r);
    }
    return rows;
  }

  std::filesystem::path dir_;
  std::unique_ptr<app::StartFailure> failure_;
  std::unique_ptr<engine::HeadlessBackend> backend_;
  zolt::NormalGameScene::Parts game_;
  engine::LogCapture log_;
};

}  // namespace apptest
