/*
 * Boots the playground scene on the headless backend for each test and takes it down again, with a
 * save folder of its own. SetUp fills p with the scene's parts, and the helpers work through it to
 * lay out the board, fill the tray and play a drag frame by frame. Nothing moves unless a test
 * runs frames, so the helpers that start animations also run enough of them to settle.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/board/BlockCell.h"
#include "core/board/BlockCellRenderer.h"
#include "core/board/BlockManager.h"
#include "core/board/BlockObject.h"
#include "core/board/CellSaveData.h"
#include "core/board/GameBoard.h"
#include "core/board/GameBoardObject.h"
#include "core/environment/GameEnvironment.h"
#include "core/environment/GamePlacementStack.h"
#include "core/placing/GameBoardBufferVisualizer.h"
#include "core/placing/ProgressMonitor.h"
#include "core/placing/ShapePlaceIndicator.h"
#include "core/placing/ShapePlacerInput.h"
#include "core/placing/ShapePlacingHandler.h"
#include "core/scene/BoardPlayground.h"
#include "core/shapes/Shape.h"
#include "core/shapes/ShapeCatalog.h"
#include "core/tray/ShapeManager.h"
#include "core/tray/ShapeObject.h"
#include "core/tray/ShapeObjectPanel.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/save/SaveManager.h"

namespace viewtest {

using engine::Vec2;
using engine::Vec2Int;
using engine::Vec3;

// The playground scene on the headless backend, with helpers to set the board and
// the tray and to drag with the scripted pointer.
class Playground : public ::testing::Test {
 protected:
  // The placement stack is static and would carry over from an earlier test in the same process,
  // so it is cleared both here and in TearDown.
  void SetUp() override {
    zolt::GamePlacementStack::Clear();
    // Process id and test name keep the save folders of test processes running side by side apart.
    dir_ = std::filesystem::temp_directory_path() /
           ("zolt_view_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    backend_ = std::make_unique<engine::HeadlessBackend>(engine::EngineConfig{dir_.string(), 7, false});
    Korvi::Save::SaveManager::Initialize();
    zolt::BoardPlayground::Register(engine());
    engine().LoadScene(zolt::BoardPlayground::kSceneName);
    backend_->Step();
    p = zolt::BoardPlayground::Find(engine())->parts();
  }
  // Pending writes are finished before the folder is deleted. The error_code form of remove_all
  // keeps a failed deletion from throwing out of TearDown. After the reset the scene is gone, so p
  // must not be used.
  void TearDown() override {
    Korvi::Save::SaveManager::WaitForPendingWrites();
    backend_.reset();
    zolt::GamePlacementStack::Clear();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  engine::Engine& engine() { return backend_->engine(); }
  void Frames(int n) { backend_->RunFrames(n); }

  // '#' a block of colour 0, a digit d a block of colour d, '.' empty.
  void SetBoard(const std::vector<std::string>& rows) {
    zolt::GameBoardSaveData data;
    for (int y = 0; y < static_cast<int>(rows.size()); ++y)
      for (int x = 0; x < static_cast<int>(rows[static_cast<size_t>(y)].size()); ++x) {
        // The row index is y and the character index is x: "..3" as the first row puts a block of
        // colour 3 at (2, 0).
        const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
        if (c == '.') continue;
        zolt::CellSaveData cell;
        cell.coords = {x, y};
        cell.themeIndex = c == '#' ? 0 : c - '0';
        data.cellData->push_back(cell);
      }
    p.board->LoadSaveData(data);
  }
  static std::vector<std::string> Empty() { return std::vector<std::string>(10, std::string(10, '.')); }

  void SetTray(int a, int b, int c) {
    p.tray->CleanAllContainers();
    p.tray->LoadShapes(a, b, c);
    Frames(30);  // appearing and layout tweens settle
  }
  zolt::ShapeObject* Slot(int i) const { return p.tray->ShapeObjectsLoaded()[static_cast<size_t>(i)]; }
  // The coordinates must be on the board, because the lookup gives null outside it and the result
  // is dereferenced.
  zolt::BlockCell& Cell(Vec2Int c) const { return *p.board->GetBlockCellObject(c); }

  Vec2 Screen(Vec3 world) const { return p.camera->WorldToScreenPoint(world).xy(); }

  // Picks the shape up with a move and brings its pivot block over the cell.
  void DragOver(zolt::ShapeObject& shape, Vec2Int cell) {
    const Vec2 start = Screen(shape.transform().position());
    backend_->PointerDown(start);
    // Press and move are stepped apart, so the input sees them in two different frames. The 40
    // pixels of movement start the pick-up.
    backend_->Step();
    backend_->PointerMove(start + Vec2{0, 40});
    backend_->Step();
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_EQ(p.input->CurrentShapeObject(), &shape);
    const auto& coords = shape.GetShape().BlockCoords();
    int minX = coords[0].x, maxX = minX, minY = coords[0].y, maxY = minY;
    for (auto q : coords) {
      minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
      minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    }
    // The tray centres a shape on the middle of its bounding box. A 4-bar covers x 0 to 3, so the
    // pivot sits at -1.5. The y part has the opposite sign because shape rows count downwards.
    const Vec3 holder{-(minX + maxX) / 2.0f, (minY + maxY) / 2.0f, 0};
    // The pivot ends up at finger + float height + holder, so the finger position is the cell
    // centre minus both.
    const Vec3 finger = p.board->GetPosition(cell) - holder - Vec3{0, zolt::ShapePlacerInput::kFloatAboveFinger, 0};
    backend_->PointerMove(Screen(finger));
    Frames(40);
  }
  void Release() {
    backend_->PointerUp();
    backend_->Step();
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::HeadlessBackend> backend_;
  zolt::BoardPlayground::Parts p;
};

}  // namespace viewtest
