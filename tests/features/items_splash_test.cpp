/*
 * Runs two board items, the splash and the push, inside a real game scene that has been brought to
 * the point where it waits for the player. The splash tests deal a tray, use the item, tap a shape
 * and then check where its blocks landed, what went back to the pool and what the placing event
 * reported. The push tests mainly compare the planned list of moves with boards drawn as rows of
 * text, where row 0 is the top and '#' is a filled cell. Coordinates are (column, row), so (4,1)
 * is the fifth character of rows[1].
 */
#include <string>
#include <vector>

#include "core/board/BlockManager.h"
#include "core/board/BlockObject.h"
#include "core/board/GameBoard.h"
#include "core/environment/GameEnvironment.h"
#include "core/placing/PlacingPayload.h"
#include "core/placing/ShapePlacingHandler.h"
#include "core/shapes/ShapeCatalog.h"
#include "core/tray/ShapeObject.h"
#include "core/tray/ShapeObjectPanel.h"
#include "features/items/PushItem.h"
#include "features/items/SplashItemController.h"
#include "items_game_support.h"

namespace itemstest {
namespace {

using engine::Vec2Int;
using zolt::PushItem;

// Gives the first catalogue shape with exactly n blocks, or nullptr if there is none.
const zolt::Shape* WithBlocks(size_t n) {
  for (const zolt::Shape* s : zolt::ShapeCatalog::All())
    if (s->BlockCoords().size() == n) return s;
  return nullptr;
}

// A new game waiting for the player, with a splash item beside the scene's own.
class Splash : public ItemGame {
 protected:
  void SetUp() override {
    ItemGame::SetUp();
    OpenWithItems(true);
    // A fatal failure in SetUp keeps the test body from running, so no test meets a null splash.
    ASSERT_TRUE(RunUntilWaiting());
    auto& go = p.environment->gameObject().AddChild("Splash");
    splash = &go.AddComponent<zolt::SplashItemController>(
        zolt::ItemController::Wiring{&coins(), &coin(), &inventory(), &item("splash")}, *p.input, *p.board,
        *p.blocks, *p.handler);
    Frames(1);
    // This splash belongs to no group, so the fixture supplies the total itself, and it stays 0.
    splash->Initialize(total_.AsReadOnly());
    placings_ = p.handler->OnPlacingDone().Subscribe([this](const zolt::PlacingPayload& pl) { placed.push_back(pl); });
  }

  // Deals three of the shape and answers slot 0.
  zolt::ShapeObject& Deal(const zolt::Shape* shape) {
    // The same shape fills all three slots, so slot 0 can be tapped while two more remain in the
    // tray.
    DealTray({shape, shape, shape});
    return *p.tray->ShapeObjectsLoaded()[0];
  }
  // Uses the splash and taps the shape; answers the shape's blocks.
  std::vector<zolt::BlockObject*> UseOn(zolt::ShapeObject& tapped) {
    // Taken before the tap, because the tap removes the shape from the tray and sends its blocks
    // to the board or the pool.
    std::vector<zolt::BlockObject*> blocks = tapped.GetBlocks();
    splash->TryUseItem();
    // The use is accepted but takes effect only with the tap that follows.
    EXPECT_EQ(splash->PendingCount(), 1);
    Tap(tapped);
    return blocks;
  }
  std::vector<zolt::BlockObject*> UseOnSlot0(const zolt::Shape* shape) { return UseOn(Deal(shape)); }

  zolt::SplashItemController* splash = nullptr;
  std::vector<zolt::PlacingPayload> placed;

 private:
  engine::ReactiveProperty<int> total_{0};
  // Declared after placed, so it is destroyed before the vector its callback fills.
  engine::Subscription placings_;
};

TEST_F(Splash, BlocksGoToTheMostEnclosedCellsEarliestFirstWithoutRecounting) {
  // Empty: (4,0) has 2 filled neighbours (the edge does not count), (4,1) 3, (7,5) 4,
  // (2,8) 3, (2,9) 2. Recounting after (4,1) fills would lift (4,0) to 3, ahead of (2,8).
  std::vector<std::string> rows(10, "##########");
  rows[0] = "####.#####";
  rows[1] = "####.#####";
  rows[5] = "#######.##";
  rows[8] = "##.#######";
  rows[9] = "##.#######";
  SetBoard(rows);
  // Starts the record of full lines empty, so the 16 counted below come from the splash.
  p.board->Board().ClusterFilled.clear();
  const zolt::Shape* three = WithBlocks(3);
  ASSERT_NE(three, nullptr);

  const std::vector<zolt::BlockObject*> blocks = UseOnSlot0(three);

  ASSERT_EQ(blocks.size(), 3u);
  EXPECT_EQ(splash->PendingCount(), 0);
  // In the shape's block order.
  EXPECT_EQ(blocks[0]->CoordsOnBoard, (Vec2Int{7, 5}));
  // (4,1) and (2,8) both have 3 filled neighbours. The smaller row wins the tie, although (2,8)
  // lies in the smaller column.
  EXPECT_EQ(blocks[1]->CoordsOnBoard, (Vec2Int{4, 1}));
  EXPECT_EQ(blocks[2]->CoordsOnBoard, (Vec2Int{2, 8}));
  for (zolt::BlockObject* b : blocks) EXPECT_TRUE(b->OnBoard().Value());
  // Cells (4,0) and (2,9) stay empty, which keeps rows 0 and 9 and columns 4 and 2 from being
  // full.
  rows[1] = rows[5] = rows[8] = "##########";
  EXPECT_EQ(BoardRows(), rows);
  EXPECT_EQ(p.tray->ShapeObjectsLoaded()[0], nullptr);  // the shape left the tray
  // Full lines are recorded, not cleared: 8 rows and 8 columns.
  EXPECT_EQ(p.board->Board().ClusterFilled.size(), 16u);
  ASSERT_EQ(placed.size(), 1u);
  // The splash does raise the placing event, but with zeros and no cleared cells, even though it
  // has just completed lines.
  EXPECT_EQ(placed[0].numClusterFilled, 0);
  EXPECT_EQ(placed[0].shapeSize, 0);
  EXPECT_TRUE(placed[0].blockCellsCleared.empty());
  // Later frames must not clear the full lines either.
  Frames(30);
  EXPECT_EQ(BoardRows(), rows);
}

TEST_F(Splash, WaitsForATrayShapeAndTakesOnlyTheFirstTap) {
  DealTray({WithBlocks(3), WithBlocks(3), WithBlocks(3)});
  // A copy of the slots, so the shape pointers stay at hand after a slot has been emptied.
  const auto tray = p.tray->ShapeObjectsLoaded();
  splash->TryUseItem();
  // The use does not time out or pick a shape by itself while no one taps.
  Frames(10);
  EXPECT_EQ(p.blocks->BlockOnBoardCount(), 0);
  EXPECT_EQ(splash->PendingCount(), 1);

  Tap(*tray[1]);
  EXPECT_EQ(p.blocks->BlockOnBoardCount(), 3);
  // The next tap is an ordinary one.
  Tap(*tray[2]);
  EXPECT_EQ(p.blocks->BlockOnBoardCount(), 3);
  EXPECT_NE(p.tray->ShapeObjectsLoaded()[2], nullptr);
  // Only the splash has placed anything; the plain tap adds no second event.
  EXPECT_EQ(placed.size(), 1u);
}

TEST_F(Splash, ABoardWithTooFewEmptyCellsTakesWhatFitsAndPoolsTheRest) {
  std::vector<std::string> rows(10, "##########");
  rows[3] = "###.######";
  rows[6] = "######.###";
  SetBoard(rows);
  const zolt::Shape* four = WithBlocks(4);
  ASSERT_NE(four, nullptr);
  zolt::ShapeObject& tapped = Deal(four);
  // Read after the deal, so the difference is just what the splash returns: 4 blocks less 2 placed
  // gives 2.
  const size_t idle = p.blocks->IdleCount();

  const std::vector<zolt::BlockObject*> blocks = UseOn(tapped);

  ASSERT_EQ(blocks.size(), 4u);
  EXPECT_EQ(BoardRows(), std::vector<std::string>(10, "##########"));
  EXPECT_EQ(p.blocks->BlockOnBoardCount(), 100);
  // Both gaps have 4 filled neighbours, so the upper one is filled first, by the shape's first
  // block.
  EXPECT_EQ(blocks[0]->CoordsOnBoard, (Vec2Int{3, 3}));
  EXPECT_EQ(blocks[1]->CoordsOnBoard, (Vec2Int{6, 6}));
  EXPECT_EQ(p.blocks->IdleCount(), idle + 2);
  for (size_t i = 2; i < 4; ++i) {
    EXPECT_FALSE(blocks[i]->OnBoard().Value());
    EXPECT_FALSE(blocks[i]->gameObject().activeSelf());  // back in the pool
  }
  EXPECT_EQ(p.tray->ShapeObjectsLoaded()[0], nullptr);
  // All 10 rows and all 10 columns are full now.
  EXPECT_EQ(p.board->Board().ClusterFilled.size(), 20u);
  EXPECT_EQ(placed.size(), 1u);
  // A splash on a full board breaks the shape and pools every block.
  zolt::ShapeObject& again = Deal(four);
  const size_t idleAgain = p.blocks->IdleCount();
  // With no empty cell the use still goes through: none of the 4 blocks lands, and the placing
  // event is raised all the same.
  UseOn(again);
  EXPECT_EQ(p.blocks->IdleCount(), idleAgain + 4);
  EXPECT_EQ(p.blocks->BlockOnBoardCount(), 100);
  EXPECT_EQ(placed.size(), 2u);
}

// The push's moves on the board as the rows draw it.
class Push : public ItemGame {
 protected:
  void SetUp() override {
    ItemGame::SetUp();
    OpenWithItems(true);
    ASSERT_TRUE(RunUntilWaiting());
    push = &p.environment->gameObject().AddChild("Push").AddComponent<PushItem>(*p.board, *p.blocks);
  }
  // Asks for the plan only and gives it as text, in plan order, so a comparison checks the order
  // too.
  std::vector<std::string> Moves(PushItem::Direction d) {
    std::vector<std::string> out;
    for (const PushItem::BlockTransporter& m : push->PlanMoves(d)) {
      // Planning must leave every block where it is; its own coordinates still equal the start of
      // its move.
      EXPECT_EQ(m.Block->CoordsOnBoard, m.Src);
      out.push_back(m.ToString());
    }
    return out;
  }
  PushItem* push = nullptr;
};

// Draws a 10 x 10 board from the rows given as pairs of row index and text; rows not named are
// empty.
std::vector<std::string> Board(std::vector<std::pair<int, std::string>> filledRows) {
  std::vector<std::string> rows(10, "..........");
  for (auto& [y, r] : filledRows) rows[static_cast<size_t>(y)] = r;
  return rows;
}

TEST_F(Push, MovesPackEachLineAgainstTheEdge) {
  using D = PushItem::Direction;
  struct Case {
    const char* name;
    std::vector<std::string> board;
    D direction;
    std::vector<std::string> moves;
  };
  // Moves are listed from the target edge outwards, so a block's new cell has been vacated by the
  // time its turn comes. In the down case (3,5) goes to row 9 first, then (3,2) stops above it in
  // row 8. Blocks that already sit in their final cell get no move.
  const std::vector<Case> cases = {
      {"down: rows 2 and 5 go to the last two rows, the lower one to the bottom",
       Board({{2, "...#......"}, {5, "...#......"}}),
       D::Down,
       {"Transport Block from (3, 5) to (3, 9)", "Transport Block from (3, 2) to (3, 8)"}},
      {"down: a packed column stays", Board({{8, "#........."}, {9, "#........."}}), D::Down, {}},
      {"down: empty board", Board({}), D::Down, {}},
      {"up: empty board", Board({}), D::Up, {}},
      {"left: empty board", Board({}), D::Left, {}},
      {"right: empty board", Board({}), D::Right, {}},
      {"up: the block on the edge stays, the others close up",
       Board({{0, ".....#...."}, {4, ".....#...."}, {7, ".....#...."}}),
       D::Up,
       {"Transport Block from (5, 4) to (5, 1)", "Transport Block from (5, 7) to (5, 2)"}},
      {"left: gaps close from column 0", Board({{6, "..#.#....#"}}), D::Left,
       {"Transport Block from (2, 6) to (0, 6)", "Transport Block from (4, 6) to (1, 6)",
        "Transport Block from (9, 6) to (2, 6)"}},
      {"right: blocks of one column keep their arrival order",
       Board({{0, "#..#......"}, {2, "...#......"}}),
       D::Right,
       {"Transport Block from (3, 0) to (9, 0)", "Transport Block from (3, 2) to (9, 2)",
        "Transport Block from (0, 0) to (8, 0)"}},
      {"right: a full row does not move", Board({{4, "##########"}}), D::Right, {}},
  };
  for (const Case& c : cases) {
    SetBoard(c.board);
    EXPECT_EQ(Moves(c.direction), c.moves) << c.name;
  }
}

TEST_F(Push, RechecksTheLinesAfterItsDelay) {
  SetBoard(Board({{9, "##########"}, {3, "#........."}}));
  // Without this a line recorded earlier could pass for the result of the push.
  p.board->Board().ClusterFilled.clear();
  push->PushDown();
  EXPECT_TRUE(p.board->Board().ClusterFilled.empty());
  Frames(6);  // 100 ms
  EXPECT_TRUE(p.board->Board().ClusterFilled.empty());
  // 18 frames in all, 300 ms at the same rate. Row 9 is the one full line; the single block from
  // row 3 completes no other.
  Frames(12);
  EXPECT_EQ(p.board->Board().ClusterFilled.size(), 1u);
}

}  // namespace
}  // namespace itemstest
