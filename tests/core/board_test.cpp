/*
 * Checks how a board finds full rows and columns, first for a shape that is only buffered and then
 * once its blocks are committed, and how cells are saved. The board tests fill a 10 x 10 grid up
 * to a chosen gap, buffer a shape into it and compare the reported clusters by identity. The save
 * tests turn cells into records and back, and look at the text form of coordinates and at shared
 * or copied cell lists.
 */
#include <gtest/gtest.h>

#include "core/board/BlockCell.h"
#include "core/board/CellSaveData.h"
#include "core/board/GameBoard.h"
#include "tests/core/CoreTestSupport.h"
#include "framework/time/DateTime.h"

using coretest::Board;
using coretest::MakeShape;
using engine::Vec2Int;

namespace {

// Covers (x, y) and (x + 1, y) when placed at (x, y); kBarV covers (x, y) and (x, y + 1).
const zolt::Shape kBarH = MakeShape({{0, 0}, {1, 0}});
const zolt::Shape kBarV = MakeShape({{0, 0}, {0, 1}});

// Row 4 full except (2,4) and (3,4); columns 2 and 3 otherwise empty.
struct RowFourGap : Board {
  RowFourGap() { FillRow(4, {2, 3}); }
};

// At (2,4) the flat bar closes both gaps of row 4, so one line fills and no cell is left over. The
// upright bar covers (2,4) and (2,5); row 4 still lacks (3,4) and column 2 is nearly empty, so no
// line fills and both cells count as residue.
TEST(GameBoardTest, BufferFindsTheLinesAShapeWouldFillAndItsResidue) {
  struct Case {
    const zolt::Shape* shape;
    size_t filled;
    int residue;
  } cases[] = {{&kBarH, 1, 0}, {&kBarV, 0, 2}};
  for (const Case& c : cases) {
    RowFourGap b;
    auto blocks = b.NewBlocks(2);
    b.board->BufferShape(*c.shape, blocks, {2, 4});
    EXPECT_EQ(b.board->ClusterFillingBuffer().size(), c.filled);
    EXPECT_EQ(b.board->ResidueBlockCount, c.residue);
    if (c.filled) {
      // The cluster list holds the ten rows first and then the ten columns, so row y is at y and
      // column x at 10 + x.
      EXPECT_EQ(b.board->ClusterFillingBuffer()[0], b.board->GetEveryClusters()[4]);  // row 4
    }
  }
}

TEST(GameBoardTest, CommitPutsTheBlocksAndKeepsTheResidue) {
  RowFourGap b;
  // Leaves exactly the two cells that the upright bar will cover. Row 4 stays open at (3,4), so
  // column 2 is the one line that can fill.
  b.FillColumn(2, {4, 5});
  auto blocks = b.NewBlocks(2);
  int bufferNotes = 0;
  auto sub = b.board->ShapeBufferUpdated().Subscribe([&](const engine::Unit&) { ++bufferNotes; });
  b.board->BufferShape(kBarV, blocks, {2, 4});  // fills column 2 only; (2,5) is off row 4
  EXPECT_EQ(b.board->ResidueBlockCount, 0);
  const zolt::ClusterList filled = b.board->ApplyBufferedBlocksAndGetClustersFilled();
  ASSERT_EQ(filled.size(), 1u);
  EXPECT_EQ(filled[0], b.board->GetEveryClusters()[10 + 2]);  // column 2
  EXPECT_TRUE(b.board->ShapeBuffer().empty());
  EXPECT_EQ(b.board->ResidueBlockCount, 0);
  EXPECT_EQ(bufferNotes, 2);
  // Blocks go to cells in the order of the shape's coordinates: the second block belongs to the
  // second offset (0, 1), hence (2, 5).
  EXPECT_EQ(b.board->GetBlockCell({2, 5})->Block(), blocks[1]);
  EXPECT_EQ(static_cast<coretest::FakeBlock*>(blocks[1])->placedAt, Vec2Int(2, 5));
  EXPECT_EQ(b.board->ClusterFilled, filled);
}

TEST(GameBoardTest, RowAndColumnCrossingAtABufferedBlock) {
  Board b;
  b.FillRow(3, {5});
  b.FillColumn(5, {3});
  auto blocks = b.NewBlocks(1);
  b.board->BufferShape(MakeShape({{0, 0}}), blocks, {5, 3});
  const zolt::ClusterList filled = b.board->ApplyBufferedBlocksAndGetClustersFilled();
  ASSERT_EQ(filled.size(), 2u);
  EXPECT_EQ(filled[0], b.board->GetEveryClusters()[3]);       // its row first
  EXPECT_EQ(filled[1], b.board->GetEveryClusters()[10 + 5]);  // then its column
  // Ten cells of the row plus ten of the column, with the crossing (5, 3) counted once. The row's
  // centre is the mean of x = 0 to 9, which is 4.5, at y = 3.
  EXPECT_EQ(zolt::BlockCellCluster::GetEveryCells(filled).size(), 19u);
  EXPECT_EQ(filled[0]->Center(), engine::Vec2(4.5f, 3.0f));
}

TEST(GameBoardTest, ForcedCheckSeesOnlyBlocksOnTheBoard) {
  Board b;
  b.FillRow(0);
  // Skips (9, 0) because row 0 has already filled it, so column 9 is complete as well. Row 7 lacks
  // (1, 7) and must not be reported.
  b.FillColumn(9, {0});
  b.FillRow(7, {1});
  const zolt::ClusterList filled = b.board->ForceCheckClustersFilled();
  ASSERT_EQ(filled.size(), 2u);
  EXPECT_EQ(filled[0], b.board->GetEveryClusters()[0]);
  EXPECT_EQ(filled[1], b.board->GetEveryClusters()[10 + 9]);
}

TEST(GameBoardTest, CellsOutsideTheGridAndBlockRemoval) {
  Board b;
  for (Vec2Int c : {Vec2Int{-1, 0}, Vec2Int{10, 0}, Vec2Int{0, 10}, Vec2Int{0, -1}})
    EXPECT_EQ(b.board->GetBlockCell(c), nullptr);
  EXPECT_EQ(b.board->GetBlockCell({3, 7})->Coords, Vec2Int(3, 7));
  b.Fill({3, 7});
  EXPECT_TRUE(b.board->GetBlockCell({3, 7})->IsFilled());
  EXPECT_NE(b.board->OccupiedBits(), zolt::BoardBits{0});
  // The cell gives up its block on the block's own removal signal, and the occupancy bits have to
  // be cleared along with it.
  b.BlockAt({3, 7})->Remove();
  EXPECT_FALSE(b.board->GetBlockCell({3, 7})->IsFilled());
  EXPECT_EQ(b.board->OccupiedBits(), zolt::BoardBits{0});
}

TEST(GameBoardTest, BufferingACellTwiceIsRefused) {
  Board b;
  b.board->BufferShape(kBarH, {}, {0, 0});
  // The first bar holds (0,0) and (1,0), and this one starts on (1,0). The refused call must leave
  // the buffer at its two cells. The next call overlaps within a single shape.
  EXPECT_THROW(b.board->BufferShape(kBarV, {}, {1, 0}), std::logic_error);
  EXPECT_EQ(b.board->ShapeBuffer().size(), 2u);
  EXPECT_THROW(b.board->BufferShape(MakeShape({{0, 0}, {0, 0}}), {}, {5, 5}), std::logic_error);
}

TEST(CellSaveDataTest, RecordMembersAndCoordsText) {
  zolt::CellSaveData c{{3, 7}, 2, 4, false, true};
  const Korvi::Save::SaveRecord r = c.ToRecord();
  std::vector<std::string> names;
  for (const auto& m : r.members()) names.push_back(m.name);
  // Compares the names in order, so reordering the members fails here even if each value survives.
  EXPECT_EQ(names, (std::vector<std::string>{"count", "themeIndex", "isStar", "isCounterBlock", "coords"}));
  EXPECT_EQ(*r.Get<std::string>("coords"), "3,7");
  EXPECT_EQ(zolt::CellSaveData::FromRecord(r), c);

  zolt::GameBoardSaveData board;
  board.cellData->push_back(c);
  // A negative and a two-digit coordinate must both come back unchanged through the text form.
  board.cellData->push_back({{-1, 12}, 0, 0, false, false});
  EXPECT_EQ(*zolt::GameBoardSaveData::FromRecord(board.ToRecord()).cellData, *board.cellData);
}

TEST(CellSaveDataTest, BadCoordsTextIsAFormatError) {
  // Covers a lone number, a wrong separator, letters, a missing or third part, and a number too
  // large for a 32-bit int.
  for (const char* text : {"3", "3;7", "a,7", "3,", "3,7,1", "99999999999,1", ""}) {
    zolt::CellSaveData c;
    Korvi::Save::SaveRecord r = c.ToRecord();
    *r.Find("coords") = Korvi::Save::SaveValue(text);
    EXPECT_THROW(zolt::CellSaveData::FromRecord(r), Korvi::FormatException) << text;
  }
}

TEST(CellSaveDataTest, CustomMapSharesOrCopiesAsCounterBlocks) {
  zolt::CustomMap map;
  map.cellData->push_back({{1, 2}, 3, 1, true, false});
  // Without conversion both objects hold the same list, so an edit through one shows in the other.
  // With it the list is a new one, whose cells differ only in the last flag.
  EXPECT_EQ(map.Convert(false).cellData, map.cellData);
  zolt::GameBoardSaveData copy = map.Convert(true);
  ASSERT_NE(copy.cellData, map.cellData);
  EXPECT_EQ((*copy.cellData)[0], (zolt::CellSaveData{{1, 2}, 3, 1, true, true}));
}

}  // namespace
