/*
 * Gives the game tests a whole app run without a window: Boot makes the engine, Open or OpenMode
 * starts a game and fills p, the play helpers drive it frame by frame, and Close quits and waits
 * for the save. Running Boot again after Close acts as a restart of the app, because the data
 * folder stays until TearDown. The placement stack, the services and the event broadcaster are
 * shared by the whole process, so set-up and Close put them back for the next test.
 */
#pragma once
// A Normal game opened through the app's road on the headless backend, in a data
// folder of its own that survives a restart of the backend.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/driver/AutoPlayer.h"
#include "core/board/BlockCell.h"
#include "core/board/CellSaveData.h"
#include "core/board/GameBoardObject.h"
#include "core/environment/GamePlacementStack.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/modes/NormalGamePlayPipeline.h"
#include "core/scene/ModeGameScenes.h"
#include "core/scene/NormalGameApp.h"
#include "core/scene/NormalGameScene.h"
#include "core/scene/NormalGameServices.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/save/SaveManager.h"

namespace gameflowtest {

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    zolt::GamePlacementStack::Clear();
    // The process id and the test name keep tests that run in parallel out of each other's
    // folders. What an earlier process with the same id left there is removed first.
    dir_ = std::filesystem::temp_directory_path() /
           ("zolt_gameflow_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    zolt::EventBroadcaster::Subscribe<zolt::GameStartEvent>(this, &GameFixture::OnStart);
  }
  void TearDown() override {
    Close();
    zolt::EventBroadcaster::Unsubscribe<zolt::GameStartEvent>(this, &GameFixture::OnStart);
    // The overload with an error code does not throw, so a folder that cannot be removed does not
    // fail the test.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // A new run of the app: the engine, the records and the game opened.
  void Boot(uint32_t seed = 11) {
    // Call Close before a second Boot: the assignment builds the new backend before it destroys
    // the old one.
    backend_ = std::make_unique<engine::HeadlessBackend>(engine::EngineConfig{dir_.string(), seed, true});
    zolt::NormalGameApp::Register(engine());
  }
  void Open(bool isNew = false) {
    starts.clear();
    opened_ = zolt::NormalGameApp::Start(isNew);
    // A failed ASSERT leaves only this helper, not the test that called it, and p then still holds
    // its former pointers.
    ASSERT_TRUE(backend_->RunUntil([&] { return opened_.IsDone(); }, 600));
    ASSERT_TRUE(opened_.Result());
    p = zolt::NormalGameScene::Find(engine())->parts();
  }
  // A game of another template (the mode's first without an index).
  void OpenMode(zolt::GameMode mode, std::optional<int> index = std::nullopt, bool isNew = true) {
    starts.clear();
    opened_ = zolt::NormalGameApp::Start(mode, index, isNew);
    ASSERT_TRUE(backend_->RunUntil([&] { return opened_.IsDone(); }, 600));
    ASSERT_TRUE(opened_.Result());
    p = *zolt::PlayScenes::Find(engine());
  }
  void BootAndOpen(bool isNew = false, uint32_t seed = 11) {
    Boot(seed);
    Open(isNew);
  }
  // Quits as closing the window does and ends the run.
  void Close() {
    // TearDown calls Close again after tests that closed the game themselves, so a second call
    // must do nothing.
    if (!backend_) return;
    // The order matters: the quit notice needs a living engine to save from, the writes must end
    // before the run does, and the scene's objects are destroyed while the services still exist.
    engine().NotifyQuit();
    Korvi::Save::SaveManager::WaitForPendingWrites();
    backend_.reset();
    zolt::NormalGameServices::Shutdown();
    zolt::GamePlacementStack::Clear();
  }

  engine::Engine& engine() { return backend_->engine(); }
  void Frames(int n) { backend_->RunFrames(n); }
  const Korvi::State* State() const { return p.pipeline->CurrentState(); }
  // The state is recognized by its address, so the comparison holds only for the pipeline of the
  // game now in p.
  bool Waiting() const { return State() == &p.pipeline->WaitPlayerActionState(); }
  bool RunUntilWaiting(int frames = 600) { return backend_->RunUntil([&] { return Waiting(); }, frames); }
  void Step() { backend_->Step(); }

  // Plays n placements by the driver's rule.
  void Play(int n) {
    for (int i = 0; i < n; ++i) {
      ASSERT_TRUE(RunUntilWaiting());
      auto m = driver::ChooseMove(p);
      ASSERT_TRUE(m.has_value());
      driver::DragAndDrop(*backend_, p, *m, [&] { Step(); });
    }
    // Lets the last placement's turn finish, so callers read a settled board, tray and score.
    ASSERT_TRUE(RunUntilWaiting());
  }

  // '#' a block, '.' empty; top row first.
  void SetBoard(const std::vector<std::string>& rows) {
    zolt::GameBoardSaveData data;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
      for (int x = 0; x < static_cast<int>(rows[static_cast<size_t>(y)].size()); ++x)
        if (rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#') {
          zolt::CellSaveData c;
          c.coords = {x, y};
          data.cellData->push_back(c);
        }
    p.board->LoadSaveData(data);
  }
  std::vector<std::string> BoardRows() const {
    std::vector<std::string> rows;
    for (int y = 0; y < p.board->Row(); ++y) {
      std::string r;
      // Writes the same format that SetBoard reads, so boards can be compared as rows of text.
      for (int x = 0; x < p.board->Col(); ++x) r += p.board->GetBlockCellObject(x, y)->IsFilled() ? '#' : '.';
      rows.push_back(r);
    }
    return rows;
  }

  void OnStart(const zolt::GameStartEvent& e) { starts.push_back(e.Type); }

  std::filesystem::path dir_;
  std::unique_ptr<engine::HeadlessBackend> backend_;
  engine::Task<bool> opened_;
  // Pointers into the open scene. They are valid from Open or OpenMode until Close.
  zolt::NormalGameScene::Parts p;
  std::vector<zolt::GameStartEvent::StartType> starts;
};

}  // namespace gameflowtest
