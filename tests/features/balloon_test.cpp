// The reward balloon: who gets one and when, the flight paused by a tap, the reward
// paid by a watched ad, and the game-over rescues arriving while its popup is open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/environment/GameEnvironment.h"
#include "core/environment/GamePlacementStack.h"
#include "core/events/EconomyEvents.h"
#include "core/events/EventBroadcaster.h"
#include "core/records/PlayCounter.h"
#include "core/scoring/InGameLevelController.h"
#include "engine/assets/ContentLoader.h"
#include "engine/assets/ContentNode.h"
#include "engine/ui/Button.h"
#include "features/balloon/BalloonSceneExtension.h"
#include "features/balloon/SurpriseRewardBalloon.h"
#include "features/balloon/SurpriseRewardGenerator.h"
#include "features/balloon/SurpriseRewardPopup.h"
#include "features/ui/GameUIFrame.h"
#include "framework/economy/items/SimpleItem.h"
#include "framework/ui/popup/PopupLayer.h"
#include "framework/ui/transport/TransportableImageController.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "framework/economy/items/SimpleItemAssets.h"
#include "shell_base/ads/AdsManager.h"
#include "shell_base/ads/FakeAdsSystem.h"
#include "shell_base/ads/NoAdsController.h"
#include "shell_base/ads/RewardedAdButton.h"
#include "shell_base/analytics/ActionIdTable.h"
#include "tests/features/items_game_support.h"

namespace balloontest {
namespace {

using Placement = zolt::GamePlacementStack::Placement;
using zolt::SurpriseRewardBalloon;

// Fixes the answer to no, so whether ads are on in a test does not depend on what the player
// bought or saved.
class NoAdsOff : public zolt::NoAdsController {
 public:
  bool NoAdsOn() const override { return false; }
};

// Adds no commas of its own: a caller with two entries has to put the comma between them.
std::string Table(const std::string& entries) { return R"({"rewards": [)" + entries + "]}"; }
// Item, amount and appear_from vary; the rest is the same for each entry, and the table test below
// reads the 77 back as the action id. The item name goes in unescaped, so it must not hold a
// quote.
std::string Entry(const char* item, int amount, int appearFrom) {
  return std::string(R"({"item": ")") + item + R"(", "amount": )" + std::to_string(amount) +
         R"(, "placement_id": 6, "placement": "surprise_reward", "action_id": 77, "appear_from": )" +
         std::to_string(appearFrom) + "}";
}

// A game with items, simulated ads and the balloon part of the scene. A test first calls
// OpenWithBalloons, then drives the flight with LevelUp, Tap, CloseButton and WatchAd, and reads
// the result from the placement stack, the inventory and the recorded events.
class BalloonGame : public itemstest::ItemGame {
 protected:
  void SetUp() override {
    ItemGame::SetUp();
    zolt::EventBroadcaster::Subscribe<zolt::GetItemFromSourceEvent>(this, &BalloonGame::OnItem);
  }
  void TearDown() override {
    // The broadcaster is shared by all tests and knows the fixture by its address, so the
    // subscription has to end before the fixture is destroyed.
    zolt::EventBroadcaster::Unsubscribe<zolt::GetItemFromSourceEvent>(this, &BalloonGame::OnItem);
    ItemGame::TearDown();
  }
  void OnItem(const zolt::GetItemFromSourceEvent& e) { got.push_back(e); }

  // A run whose player has finished `gameOvers` games and played `plays`, with the
  // given reward table (the app's own by default).
  void OpenWithBalloons(int gameOvers, int plays = 1, std::string table = {}) {
    BootWithItems();
    ads_ = std::make_unique<zolt::AdsManager>();
    engine::GameObject& go = engine().PersistentScene().CreateObject("Ads");
    auto& noAds = go.AddComponent<NoAdsOff>();
    adsSystem = &go.AddComponent<zolt::FakeAdsSystem>();
    // The ads system and the scene extension below both get plain pointers to the ads manager,
    // which the fixture owns through ads_.
    adsSystem->SetParts(ads_.get(), &noAds);
    auto& items = *zolt::NormalGameServices::Boot().items;
    std::vector<zolt::SurpriseReward> rewards =
        table.empty() ? zolt::SurpriseReward::Load(items)
                      : zolt::SurpriseReward::FromContent(engine::ContentLoader::ParseJson(table, "test.json"), items);
    // The extension has to be in the list before Open builds the scene, or the generator looked up
    // below would not exist.
    zolt::NormalGameServices::Boot().sceneExtensions.push_back(
        std::make_unique<zolt::BalloonSceneExtension>(ads_.get(), std::move(rewards)));
    // The counters are raised before the scene opens, so the generator finds them in place: no
    // finished game leaves it disabled, and the play count decides which rewards can be drawn.
    for (int i = 0; i < gameOvers; ++i) zolt::PlayCounter::IncreaseGameOverCount();
    for (int i = 0; i < plays; ++i) zolt::PlayCounter::IncreasePlayCount();
    Open(true);
    ASSERT_TRUE(RunUntilWaiting());
    for (auto& root : engine().GetScene(zolt::NormalGameScene::kSceneName)->roots())
      if (!generator) generator = root->GetComponentInChildren<zolt::SurpriseRewardGenerator>(true);
    ASSERT_NE(generator, nullptr);
  }

  // Fires the controller's event directly, so a test reaches any level without scoring for it.
  void LevelUp(int level) { p.environment->Get<zolt::InGameLevelController>().LevelUp.Invoke(level, 0); }
  // A removed balloon can still be found in the hierarchy, so it is filtered out here and the
  // count covers those still in play.
  std::vector<SurpriseRewardBalloon*> Balloons() {
    std::vector<SurpriseRewardBalloon*> out;
    for (auto* b : generator->gameObject().GetComponentsInChildren<SurpriseRewardBalloon>(true))
      if (!b->Removed()) out.push_back(b);
    return out;
  }
  // A balloon launched and through its first frame (its button bound).
  SurpriseRewardBalloon& Launch() {
    // Level 5 is the first that brings a balloon, so a fresh run has exactly one afterwards.
    LevelUp(5);
    Frames(2);
    auto list = Balloons();
    EXPECT_EQ(list.size(), 1u);
    return *list.back();
  }
  // Gives null when no popup is open, because the cast of a null pointer is null; the tests use
  // that as the sign that the popup closed.
  zolt::SurpriseRewardPopup* Popup() { return dynamic_cast<zolt::SurpriseRewardPopup*>(generator->OpenPopup()); }
  void Tap(SurpriseRewardBalloon& b) {
    b.GetButton()->Click();
    Frames(2);  // the popup binds its buttons on its first frame
  }
  engine::Button& CloseButton() {
    return *Popup()->gameObject().FindChild("close_button")->GetComponent<engine::Button>();
  }
  // Waits for the ad button to become active, has the next rewarded ad complete, clicks, and waits
  // until the popup is gone. Each wait is bounded, so an ad that never loads fails the test
  // instead of hanging it.
  void WatchAd() {
    auto* ad = Popup()->gameObject().FindChild("get_button")->GetComponent<zolt::RewardedAdButton>();
    ASSERT_TRUE(backend_->RunUntil([&] { return ad->currentState() == zolt::RewardedAdButton::State::Activated; }, 600));
    // The outcome has to be scripted before the click, since the click is what starts the show.
    adsSystem->network().ScriptShow(platform::AdFormat::Rewarded, {platform::AdShowOutcome::Completed, 500, ""});
    ad->gameObject().GetComponent<engine::Button>()->Click();
    ASSERT_TRUE(backend_->RunUntil([&] { return Popup() == nullptr; }, 600));
  }

  std::unique_ptr<zolt::AdsManager> ads_;
  zolt::FakeAdsSystem* adsSystem = nullptr;
  zolt::SurpriseRewardGenerator* generator = nullptr;
  // One element per grant, in order of arrival; empty means that nothing was paid.
  std::vector<zolt::GetItemFromSourceEvent> got;
};

TEST_F(BalloonGame, BalloonsComeAtLevelsFiveAndTenAndFlyTogether) {
  OpenWithBalloons(1);
  for (int level = 1; level <= 10; ++level) {
    LevelUp(level);
    Frames(1);
    // Integer division gives 0 up to level 4, 1 from 5 to 9 and 2 at 10, so the first balloon must
    // still be flying when the second comes.
    EXPECT_EQ(Balloons().size(), static_cast<size_t>(level / 5)) << "level " << level;
  }
}

TEST_F(BalloonGame, APlayerWhoNeverFinishedAGameSeesNoBalloon) {
  OpenWithBalloons(0);
  EXPECT_FALSE(generator->Enabled());
  for (int level = 1; level <= 10; ++level) LevelUp(level);
  Frames(2);
  EXPECT_TRUE(Balloons().empty());
}

TEST_F(BalloonGame, OnlyRewardsThePlayCountReachedAreDrawn) {
  OpenWithBalloons(1, 3, Table(Entry("reroll", 1, 0) + "," + Entry("rotation", 4, 5)));
  // With 3 plays, reroll (from 0) is open and rotation (from 5) is not. The draw is random, so it
  // is repeated until a wrong pick would be all but certain to show.
  for (int i = 0; i < 200; ++i) ASSERT_EQ(generator->RandomSurpriseReward()->simpleItemReward.item->Name(), "reroll");
}

TEST_F(BalloonGame, ATableNoRewardOfWhichIsReachedMakesNoBalloonAndDoesNotHang) {
  OpenWithBalloons(1, 3, Table(Entry("rotation", 4, 5)));
  // With nothing to choose from, the draw has to give up with null; the level-up below then checks
  // that the launch copes with that null.
  EXPECT_EQ(generator->RandomSurpriseReward(), nullptr);
  LevelUp(5);
  Frames(2);
  EXPECT_TRUE(Balloons().empty());
}

TEST_F(BalloonGame, ATapPausesTheFlightAndARefusalLetsItGoOnFromThereAndBeTappedAgain) {
  OpenWithBalloons(1);
  SurpriseRewardBalloon& b = Launch();
  Frames(120);
  const float x = b.transform().position().x;
  Tap(b);
  ASSERT_NE(Popup(), nullptr);
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::PAUSE);
  // The button is off while the popup is open, so a second tap cannot open another one.
  EXPECT_FALSE(b.GetButton()->interactable());
  Frames(300);
  EXPECT_FLOAT_EQ(b.transform().position().x, x);

  CloseButton().Click();
  // Checked without running a frame: the generator lets go of the popup at once, although its
  // object is still shrinking away.
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::INGAME);
  EXPECT_TRUE(got.empty());
  Frames(30);
  EXPECT_GT(b.transform().position().x, x);
  // A balloon that had kept flying unseen during the 300 paused frames would be further along than
  // this bound allows.
  EXPECT_NEAR(b.transform().position().x, x, 1.0f);  // on from there, not from the start

  Frames(20);  // the first popup shrinks away
  Tap(b);
  EXPECT_NE(Popup(), nullptr);
}

TEST_F(BalloonGame, AnUntouchedBalloonLeavesAfterItsFlight) {
  OpenWithBalloons(1);
  Launch();
  // With the 2 frames of Launch, the balloon must still be there after 1862 frames and be gone
  // after 1982, which brackets the length of the flight.
  Frames(60 * 31);
  EXPECT_EQ(Balloons().size(), 1u);
  Frames(60 * 2);
  EXPECT_TRUE(Balloons().empty());
}

TEST_F(BalloonGame, AWatchedAdPaysTheRewardOnceAndSendsOneIconPerItem) {
  OpenWithBalloons(1, 1, Table(Entry("rotation", 3, 0)));
  // The stock is compared with its value before the ad, so the test does not depend on what a new
  // player starts with.
  const int before = inventory().GetStock(item("rotation"));
  SurpriseRewardBalloon& b = Launch();
  Tap(b);
  auto* images = TransportableImageController::Instance();
  ASSERT_NE(images, nullptr);
  WatchAd();
  EXPECT_EQ(inventory().GetStock(item("rotation")), before + 3);
  // A reward of 3 is one grant: a single event with amount 3, not three events.
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].itemId, item("rotation").Id());
  EXPECT_EQ(got[0].itemName, "rotation");
  EXPECT_EQ(got[0].amount, 3);
  EXPECT_EQ(got[0].scene, "Game screen");
  EXPECT_EQ(got[0].source, "Rewarded ad");
  EXPECT_TRUE(Balloons().empty());
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::INGAME);
  // The three icons are out, then all back in the pool once they arrived.
  Frames(1);
  // Counts the icons idle in the pool while the three are in the air. If it is 7 here, it has to
  // be 10 once they have landed.
  const size_t flying = images->IdleIconCount();
  Frames(60 * 5);
  EXPECT_EQ(images->IdleIconCount(), flying + 3);
}

TEST_F(BalloonGame, TheRescuesArrivingOverAnOpenPopupCloseItAndLeaveTheirOwnLocationOnTop) {
  OpenWithBalloons(1);
  SurpriseRewardBalloon& b = Launch();
  Tap(b);
  ASSERT_NE(Popup(), nullptr);
  // The depth here includes the popup's PAUSE entry. The push adds one and the closing popup takes
  // its own away, so the depth checked below is unchanged.
  const size_t depth = zolt::GamePlacementStack::Depth();
  zolt::GamePlacementStack::Push(Placement::OVER_INTERRUPT);
  // The popup is gone, its PAUSE with it; the rescues' entry stays on top.
  EXPECT_EQ(Popup(), nullptr);
  // PAUSE lies under the new entry at this point, so a plain pop by the popup would have taken
  // away the rescues' entry instead.
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::OVER_INTERRUPT);
  EXPECT_EQ(zolt::GamePlacementStack::Depth(), depth);
  Frames(2);
  EXPECT_TRUE(Balloons().empty());
  EXPECT_TRUE(got.empty());
  zolt::GamePlacementStack::Pop();
  // INGAME coming up next shows that no PAUSE was left underneath.
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::INGAME);
}

TEST_F(BalloonGame, ATapThatComesOnceTheRescuesBeganOpensNothing) {
  OpenWithBalloons(1);
  LevelUp(5);
  Frames(2);
  SurpriseRewardBalloon* b = Balloons().front();
  zolt::GamePlacementStack::Push(Placement::OVER_INTERRUPT);
  // Calls the generator directly and before any frame runs, while the balloon still exists; two
  // frames later it is gone.
  generator->OpenRewardPopup(*b);  // the tap handled after the location changed
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::OVER_INTERRUPT);
  Frames(2);
  EXPECT_TRUE(Balloons().empty());
  zolt::GamePlacementStack::Pop();
}

// Analytics names a reward's grant by its action id: the app's rows must be named
// as bonus-box ads of their own item, not as purchases or missions.
TEST_F(BalloonGame, TheAppsRewardsAreReportedAsBonusBoxAdsOfTheirItem) {
  BootWithItems();
  // The names are looked up in this table, so it has to be filled first. No scene is needed: the
  // booted services already hold the items.
  zolt::ActionIdTable::Initialize();
  const auto rewards = zolt::SurpriseReward::Load(*zolt::NormalGameServices::Boot().items);
  ASSERT_FALSE(rewards.empty());
  for (const zolt::SurpriseReward& r : rewards) {
    ASSERT_NE(r.simpleItemReward.item, nullptr);
    // A reward of the item reroll, for example, has to be named rv_bonus_box_reroll.
    EXPECT_EQ(zolt::ActionIdTable::GetName(r.actionId), "rv_bonus_box_" + r.simpleItemReward.item->Name())
        << r.actionId;
  }
}

TEST(SurpriseRewardTable, BadEntriesNameTheFileAndTheField) {
  // The catalogue knows reroll alone, which makes "nothing" an unknown item in the first case.
  auto items = Korvi::ItemSystem::SimpleItemAssets::FromContent(engine::ContentLoader::ParseJson(
      R"({"items": [{"id": 101, "name": "reroll"}]})", "items.json"));
  struct Case {
    std::string table;
    const char* field;
  };
  // Each case pairs a table with the field its error has to name: an unknown item, an amount of 0,
  // a negative appear_from, a list without rewards, and an entry that lacks its placement.
  const Case cases[] = {
      {Table(Entry("nothing", 1, 0)), "item"},
      {Table(Entry("reroll", 0, 0)), "amount"},
      {Table(Entry("reroll", 1, -2)), "appear_from"},
      {Table(""), "rewards"},
      {R"({"rewards": [{"item": "reroll", "amount": 1}]})", "placement_id"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.table);
    try {
      zolt::SurpriseReward::FromContent(engine::ContentLoader::ParseJson(c.table, "surprise.json"), *items);
      ADD_FAILURE() << "accepted";
    } catch (const std::exception& e) {
      EXPECT_NE(std::string(e.what()).find("surprise.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
  }
  // A valid entry must pass, which shows that the refusals above come from the bad values and not
  // from the shape the helpers build. Amount 2 and appear_from 3 differ, so mixing up the two
  // fields would show.
  auto rewards = zolt::SurpriseReward::FromContent(
      engine::ContentLoader::ParseJson(Table(Entry("reroll", 2, 3)), "surprise.json"), *items);
  ASSERT_EQ(rewards.size(), 1u);
  EXPECT_EQ(rewards[0].simpleItemReward.amount, 2);
  EXPECT_EQ(rewards[0].appearFrom, 3);
  EXPECT_EQ(rewards[0].actionId, 77);
  EXPECT_EQ(rewards[0].rewardAdsPlacement.Name, "surprise_reward");
}

}  // namespace
}  // namespace balloontest
