/*
 * Runs the reroll and rotation items inside a real game on the shared ItemGame fixture. Each item
 * test opens a game, runs frames until the turn waits for the player, arranges the board, tray,
 * stock or coins, and only then uses an item. Results are read from the tray, the shape factory,
 * the event bus, the balance and the saved counts. The arranging comes after the wait, since
 * opening the game deals its own tray and board. The last test checks how a dragged shape leans,
 * which needs no item.
 */
#include <string>
#include <vector>

#include "core/environment/GameEnvironment.h"
#include "core/events/EconomyEvents.h"
#include "core/gameflow/GameLoader.h"
#include "core/gameflow/GameResultSources.h"
#include "core/records/PlayCounter.h"
#include "core/shapes/ShapeFactory.h"
#include "core/tray/ShapeObject.h"
#include "core/tray/ShapeObjectPanel.h"
#include "engine/core/Log.h"
#include "features/items/ForceRotator.h"
#include "features/items/ItemControllerGroup.h"
#include "features/items/RerollController.h"
#include "features/items/RotationItemController.h"
#include "features/items/ShapeRotationIndicator.h"
#include "items_game_support.h"

namespace itemstest {
namespace {

// What the bus carried, in order.
struct BusLog {
  // The bus calls back through this object's address, so the destructor must remove the same three
  // handlers. One left behind would be called on a dead object by the next test's events.
  BusLog() {
    zolt::EventBroadcaster::Subscribe<zolt::PlayerActInGame>(this, &BusLog::OnAct);
    zolt::EventBroadcaster::Subscribe<zolt::UseItemEvent>(this, &BusLog::OnUse);
    zolt::EventBroadcaster::Subscribe<zolt::UseItemInGameEvent>(this, &BusLog::OnInGame);
  }
  ~BusLog() {
    zolt::EventBroadcaster::Unsubscribe<zolt::PlayerActInGame>(this, &BusLog::OnAct);
    zolt::EventBroadcaster::Unsubscribe<zolt::UseItemEvent>(this, &BusLog::OnUse);
    zolt::EventBroadcaster::Unsubscribe<zolt::UseItemInGameEvent>(this, &BusLog::OnInGame);
  }
  void OnAct(const zolt::PlayerActInGame& e) {
    // Every act other than UseItem is logged as a placement, so comparing the whole log also
    // catches a stray act.
    lines.push_back(e.type == zolt::PlayerActInGame::Type::UseItem ? "act item" : "act place");
  }
  void OnUse(const zolt::UseItemEvent& e) {
    lines.push_back("use " + e.itemName + " count " + std::to_string(e.count) + " set " + std::to_string(e.setCount));
  }
  void OnInGame(const zolt::UseItemInGameEvent& e) {
    lines.push_back("in-game " + e.itemName + (e.type == zolt::UseItemInGameEvent::Type::Coin ? " coin" : " stock"));
  }
  std::vector<std::string> lines;
};

using Items = ItemGame;

TEST_F(Items, ARerollDealsASetThatFitsAndEndsTheWait) {
  OpenWithItems(true);
  ASSERT_TRUE(RunUntilWaiting());
  // Only a few cells left open in the bottom row: most shapes cannot go anywhere.
  std::vector<std::string> rows(10, "##########");
  // Row 0 leaves five single cells that do not touch, and row 9 a run of four. A connected shape
  // fits only if it is one cell high and at most four wide.
  rows[0] = "#.#.#.#.#.";
  rows[9] = "....######";
  SetBoard(rows);
  GiveStock("reroll", 1);
  // Both values are taken before the use. The round shows that exactly one set was dealt, and the
  // condition count shows that the reroll's own fit condition was removed again; left in, it would
  // restrict later deals too.
  const int round = p.tray->RoundOfSet();
  const size_t conditions = p.environment->Get<zolt::ShapeFactory>().conditions.size();
  BusLog bus;

  items.reroll->TryUseItem();

  EXPECT_EQ(p.tray->RoundOfSet(), round + 1);
  // No frame has run since TryUseItem, so the new set has to be complete in all slots by the time
  // the call returns.
  for (zolt::ShapeObject* s : p.tray->ShapeObjectsLoaded()) {
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(p.input->GetShapePlaceChecker().CheckCanPlaceAnywhere(s->GetShape())) << s->Id();
  }
  EXPECT_EQ(p.environment->Get<zolt::ShapeFactory>().conditions.size(), conditions);  // only that deal
  // The order is part of the rule: the act comes first, then the use with the stock already down
  // to 0 and the round already raised, so that event goes out after the deal. The last line tells
  // that stock paid, not coins.
  EXPECT_EQ(bus.lines, (std::vector<std::string>{"act item", "use reroll count 0 set " + std::to_string(round + 1),
                                                 "in-game reroll stock"}));
  EXPECT_EQ(inventory().GetStock(item("reroll")), 0);
  // The turn goes round again and waits for the player.
  EXPECT_TRUE(RunUntilWaiting());
}

TEST_F(Items, ARerollWhereNothingFitsDealsAtOnceAndSaysSo) {
  OpenWithItems(true);
  ASSERT_TRUE(RunUntilWaiting());
  SetBoard(std::vector<std::string>(10, "##########"));
  GiveStock("reroll", 1);
  const int round = p.tray->RoundOfSet();
  const size_t conditions = p.environment->Get<zolt::ShapeFactory>().conditions.size();
  engine::LogCapture log;

  items.reroll->TryUseItem();  // returns at once: no retries for a condition that cannot hold

  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "RerollController :: No shape fits the board. Dealing without the fit condition."));
  // At most the rule's own one deal gives up on its conditions, not one per retry.
  int gaveUp = 0;
  // Each entry adds 0 or 1, so this counts log entries that hold the text.
  for (const engine::LogEntry& e : log.Entries()) gaveUp += e.text.find("No set passed the conditions") != std::string::npos;
  EXPECT_LE(gaveUp, 1);
  EXPECT_EQ(p.tray->RoundOfSet(), round + 1);
  for (zolt::ShapeObject* s : p.tray->ShapeObjectsLoaded()) {
    EXPECT_NE(s, nullptr);
  }
  EXPECT_EQ(p.environment->Get<zolt::ShapeFactory>().conditions.size(), conditions);
  // A fixed number of frames rather than RunUntilWaiting: on a full board there may be no move for
  // the player to be waited for.
  Frames(120);  // the turn runs on without hanging
}

TEST_F(Items, ARerollWhereOnlySomeShapesFitEndsWithTheRulesBoundedRetries) {
  OpenWithItems(true);
  ASSERT_TRUE(RunUntilWaiting());
  // One open cell: a single block fits, no three-shape set of larger ones will.
  std::vector<std::string> rows(10, "##########");
  // Unlike the full board, this one can take some shape, so the shortcut for a hopeless board does
  // not settle it. The draw has to stop through its own retry limit and still fill the tray.
  rows[4] = "####.#####";
  SetBoard(rows);
  GiveStock("reroll", 1);
  const int round = p.tray->RoundOfSet();
  const size_t conditions = p.environment->Get<zolt::ShapeFactory>().conditions.size();
  items.reroll->TryUseItem();  // returns: every draw loop is bounded
  EXPECT_EQ(p.tray->RoundOfSet(), round + 1);
  for (zolt::ShapeObject* s : p.tray->ShapeObjectsLoaded()) {
    EXPECT_NE(s, nullptr);
  }
  EXPECT_EQ(p.environment->Get<zolt::ShapeFactory>().conditions.size(), conditions);
  Frames(120);
}

TEST_F(Items, RotationModeTurnsTappedShapesForFreeUntilTheyArePlaced) {
  OpenWithItems(true);
  ASSERT_TRUE(RunUntilWaiting());
  const zolt::Shape* turning = Turning();
  const zolt::Shape* fixed = Fixed();
  ASSERT_TRUE(turning && fixed);
  // The fixed shape sits between two turning ones, so the checks show that the mode is set per
  // shape and not for the whole tray.
  DealTray({turning, fixed, turning});
  GiveStock("rotation", 1);

  items.rotation->TryUseItem();
  auto tray = p.tray->ShapeObjectsLoaded();
  EXPECT_TRUE(tray[0]->InRotationMode);
  EXPECT_FALSE(tray[1]->InRotationMode);
  EXPECT_TRUE(tray[2]->InRotationMode);
  EXPECT_NE(tray[0]->gameObject().GetComponentInChildren<zolt::ShapeRotationIndicator>(), nullptr);
  EXPECT_EQ(tray[1]->gameObject().GetComponentInChildren<zolt::ShapeRotationIndicator>(), nullptr);

  // A second use while the mode runs would be wasted: refused before payment.
  GiveStock("rotation", 1);
  items.rotation->TryUseItem();
  // Had the second use been paid for, the stock would be 0.
  EXPECT_EQ(inventory().GetStock(item("rotation")), 1);

  // Created after both uses, so whatever it logs comes from the taps.
  BusLog bus;
  Tap(*tray[0]);
  EXPECT_EQ(tray[0]->Id(), turning->RotatedShapeId());
  Tap(*tray[1]);  // not in the mode
  EXPECT_EQ(tray[1]->Id(), fixed->Id());
  // One act for the turned shape, none for the fixed one, and no use event: a turn inside the mode
  // is not charged as another item.
  EXPECT_EQ(bus.lines, (std::vector<std::string>{"act item"}));
  ASSERT_TRUE(RunUntilWaiting());

  // Placed: the shape leaves the mode and its marker shrinks away.
  auto move = driver::ChooseMove(p);
  ASSERT_TRUE(move);
  zolt::ShapeObject* placed = move->shape;
  // Read before the drop, because placing takes the shape out of the mode. Two of the three shapes
  // rotate: placing one of them leaves 1, placing the fixed one leaves 2.
  const bool wasRotating = placed->InRotationMode;
  driver::DragAndDrop(*backend_, p, *move, [&] { Step(); });
  EXPECT_EQ(items.rotation->RotatableCount(), wasRotating ? 1u : 2u);
  Frames(12);
  size_t markers = 0;
  // Counts from the scene roots rather than from the tray, so a marker left behind outside its
  // shape is found as well.
  for (auto& root : engine().GetScene(zolt::NormalGameScene::kSceneName)->roots())
    markers += root->GetComponentsInChildren<zolt::ShapeRotationIndicator>(true).size();
  EXPECT_EQ(markers, items.rotation->RotatableCount());
}

TEST_F(Items, RotationWithoutARotatableShapeIsNotUsed) {
  OpenWithItems(true);
  ASSERT_TRUE(RunUntilWaiting());
  const zolt::Shape* fixed = Fixed();
  DealTray({fixed, fixed, fixed});
  // Far more than the 400 of a first item, so the refusal cannot be put down to a lack of coins.
  GiveCoins(5000);
  const int balance = coins().GetAmount(coin());
  int used = 0;
  auto sub = items.group->OnUseItem().Subscribe([&](engine::Unit) { ++used; });
  items.rotation->TryUseItem();
  EXPECT_EQ(used, 0);
  EXPECT_EQ(coins().GetAmount(coin()), balance);
  // A refused attempt must not count as the first use either.
  EXPECT_FALSE(items.rotation->HaveUsedOnce());
}

TEST_F(Items, RotationIsOfferedOnlyAfterAFirstGameOverAndOnlyWhenATurnFits) {
  OpenWithItems(true);
  ASSERT_TRUE(RunUntilWaiting());
  const zolt::Shape* turning = Turning(3);
  ASSERT_NE(turning, nullptr);
  DealTray({turning, turning, turning});
  GiveStock("rotation", 1);
  // Stock and turnable shapes are both there, so only the missing game over can hold the offer
  // back. The next steps change one thing at a time: the count turns it on, a full board turns it
  // off.
  EXPECT_FALSE(items.rotation->CanSaveGame());  // the player's first game
  zolt::PlayCounter::IncreaseGameOverCount();
  EXPECT_TRUE(items.rotation->CanSaveGame());
  SetBoard(std::vector<std::string>(10, "##########"));
  EXPECT_FALSE(items.rotation->CanSaveGame());
  // On the same full board the reroll's answer follows its availability alone, since it needs no
  // shape that fits.
  EXPECT_TRUE(items.reroll->CanSaveGame() == items.reroll->Available.Value());
}

TEST_F(Items, AContinuedGameKeepsItsPurchasesAndARestartClearsThem) {
  OpenWithItems(true);
  ASSERT_TRUE(RunUntilWaiting());
  engine::Settings::SetInt("have_used_reroll", 1);
  engine::Settings::SetInt("have_used_rotation", 1);
  Close();
  OpenWithItems(false);
  ASSERT_TRUE(RunUntilWaiting());
  // The price doubles with each item used in a game, whichever kind it is: 400, then 800. The
  // balance of 0 below shows that both uses were paid in full.
  GiveCoins(400 + 800);
  items.reroll->TryUseItem();
  // The reroll has to play out and the turn come round again before the tray can be replaced for
  // the rotation.
  ASSERT_TRUE(RunUntilWaiting());
  const zolt::Shape* turning = Turning();
  DealTray({turning, turning, turning});
  items.rotation->TryUseItem();
  ASSERT_EQ(items.group->TotalItemCount().Value(), 2);
  ASSERT_EQ(coins().GetAmount(coin()), 0);
  Close();  // quits at INGAME: the game is saved

  OpenWithItems(false);
  EXPECT_EQ(starts, (std::vector<zolt::GameStartEvent::StartType>{zolt::GameStartEvent::StartType::CONTINUE}));
  EXPECT_EQ(items.reroll->CountUsedThisGame().Value(), 1);
  EXPECT_EQ(items.rotation->CountUsedThisGame().Value(), 1);
  EXPECT_EQ(items.group->TotalItemCount().Value(), 2);
  // Two items were used before the save, so the third costs 400 doubled twice. A count lost on
  // loading would show here as a lower price.
  EXPECT_EQ(items.reroll->Cost().Value(), 1600);
  // The game's result reads the same counts.
  const zolt::IItemUseCountSource* counts = zolt::GameResultSources::Items(p.environment);
  ASSERT_NE(counts, nullptr);
  EXPECT_EQ(counts->RerollCountUsedThisGame(), 1);
  EXPECT_EQ(counts->RotationCountUsedThisGame(), 1);

  ASSERT_TRUE(RunUntilWaiting());
  p.loader->RestartFromPause().Forget();
  // The restart's task was dropped, so its effect is polled for, up to 600 frames.
  ASSERT_TRUE(backend_->RunUntil([&] { return items.group->TotalItemCount().Value() == 0; }, 600));
  EXPECT_EQ(items.rotation->Cost().Value(), 400);
}

TEST_F(Items, ADraggedShapeLeansAgainstItsMoveAndStandsStraightWhenLetGo) {
  OpenWithItems(true);
  ASSERT_TRUE(RunUntilWaiting());
  zolt::ShapeObject& shape = *p.tray->ShapeObjectsLoaded()[1];
  auto* lean = shape.gameObject().GetComponent<zolt::ForceRotator>();
  ASSERT_NE(lean, nullptr);
  const engine::Vec2 at = driver::Screen(p, shape.transform().position());
  backend_->PointerDown(at);
  Step();
  // The drag is spread over ten frames, ending 300 right and 200 up, so the rotator sees a steady
  // movement and not one jump.
  for (int i = 1; i <= 10; ++i) {  // to the right and up
    backend_->PointerMove(at + engine::Vec2{30.0f * i, 20.0f * i});
    Step();
  }
  EXPECT_LT(lean->CurrentRotation().y, 0);  // against the move to the right
  EXPECT_GT(std::abs(lean->CurrentRotation().x), 0);
  EXPECT_LE(std::abs(lean->CurrentRotation().y), 50);
  // Drawn: the blocks show the turned picture's width and height.
  engine::Transform& blocks = shape.gameObject().FindChild("Blocks")->transform();
  // The lean is drawn flat: the turn about y narrows the width by its cosine, and the turn about x
  // the height. A turn of 30 degrees gives a scale of about 0.87; the limit of 50 gives about
  // 0.64.
  const float radians = 3.14159265f / 180.0f;
  EXPECT_FLOAT_EQ(blocks.localScale().x, std::cos(lean->CurrentRotation().y * radians));
  EXPECT_FLOAT_EQ(blocks.localScale().y, std::cos(lean->CurrentRotation().x * radians));
  EXPECT_LT(blocks.localScale().x, 1.0f);
  backend_->PointerUp();
  Frames(3);
  EXPECT_EQ(lean->CurrentRotation().x, 0);
  EXPECT_EQ(lean->CurrentRotation().y, 0);
  EXPECT_EQ(blocks.localScale().x, 1.0f);
  EXPECT_EQ(blocks.localScale().y, 1.0f);
}

}  // namespace
}  // namespace itemstest
