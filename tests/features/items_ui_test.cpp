#include <string>
#include <vector>

#include "core/environment/GamePlacementStack.h"
#include "core/records/PlayCounter.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/items/RerollController.h"
#include "features/ui/InGameCurrencyUI.h"
#include "features/ui/ItemButton.h"
#include "framework/ui/counters/CounterText.h"
#include "items_game_support.h"

namespace itemstest {
namespace {

using zolt::ItemButton;
using Placement = zolt::GamePlacementStack::Placement;

class ItemHud : public ItemGame {
 protected:
  // A player who has had a game over: the buttons show from now on.
  void OpenShown() {
    BootWithItems();
    engine().Extension<engine::Localization>().Load();
    zolt::PlayCounter::IncreaseGameOverCount();
    Open(true);
    items = zolt::ItemSceneExtension::Find(*engine().GetScene(zolt::NormalGameScene::kSceneName));
    ASSERT_TRUE(RunUntilWaiting());
  }
  const std::string& Label(ItemButton& b) {
    return b.gameObject().FindChild("TextBg")->FindChild("CostText")->GetComponent<engine::Text>()->text();
  }
  engine::Button& ButtonOf(ItemButton& b) { return *b.gameObject().GetComponent<engine::Button>(); }
};

TEST_F(ItemHud, ThePriceTextIsStockElseCoinsElseFreeInEveryLocale) {
  OpenShown();
  auto& loc = engine().Extension<engine::Localization>();
  struct Row {
    int stock, cost;
    const char* en;
    const char* ko;
  } rows[] = {{2, 800, "x 2", "x 2"}, {0, 800, "<sprite=0> 800", "<sprite=0> 800"}, {0, 0, "FREE", "무료"}};
  for (const Row& r : rows) {
    loc.SelectLocale("en");
    EXPECT_EQ(ItemButton::PriceText(r.stock, r.cost), r.en);
    loc.SelectLocale("ko");
    EXPECT_EQ(ItemButton::PriceText(r.stock, r.cost), r.ko);
  }
}

TEST_F(ItemHud, TheButtonFollowsStockPriceBalanceAndLocale) {
  OpenShown();
  ItemButton& button = *items.rerollButton;
  EXPECT_TRUE(button.gameObject().activeInHierarchy());
  EXPECT_EQ(Label(button), "FREE");

  GiveStock("reroll", 2);
  EXPECT_EQ(Label(button), "x 2");
  engine().Extension<engine::Localization>().SelectLocale("ko");
  ButtonOf(button).Click();  // a click uses the item
  EXPECT_EQ(Label(button), "x 1");
  EXPECT_EQ(inventory().GetStock(item("reroll")), 1);
  inventory().Consume(item("reroll"), 1, -1);
  EXPECT_EQ(Label(button), "무료");

  // The free first coin use; after it the price shows, dimmed while it cannot be paid.
  ASSERT_TRUE(RunUntilWaiting());
  ButtonOf(button).Click();
  EXPECT_EQ(Label(button), "<sprite=0> 400");
  EXPECT_FLOAT_EQ(button.Alpha(), 0.5f);
  // Dimmed as a whole: the pill, its icon and the price.
  const engine::GameObject& pill = button.gameObject();
  EXPECT_FLOAT_EQ(pill.GetComponent<engine::Image>()->color().a, 0.5f);
  EXPECT_FLOAT_EQ(pill.FindChild("Icon")->GetComponent<engine::Image>()->color().a, 0.5f);
  EXPECT_FLOAT_EQ(pill.GetComponentInChildren<engine::Text>(true)->color().a, 0.5f);
  GiveCoins(400);
  EXPECT_FLOAT_EQ(button.Alpha(), 1.0f);
}

TEST_F(ItemHud, TheButtonIsClickableInPlayAndDuringTheOfferOnly) {
  OpenShown();
  engine::Button& button = ButtonOf(*items.rotationButton);
  struct Row {
    Placement at;
    bool clickable;
  } rows[] = {{Placement::RESULT, false},         {Placement::PAUSE, false}, {Placement::LOADING, false},
              {Placement::OVER_INTERRUPT, true}, {Placement::HOME, false}};
  ASSERT_EQ(zolt::GamePlacementStack::Current(), Placement::INGAME);
  EXPECT_TRUE(button.interactable());
  for (const Row& r : rows) {
    zolt::GamePlacementStack::Push(r.at);
    EXPECT_EQ(button.interactable(), r.clickable) << static_cast<int>(r.at);
    zolt::GamePlacementStack::Pop();
  }
  EXPECT_TRUE(button.interactable());
}

TEST_F(ItemHud, TheButtonsStayHiddenInThePlayersFirstGame) {
  OpenWithItems(true);
  EXPECT_FALSE(items.rerollButton->gameObject().activeSelf());
  EXPECT_FALSE(items.rotationButton->gameObject().activeSelf());
  zolt::PlayCounter::IncreaseGameOverCount();
  Frames(5);
  EXPECT_FALSE(items.rerollButton->gameObject().activeSelf());  // for the rest of this game
}

TEST_F(ItemHud, TheCoinCounterCountsLandingCoinsUpToTheBalanceThenSyncsThreeSecondsAfterTheLast) {
  OpenShown();
  GiveCoins(100);
  zolt::InGameCurrencyUI& ui = *items.coins;
  CounterText& counter = *ui.gameObject().GetComponentInChildren<CounterText>();
  ui.Sync();
  Frames(120);
  ASSERT_EQ(counter.ViewingNumber(), 100);

  // Three coins are paid; two land, 2 s apart, the third never does.
  GiveCoins(30);
  ui.AddCounter(10);
  Frames(120);
  ui.AddCounter(10);
  Frames(150);  // 2.5 s after the last: still what landed
  EXPECT_EQ(counter.TargetNumber(), 120);
  Frames(60 + 120);  // past 3 s, and the count up has run
  EXPECT_EQ(counter.ViewingNumber(), 130);

  // An item bought while a paid coin still flies shows the new balance at once,
  // and the landing coin, already in it, is not counted a second time.
  GiveCoins(20);
  coins().TryUse(coin(), 60, -1, 0);
  zolt::UseItemInGameEvent e;
  zolt::EventBroadcaster::Broadcast(e);
  EXPECT_EQ(counter.TargetNumber(), 90);
  ui.AddCounter(20);
  EXPECT_EQ(counter.TargetNumber(), 90);
}

}  // namespace
}  // namespace itemstest
