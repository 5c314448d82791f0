#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "core/placing/PlacingPayload.h"
#include "core/placing/ProgressCheck.h"
#include "core/placing/ShapePlaceChecker.h"
#include "core/shapes/ShapeCatalog.h"
#include "tests/core/CoreTestSupport.h"

using coretest::Board;
using coretest::MakeShape;
using engine::Vec2Int;
using zolt::ShapePlaceChecker;

namespace {

const zolt::Shape kSquare2 = MakeShape({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
const zolt::Shape kSingle = MakeShape({{0, 0}});
const zolt::Shape kBar5 = MakeShape({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});

TEST(ShapePlaceCheckerTest, FitNeedsEveryCellOnTheBoardAndEmpty) {
  Board b;
  b.Fill({5, 5});
  ShapePlaceChecker c(*b.board);
  struct Case {
    const zolt::Shape* shape;
    Vec2Int pivot;
    bool fits;
  } cases[] = {
      {&kSquare2, {0, 0}, true},  {&kSquare2, {8, 8}, true},  {&kSquare2, {9, 8}, false},
      {&kSquare2, {4, 4}, false}, {&kSquare2, {5, 3}, true},  {&kSquare2, {-1, 0}, false},
      {&kBar5, {5, 0}, true},     {&kBar5, {6, 0}, false},    {&kBar5, {1, 5}, false},
      {&kSingle, {5, 5}, false},  {&kSingle, {9, 9}, true},   {&kSingle, {10, 9}, false},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(c.CheckShapeOnPivot(*k.shape, k.pivot), k.fits) << k.pivot.x << "," << k.pivot.y;
    EXPECT_EQ(c.CheckShapeOnPivotByCells(*k.shape, k.pivot), k.fits);
  }
}

TEST(ShapePlaceCheckerTest, ScanCoversExactlyTheMarginRange) {
  // Only the far corner is free for a 2 x 2; a shape reaching two cells left starts at x 2.
  Board b;
  b.FillRows({"##########", "##########", "##########", "##########", "##########", "##########",
              "##########", "##########", "########..", "########.."});
  ShapePlaceChecker c(*b.board);
  EXPECT_TRUE(c.CheckCanPlaceAnywhere(kSquare2));
  b.Fill({9, 9});
  EXPECT_FALSE(c.CheckCanPlaceAnywhere(kSquare2));

  Board e;
  e.FillRows({"..########", "..########", "..########", "..########", "..########", "..########",
              "..########", "..########", "..########", "..########"});
  ShapePlaceChecker ce(*e.board);
  const zolt::Shape reachesLeft = MakeShape({{0, 0}, {-1, 0}, {-2, 0}});  // MarginMin (-2, 0)
  EXPECT_FALSE(ce.CheckCanPlaceAnywhere(reachesLeft));
  EXPECT_TRUE(ce.CheckCanPlaceAnywhere(MakeShape({{0, 0}, {1, 0}})));
}

TEST(ShapePlaceCheckerTest, BitboardAgreesWithTheCellsOnRandomBoards) {
  zolt::ShapeCatalog::Clear();
  zolt::ShapeCatalog::LoadFromContent();
  const auto all = zolt::ShapeCatalog::All();
  // Every shape and every turned form of it: the bitboard tests all pivots at once.
  std::vector<std::unique_ptr<zolt::Shape>> turned;
  for (const zolt::Shape* s : all)
    for (auto t = s->GetRotatedShape(); t && t->Id() != s->Id(); t = t->GetRotatedShape())
      turned.push_back(std::make_unique<zolt::Shape>(*t));
  std::vector<const zolt::Shape*> forms = all;
  for (const auto& t : turned) forms.push_back(t.get());

  std::mt19937 rng(7);
  // Non-square boards catch masks that wrap from one row into the next; 16 x 8
  // uses every bit of the board word.
  const struct {
    int rows, cols, rounds;
  } sizes[] = {{10, 10, 60}, {7, 11, 10}, {16, 8, 10}, {3, 4, 5}};
  for (const auto& size : sizes) {
    for (int round = 0; round < size.rounds; ++round) {
      SCOPED_TRACE(::testing::Message() << size.rows << "x" << size.cols << " round " << round);
      Board b(size.rows, size.cols);
      const int density = round % 10;  // 0 .. 90 percent
      for (int y = 0; y < size.rows; ++y)
        for (int x = 0; x < size.cols; ++x)
          if (static_cast<int>(rng() % 10) < density) b.Fill({x, y});
      ShapePlaceChecker c(*b.board);
      ShapePlaceChecker reference(*b.board);
      reference.SetCellByCell(true);
      for (const zolt::Shape* s : forms) {
        ASSERT_EQ(c.CheckCanPlaceAnywhere(*s), c.CheckCanPlaceAnywhereByCells(*s)) << s->Id();
        ASSERT_EQ(c.CheckRotatedShapes(*s), reference.CheckRotatedShapes(*s)) << s->Id();
        ASSERT_EQ(c.CheckTurnedShapes(*s), reference.CheckTurnedShapes(*s)) << s->Id();
        for (int x = -3; x < size.cols + 3; ++x)
          for (int y = -3; y < size.rows + 3; ++y)
            ASSERT_EQ(c.CheckShapeOnPivot(*s, {x, y}), c.CheckShapeOnPivotByCells(*s, {x, y}));
        // One shape alone: the single placement found must be the same pivot.
        c.InitializeMultipleFlag();
        reference.InitializeMultipleFlag();
        ASSERT_EQ(c.CheckCanPlaceAnywhereFindingUniquePlace(*s), reference.CheckCanPlaceAnywhereFindingUniquePlace(*s));
        c.FetchUniquePlaceBuffer();
        reference.FetchUniquePlaceBuffer();
        ASSERT_EQ(c.UniquePlace().Value().has_value(), reference.UniquePlace().Value().has_value()) << s->Id();
        if (c.UniquePlace().Value()) {
          ASSERT_EQ(c.UniquePlace().Value()->pivot, reference.UniquePlace().Value()->pivot);
        }
      }
      // Whole progress checks, both ways, over a random tray.
      std::vector<zolt::TraySlotCheck> fast, slow;
      for (int i = 0; i < 3; ++i) fast.push_back({all[rng() % all.size()], rng() % 2 == 0, false});
      slow = fast;
      ASSERT_EQ(zolt::ProgressCheck::Run(c, fast), zolt::ProgressCheck::Run(reference, slow));
      ASSERT_EQ(c.UniquePlace().Value().has_value(), reference.UniquePlace().Value().has_value());
      if (c.UniquePlace().Value()) {
        ASSERT_EQ(c.UniquePlace().Value()->pivot, reference.UniquePlace().Value()->pivot);
      }
      for (int i = 0; i < 3; ++i) ASSERT_EQ(fast[static_cast<size_t>(i)].placeable, slow[static_cast<size_t>(i)].placeable);
    }
  }
  zolt::ShapeCatalog::Clear();
}

TEST(ShapePlaceCheckerTest, AnswersFollowAChangedShapeObjectAndAReloadedCatalogue) {
  // Free cells (4, 5), (5, 5), (5, 4): of the four turns of an L only the second fits.
  const std::vector<Vec2Int> ell{{0, 0}, {1, 0}, {0, 1}}, turn1{{0, 0}, {0, 1}, {-1, 0}},
      turn2{{0, 0}, {-1, 0}, {0, -1}}, turn3{{0, 0}, {0, -1}, {1, 0}};
  const std::vector<zolt::ScriptableShape> twoForms{{ell, 41, 42}, {turn1, 42, 41}};
  const std::vector<zolt::ScriptableShape> fourForms{{ell, 41, 42}, {turn1, 42, 43}, {turn2, 43, 44}, {turn3, 44, 41}};
  Board b;
  b.FillRows({"##########", "##########", "##########", "##########", "#####.####", "####..####", "##########",
              "##########", "##########", "##########"});
  ShapePlaceChecker c(*b.board);
  ShapePlaceChecker reference(*b.board);
  reference.SetCellByCell(true);
  zolt::Shape shape(41, 42, ell);  // the same object throughout, asked again after each change
  struct Step {
    const char* what;
    const std::vector<zolt::ScriptableShape>* catalogue;  // null: keep the catalogue
    const std::vector<Vec2Int>* coords;                   // null: keep the cells
    bool fits, fitsTurned;
  } steps[] = {
      {"the walk stops after one turn", &twoForms, nullptr, false, false},
      {"the walk reaches the second turn", &fourForms, nullptr, false, true},
      {"the shape now is the second turn", nullptr, &turn2, true, false},
      {"and back to the L", nullptr, &ell, false, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.catalogue) {
      zolt::ShapeCatalog::Clear();
      zolt::ShapeCatalog::LoadShapesTable(*step.catalogue);
    }
    if (step.coords) shape.SetCoords(*step.coords);
    EXPECT_EQ(c.CheckCanPlaceAnywhere(shape), step.fits);
    EXPECT_EQ(c.CheckShapeOnPivot(shape, {5, 5}), step.fits);
    EXPECT_EQ(c.CheckTurnedShapes(shape), step.fitsTurned);
    EXPECT_EQ(reference.CheckCanPlaceAnywhere(shape), step.fits);
    EXPECT_EQ(reference.CheckTurnedShapes(shape), step.fitsTurned);
  }
  zolt::ShapeCatalog::Clear();
}

TEST(ShapePlaceCheckerTest, ShapesWiderThanTheBoardFitNowhere) {
  Board b(3, 4);
  ShapePlaceChecker c(*b.board);
  EXPECT_FALSE(c.CheckCanPlaceAnywhere(kBar5));
  EXPECT_FALSE(c.CheckShapeOnPivot(kBar5, {0, 0}));
  EXPECT_TRUE(c.CheckCanPlaceAnywhere(kSquare2));
}

TEST(ShapePlaceCheckerTest, CheckAndBufferRefillsOnlyWhereTheShapeFits) {
  Board b;
  b.Fill({1, 1});
  ShapePlaceChecker c(*b.board);
  auto blocks = b.NewBlocks(4);
  EXPECT_TRUE(c.CheckAndBufferShape(kSquare2, blocks, {2, 2}));
  EXPECT_EQ(b.board->ShapeBuffer().size(), 4u);
  EXPECT_FALSE(c.CheckAndBufferShape(kSquare2, blocks, {0, 0}));
  EXPECT_TRUE(b.board->ShapeBuffer().empty());
}

// The single-placement hint over a whole tray.
class ProgressCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    zolt::ShapeCatalog::Clear();
    // An L whose turned form is a horizontal bar end.
    zolt::ShapeCatalog::LoadShapesTable({{{{0, 0}, {1, 0}, {2, 0}}, 41, 42}, {{{0, 0}, {0, 1}, {0, 2}}, 42, 41}});
  }
  void TearDown() override { zolt::ShapeCatalog::Clear(); }
};

TEST_F(ProgressCheckTest, UniquePlacementOnlyWhenTheWholeTrayHasOne) {
  // One free cell at (9, 9) plus a free 2 x 2 hole at (0,0)-(1,1) when asked.
  struct Case {
    std::vector<std::string> rows;
    std::vector<const zolt::Shape*> tray;
    bool over;
    std::optional<Vec2Int> hint;
    std::vector<bool> placeable;
  };
  const std::vector<std::string> oneHole{"##########", "##########", "##########", "##########", "##########",
                                         "##########", "##########", "##########", "##########", "#########."};
  const std::vector<std::string> twoHoles{"..########", "..########", "##########", "##########", "##########",
                                          "##########", "##########", "##########", "##########", "#########."};
  const Case cases[] = {
      {oneHole, {&kSquare2, &kSingle, &kBar5}, false, Vec2Int{9, 9}, {false, true, false}},
      {twoHoles, {&kSquare2, &kSingle}, false, std::nullopt, {true, true}},  // 1 + 5 placements
      {twoHoles, {&kSquare2, &kBar5}, false, Vec2Int{0, 0}, {true, false}},
      {oneHole, {&kSquare2, &kBar5}, true, std::nullopt, {false, false}},
      {oneHole, {}, true, std::nullopt, {}},
  };
  for (const Case& k : cases) {
    Board b;
    b.FillRows(k.rows);
    ShapePlaceChecker c(*b.board);
    std::vector<zolt::TraySlotCheck> slots;
    for (auto* s : k.tray) slots.push_back({s, false, false});
    EXPECT_EQ(zolt::ProgressCheck::Run(c, slots), k.over);
    const auto& hint = c.UniquePlace().Value();
    EXPECT_EQ(hint.has_value(), k.hint.has_value());
    if (hint && k.hint) {
      EXPECT_EQ(hint->pivot, *k.hint);
    }
    for (size_t i = 0; i < slots.size(); ++i) EXPECT_EQ(slots[i].placeable, k.placeable[i]) << i;
  }
}

TEST_F(ProgressCheckTest, SameHintTwiceNotifiesOnceAndRotationOnlyFitsKeepTheGame) {
  Board b;
  b.FillRows({"##########", "##########", "##########", "##########", "##########", "##########",
              "##########", "#########.", "#########.", "#########."});
  ShapePlaceChecker c(*b.board);
  const zolt::Shape* bar = zolt::ShapeCatalog::LoadById(41);  // horizontal; fits only turned
  int notes = 0;
  auto sub = c.UniquePlace().Subscribe([&](const std::optional<zolt::UniquePlacement>&) { ++notes; });
  std::vector<zolt::TraySlotCheck> slots{{bar, true, false}};
  EXPECT_FALSE(zolt::ProgressCheck::Run(c, slots));
  EXPECT_FALSE(slots[0].placeable);
  EXPECT_FALSE(c.UniquePlace().Value().has_value());  // turned forms never make a hint

  std::vector<zolt::TraySlotCheck> single{{&kSingle, false, false}};
  b.Fill({9, 7});
  b.Fill({9, 8});
  EXPECT_FALSE(zolt::ProgressCheck::Run(c, single));
  EXPECT_FALSE(zolt::ProgressCheck::Run(c, single));
  EXPECT_EQ(notes, 2);  // the first value at subscription, then the hint once
  EXPECT_EQ(c.UniquePlace().Value()->blockCoords, kSingle.BlockCoords());

  slots[0].inRotationMode = false;
  EXPECT_TRUE(zolt::ProgressCheck::Run(c, slots));
}

TEST(PlacingPayloadTest, CountsCellsAndTheEffectAnchor) {
  Board b;
  b.FillRow(3, {5});
  b.FillColumn(5, {3});
  b.FillRow(8, {0});
  auto blocks = b.NewBlocks(1);
  b.board->BufferShape(kSingle, blocks, {5, 3});
  const zolt::ClusterList two = b.board->ApplyBufferedBlocksAndGetClustersFilled();
  auto p = zolt::PlacingPayload::FromCommit(two, b.board->ResidueBlockCount, {5, 3}, 1, 2);
  EXPECT_EQ(p.numClusterFilled, 2);
  EXPECT_EQ(p.numBlockCleared, 19);
  EXPECT_EQ(p.numResidue, 0);
  EXPECT_EQ(zolt::PlacingPayload::BlockCenterRatio(two, {5, 3}, 10, 10), engine::Vec2(0.5f, 0.5f));

  const zolt::ClusterList one{b.board->GetEveryClusters()[8]};
  EXPECT_EQ(zolt::PlacingPayload::BlockCenterRatio(one, {0, 8}, 10, 10), engine::Vec2(0.5f, 1.0f / 9.0f));
  EXPECT_EQ(zolt::PlacingPayload::BlockCenterRatio({}, {9, 0}, 10, 10), engine::Vec2(1.0f, 1.0f));
  auto none = zolt::PlacingPayload::FromCommit({}, 1, {9, 0}, 1, 0);
  EXPECT_TRUE(none.blockCellsCleared.empty());
  EXPECT_EQ(none.numBlockCleared, 0);
}

}  // namespace
