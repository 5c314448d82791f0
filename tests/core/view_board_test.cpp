/*
 * Exercises the 10 by 10 board and its blocks in the running playground scene: mapping points to
 * cells, hit counters and preview colours, the block pool, and saving and loading. Each test gets
 * a newly loaded scene from the fixture and works on the live board through p, Cell and Slot.
 * Coordinates are column then row, with (0, 0) at the top left, while world y points up. Where a
 * result is animated, frames are run before it is read.
 */
#include <gtest/gtest.h>

#include "core/board/BlockCellCounter.h"
#include "core/board/BlockRenderer.h"
#include "engine/core/Log.h"
#include "tests/core/view_fixture.h"

namespace viewtest {
namespace {

using zolt::BlockObject;
using zolt::GameBoardObject;

TEST_F(Playground, WorldPointsMapToCellsByTruncation) {
  const Vec2 centre = p.board->transform().position().xy();
  struct Case {
    Vec2 offset;
    Vec2Int cell;
  };
  // The board reaches 5 units from its centre each way, so the column is x + 5 and the row 5 - y,
  // both cut towards zero. For the first case -5.4 + 5 = -0.4 becomes column 0 and 5 - 4.2 = 0.8
  // becomes row 0. An offset of 5.0 gives column 10, and -6.1 gives -1; both are off the board and
  // yield (-1, -1).
  const Case cases[] = {
      {{-5.4f, 4.2f}, {0, 0}},   // less than a cell left of the board still counts as column 0
      {{-4.9f, -4.9f}, {0, 9}},  //
      {{4.9f, 4.9f}, {9, 0}},    //
      {{5.0f, 0}, {-1, -1}},     // beyond the right edge
      {{0, -5.0f}, {-1, -1}},    // beyond the bottom edge
      {{-6.1f, 0}, {-1, -1}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(p.board->ConvertWorldPositionToCell(centre + c.offset), c.cell) << c.offset.x << "," << c.offset.y;

  p.board->LockEveryCells();
  p.board->OpenCell({3, 4});
  // -1.5 + 5 = 3.5 and 5 - 0.5 = 4.5, which is the one open cell (3, 4). The next point lies one
  // column further right, in a cell that is still locked.
  EXPECT_EQ(p.board->ConvertWorldPositionToCell(centre + Vec2{-1.5f, 0.5f}), (Vec2Int{3, 4}));
  EXPECT_EQ(p.board->ConvertWorldPositionToCell(centre + Vec2{-0.5f, 0.5f}), (Vec2Int{-1, -1}));  // closed
  p.board->OpenEveryCells();
  EXPECT_FALSE(p.board->CellClosed({4, 4}));
}

TEST_F(Playground, CellLayoutAndRatioPositions) {
  // Cell centres lie at (x - 4.5, 4.5 - y) in the board's own space.
  EXPECT_EQ(GameBoardObject::GetCoordsPosition(0, 0), (Vec2{-4.5f, 4.5f}));
  EXPECT_EQ(GameBoardObject::GetCoordsPosition(9, 9), (Vec2{4.5f, -4.5f}));
  EXPECT_EQ(p.board->GetBlockCellObject(-1, 0), nullptr);
  EXPECT_EQ(p.board->GetBlockCellObject(0, 10), nullptr);
  EXPECT_EQ(Cell({3, 7}).Coords, (Vec2Int{3, 7}));

  const auto every = p.board->GetEveryCells();
  ASSERT_EQ(every.size(), 100u);
  // The index is row * 10 + column, so 12 is row 1, column 2.
  EXPECT_EQ(every[12]->Coords, (Vec2Int{2, 1}));  // row by row from the top

  const Vec3 centre = p.board->transform().position();
  const Vec2 vc = p.camera->WorldToViewportPoint(centre).xy();
  const Vec2 got = p.board->GetRatioViewportPosition({0.5f, 0.5f});
  EXPECT_NEAR(got.x, vc.x, 1e-5);
  EXPECT_NEAR(got.y, vc.y, 1e-5);
  // Ratio (0, 0) is the centre of the bottom left cell, not the outer corner of the board.
  const Vec2 bl = p.camera->WorldToViewportPoint(p.board->GetPosition({0, 9})).xy();
  const Vec2 got0 = p.board->GetRatioViewportPosition({0, 0});
  EXPECT_NEAR(got0.x, bl.x, 1e-5);
  EXPECT_NEAR(got0.y, bl.y, 1e-5);
}

TEST_F(Playground, BlockCountersAndPreviewColours) {
  BlockObject& b = p.blocks->GetBlockObject(p.board->transform());
  b.SetCounter(3);
  // A counter above one loses a hit and the block stays, here 3 to 2. At 1 the last hit lets it
  // go, and 0 marks a plain block that goes at the first try.
  EXPECT_FALSE(b.TryRemove({0, 0}));
  EXPECT_EQ(b.Counter().Value(), 2);
  b.SetCounter(1);
  EXPECT_TRUE(b.TryRemove({0, 0}));
  b.SetCounter(0);
  EXPECT_TRUE(b.TryRemove({0, 0}));

  b.SetBlockColorIndex(2);
  b.SetReadyToClear(true, 4);
  EXPECT_EQ(b.BlockColorIndex().Value(), 4);
  b.SetReadyToClear(true, 5);  // marked again: still remembers its own colour
  // The colour passed when the mark is taken off is not used: the block goes back to 2, the colour
  // it had before the first mark, and not to 4 or 0.
  b.SetReadyToClear(false, 0);
  EXPECT_EQ(b.BlockColorIndex().Value(), 2);
  // A block never marked keeps its colour when the preview is switched off over it.
  b.SetBlockColorIndex(6);
  b.SetReadyToClear(false, 0);
  EXPECT_EQ(b.BlockColorIndex().Value(), 6);
}

TEST_F(Playground, PoolGrowsAndTracksBlocksOnTheBoard) {
  p.board->ForceClearAllCells();
  p.tray->CleanAllContainers();
  Frames(1);
  // Both counts are read after the board and tray are emptied, so that no block comes back to the
  // pool between here and the end.
  const int made = p.blocks->CreatedCount();
  const size_t idle = p.blocks->IdleCount();
  std::vector<BlockObject*> taken;
  // Taking three more than are idle uses up the pool and forces exactly three new blocks.
  for (size_t i = 0; i < idle + 3; ++i) taken.push_back(&p.blocks->GetBlockObject(p.board->transform()));
  EXPECT_EQ(p.blocks->CreatedCount(), made + 3);
  EXPECT_EQ(p.blocks->IdleCount(), 0u);

  // Put twice on one cell, as a snap and its commit do: on the board once.
  Cell({1, 1}).Put(taken[0]);
  Cell({1, 1}).Put(taken[0]);
  EXPECT_EQ(p.blocks->BlockOnBoardCount(), 1);
  EXPECT_EQ(Cell({1, 1}).Block(), taken[0]);
  EXPECT_EQ(taken[0]->CoordsOnBoard, (Vec2Int{1, 1}));

  // Removal frees the cell and the set; only the return gives the block back.
  taken[0]->Remove(BlockObject::RemoveType::PlayerAction);
  EXPECT_FALSE(Cell({1, 1}).IsFilled());
  EXPECT_EQ(p.blocks->BlockOnBoardCount(), 0);
  EXPECT_EQ(p.blocks->IdleCount(), 0u);
  for (BlockObject* b : taken) b->ReturnToManager();
  EXPECT_EQ(p.blocks->IdleCount(), idle + 3);
  // A returned block is switched off, even one like this that was never put on a cell.
  EXPECT_FALSE(taken[1]->gameObject().activeSelf());
}

TEST_F(Playground, BoardSavesRowByRowAndLoadsBack) {
  p.board->ForceClearAllCells();
  SetTray(1, -1, -1);
  zolt::ShapeObject* single = Slot(0);
  // The tray picks the colour, so it is noted here for comparison with the save.
  const int colour = single->BlockColorIndex;
  p.board->SnapShapeToBoard(*single, {4, 2});  // a block from the tray keeps counter 0
  BlockObject& counter = p.blocks->GetBlockObject(p.board->transform());
  counter.SetCounter(3);
  counter.SetBlockColorIndex(5);
  Cell({1, 6}).Put(&counter);

  EXPECT_EQ(p.board->Key(), "game_board_normal0");
  const zolt::GameBoardSaveData saved = p.board->BuildSaveData();
  // Row 2 comes before row 6 although its block is in column 4 and the other in column 1; going
  // column by column would swap the two.
  ASSERT_EQ(saved.cellData->size(), 2u);
  const zolt::CellSaveData& a = (*saved.cellData)[0];
  const zolt::CellSaveData& b = (*saved.cellData)[1];
  EXPECT_EQ(a.coords, (Vec2Int{4, 2}));
  EXPECT_EQ(a.count, 0);
  EXPECT_EQ(a.themeIndex, colour);
  EXPECT_FALSE(a.isCounterBlock);
  EXPECT_FALSE(a.isStar);
  EXPECT_EQ(b.coords, (Vec2Int{1, 6}));
  EXPECT_EQ(b.count, 3);
  EXPECT_EQ(b.themeIndex, 5);
  EXPECT_TRUE(b.isCounterBlock);

  // Through the game's save record and back into a cleared board.
  p.environment->Save();
  Korvi::Save::SaveManager::WaitForPendingWrites();
  // The board is emptied after the save, so the blocks found below can come from the stored record
  // alone.
  p.board->ForceClearAllCells();
  EXPECT_EQ(p.blocks->BlockOnBoardCount(), 0);
  p.environment->Load();
  ASSERT_TRUE(Cell({4, 2}).IsFilled());
  ASSERT_TRUE(Cell({1, 6}).IsFilled());
  auto* la = dynamic_cast<BlockObject*>(Cell({4, 2}).Block());
  auto* lb = dynamic_cast<BlockObject*>(Cell({1, 6}).Block());
  EXPECT_EQ(la->BlockColorIndex().Value(), colour);
  EXPECT_EQ(lb->Counter().Value(), 3);
  EXPECT_EQ(lb->BlockColorIndex().Value(), 5);
  EXPECT_EQ(p.blocks->BlockOnBoardCount(), 2);
}

TEST_F(Playground, BoardLoadSkipsOffGridRecordsAndRefusesOtherData) {
  zolt::GameBoardSaveData data;
  data.cellData->push_back({{2, 3}, 0, 1, false, false});
  // Columns end at 9, so this record is dropped without an error and the one before it still
  // loads.
  data.cellData->push_back({{10, 3}, 0, 1, false, false});
  p.board->LoadSaveData(data);
  EXPECT_EQ(p.blocks->BlockOnBoardCount(), 1);

  engine::LogCapture log;
  Korvi::Save::SaveDict wrong;
  wrong.Set("board", Korvi::Save::SaveValue(int32_t{4}));
  // Data of the wrong type is logged as a warning and does not throw. The capture has to exist
  // before this call to see the message.
  p.board->Load(&wrong);
  EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Warning, GameBoardObject::kLoadFailedLog));
  EXPECT_TRUE(Cell({2, 3}).IsFilled());  // untouched
}

TEST_F(Playground, CounterLabelShowsHitsAboveOne) {
  zolt::GameBoardSaveData data;
  data.cellData->push_back({{2, 3}, 3, 1, false, true});
  p.board->LoadSaveData(data);
  auto* block = dynamic_cast<BlockObject*>(Cell({2, 3}).Block());
  auto* label = block->gameObject().GetComponentInChildren<zolt::BlockCellCounter>();
  ASSERT_NE(label, nullptr);
  // The label is animated, so its scale is compared after the movement has ended.
  Frames(60);
  EXPECT_EQ(label->text(), "3");
  EXPECT_NEAR(label->transform().localScale().x, 1.0f, 1e-4);
  EXPECT_FALSE(block->TryRemove({2, 3}));
  Frames(60);
  EXPECT_EQ(label->text(), "2");
  // This hit takes the counter from 2 to 1. The block stays, and the label shrinks to nothing
  // instead of showing a 1.
  EXPECT_FALSE(block->TryRemove({2, 3}));
  Frames(60);
  EXPECT_NEAR(label->transform().localScale().x, 0.0f, 1e-4);  // one hit left: hidden
}

TEST_F(Playground, BufferedCellsShowTheShadedSprite) {
  zolt::BlockCell& c = Cell({5, 5});
  auto* look = c.gameObject().GetComponentInChildren<zolt::BlockCellRenderer>();
  ASSERT_NE(look, nullptr);
  EXPECT_FALSE(look->ShowsShaded());
  c.SetBuffered(true);
  // The look follows the flag at once; no frame is run in between.
  EXPECT_TRUE(look->ShowsShaded());
  c.SetBuffered(false);
  EXPECT_FALSE(look->ShowsShaded());
}

}  // namespace
}  // namespace viewtest
