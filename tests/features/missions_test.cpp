/*
 * Tests a set of missions that is checked as a whole, and a controller that offers a score mission
 * with a skin as its reward. The first test drives the set alone with scripted missions. The
 * others share a fixture that hands the controller an inventory, the equipment, the mission set,
 * the high scores and a random source. They build the controller through Make, then either
 * question it directly or open games and let it interrupt them. The clock is pinned, so the stored
 * clear date and the limit per day can be compared exactly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/gameflow/GameStarter.h"
#include "core/records/HighScoreManager.h"
#include "engine/settings/SettingsStore.h"
#include "features/missions/MissionManager.h"
#include "features/missions/RandomMission.h"
#include "features/missions/RandomMissionController.h"
#include "framework/economy/items/Inventory.h"
#include "framework/time/DeviceClock.h"
#include "framework/time/KorviStd.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/IntegratedSkin.h"
#include "tests/framework/save_test_support.h"

namespace {

using Korvi::DateTime;
using Korvi::DeviceClock;
using zolt::MissionManager;
using zolt::RandomMission;
using zolt::RandomMissionController;

// A mission whose outcome the test sets; counts its actions.
struct Goal : zolt::IMission {
  explicit Goal(bool done) : done(done) {}
  std::shared_ptr<const engine::Sprite> MissionImage() const override { return nullptr; }
  std::string MissionDescription() const override { return "goal"; }
  const std::function<bool()>& CheckMissionComplete() const override { return check; }
  const std::function<void()>& MissionComplete() const override { return complete; }
  const std::function<void()>& MissionFailed() const override { return failed; }
  bool done;
  int completed = 0, failures = 0;
  // The interface hands out references to these functions, so they are members. They capture this:
  // a copied Goal would go on counting in the one it was copied from, which is why the tests share
  // one object by pointer.
  std::function<bool()> check = [this] { return done; };
  std::function<void()> complete = [this] { ++completed; };
  std::function<void()> failed = [this] { ++failures; };
};

TEST(MissionSet, CompletedMissionsLeaveAndPendingOnesFailAtEveryCheck) {
  MissionManager missions;
  EXPECT_TRUE(missions.CheckAndGetCompletedMissions().empty());

  auto won = std::make_shared<Goal>(true);
  auto open = std::make_shared<Goal>(false);
  missions.AddMission(won);
  missions.AddMission(open);
  missions.AddMission(open);  // a set: once
  // A failure action may take its own mission out while the check runs.
  auto quitter = std::make_shared<Goal>(false);
  // Takes the place of the counting action and also removes the mission from the set that is being
  // checked. Capturing by reference keeps the mission from owning itself through its own action.
  quitter->failed = [&] { ++quitter->failures; missions.RemoveMission(*quitter); };
  missions.AddMission(quitter);

  // One check brings all three outcomes: won completes and is returned, open fails and stays,
  // quitter fails and takes itself out.
  auto first = missions.CheckAndGetCompletedMissions();
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0], won);
  EXPECT_EQ(won->completed, 1);
  EXPECT_EQ(won->failures, 0);
  EXPECT_FALSE(missions.Contains(*won));
  EXPECT_FALSE(missions.Contains(*quitter));
  EXPECT_EQ(quitter->failures, 1);

  // Only open is left, so two checks give it 2 failures. Had the second AddMission counted, there
  // would be 4 failures and a count of 2.
  EXPECT_TRUE(missions.CheckAndGetCompletedMissions().empty());
  EXPECT_EQ(open->failures, 2);
  EXPECT_EQ(open->completed, 0);
  EXPECT_EQ(missions.Count(), 1u);
}

std::shared_ptr<zolt::IntegratedSkin> Skin(int id, const char* name) {
  return std::make_shared<zolt::IntegratedSkin>(id, name, zolt::SkinTier::Normal);
}

// Two reward skins, the equipped original, a best score and the stored last clear
// date, on a fresh data folder; the clock pinned to 3 May 2026, 23:00 UTC.
class RandomMissions : public ::testing::Test {
 protected:
  void SetUp() override {
    // The pinned time is static state, so TearDown has to reset it or it would carry over into
    // other tests.
    DeviceClock::SetUtcNow(DateTime(2026, 5, 3, 23, 0, 0, 0, Korvi::DateTimeKind::Utc));
    inventory.Initialize();
    equipment.EquipItem("skin", original);
  }
  void TearDown() override { DeviceClock::Reset(); }
  // May be called again within a test: the best score and the controller are replaced, while the
  // inventory, the missions and the random sequence carry on. An empty list stands for the two
  // default skins, so a controller without rewards cannot be made here.
  RandomMissionController& Make(int best, std::vector<RandomMission::SkinPtr> rewards = {}) {
    Korvi::Save::SaveDict d{{"global", best}};
    highScores.Load(&d);
    if (rewards.empty()) rewards = {first, second};
    controller = std::make_unique<RandomMissionController>(std::move(rewards), equipment, inventory, missions,
                                                           highScores, random);
    controller->Initialize();
    return *controller;
  }
  // Opens a game and lets the controller interrupt it; whether it built an offer.
  bool OpenGame(bool isNewGame) {
    zolt::GameStarter::OnOpenGame().Invoke(zolt::GameOpenPayload{zolt::GameMode::Normal, isNewGame, 0});
    // A copy taken after the event and before Interrupt, so only an offer built by Interrupt
    // counts. One still pending from an earlier game compares equal and is not counted twice.
    auto before = controller->PendingOffer();
    auto task = controller->Interrupt();
    EXPECT_TRUE(task.IsDone());
    return controller->PendingOffer() != before;
  }
  int Offers(bool isNewGame, int games) {
    int offers = 0;
    for (int i = 0; i < games; ++i) offers += OpenGame(isNewGame) ? 1 : 0;
    return offers;
  }

  // Members are built in this order and destroyed in reverse: the fixture needs the folder's path,
  // and the controller goes before the objects it was given.
  zolt_test::TempDir dir;
  zolt_test::SaveFixture fixture{dir.path()};
  std::shared_ptr<zolt::IntegratedSkin> first = Skin(4001, "skin_a"), second = Skin(4002, "skin_b"),
                                        original = Skin(4000, "skin_base");
  Korvi::ItemSystem::Inventory inventory;
  zolt::Equipment equipment;
  MissionManager missions;
  zolt::HighScoreManager highScores;
  engine::Random random{3};
  std::unique_ptr<RandomMissionController> controller;
};

TEST_F(RandomMissions, TheTargetIsTheNextTenThousandAboveTheBest) {
  // The target is strictly above the best, so a best on a multiple moves on to the next one: 9999
  // gives 10000, but 10000 gives 20000.
  for (auto [best, target] : std::vector<std::pair<int, int>>{
           {100, 10000}, {9999, 10000}, {10000, 20000}, {25000, 30000}, {30000, 40000}}) {
    EXPECT_EQ(Make(best).GetTargetScore(), target) << best;
  }
}

TEST_F(RandomMissions, AnOfferComesOnlyInNewGamesWithABestOfFiveThousand) {
  Make(4999);
  // 200 games rule out luck: at a rate of one in four, a run without an offer has a chance of
  // about 0.75^200, or 10^-25.
  EXPECT_EQ(Offers(true, 200), 0);
  Make(5000);
  EXPECT_EQ(Offers(false, 200), 0);
  const int offers = Offers(true, 2000);
  // Between 440 and 560 offers pass. The standard deviation of the rate over 2000 games is about
  // 0.01, so the tolerance is about three of them.
  EXPECT_NEAR(offers / 2000.0, 0.25, 0.03);

  const auto& offer = controller->PendingOffer();
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->TargetScore(), 10000);
  EXPECT_EQ(offer->MissionDescription(), "Reach score 10000");
  EXPECT_EQ(offer->Original(), original);
  // Only offered: neither current nor in the set.
  EXPECT_FALSE(controller->CurrentMission());
  EXPECT_EQ(missions.Count(), 0u);
}

TEST_F(RandomMissions, TheRewardIsASkinNotYetOwnedAndNoneIsOfferedWhenAllAre) {
  Make(8000);
  inventory.Obtain(*first, 1, -1);
  // Drawn repeatedly, because a single draw could give second by luck even if first were still in
  // play.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(controller->SelectRewardItem(), second);
  inventory.Obtain(*second, 1, -1);
  EXPECT_TRUE(controller->AlreadyHaveEveryRewards());
  EXPECT_EQ(controller->SelectRewardItem(), nullptr);
  EXPECT_EQ(controller->OfferRandomMission(), nullptr);

  // An unset entry counts as owned instead of being drawn for ever.
  Make(8000, {nullptr, first});
  EXPECT_TRUE(controller->AlreadyHaveEveryRewards());
  EXPECT_EQ(controller->OfferRandomMission(), nullptr);
}

TEST_F(RandomMissions, CompletingGrantsTheSkinAndBlocksOffersForTheRestOfTheDay) {
  Make(8000);
  // Leaves first as the only reward that can be drawn, so the rest of the test can name it.
  inventory.Obtain(*second, 1, -1);
  auto mission = controller->OfferRandomMission();
  ASSERT_TRUE(mission);
  ASSERT_EQ(mission->Reward(), first);
  // No game's score is linked: the mission is not reached.
  EXPECT_FALSE(mission->CheckMissionComplete()());

  std::vector<std::shared_ptr<RandomMission>> deleted;
  auto sub = controller->OnRandomMissionDeleted().Subscribe(
      [&](const std::shared_ptr<RandomMission>& m) { deleted.push_back(m); });
  std::vector<int> actions;
  auto stock = inventory.OnStockUpdated().Subscribe(
      [&](const Korvi::ItemSystem::InventoryUpdatedPayload& p) { actions.push_back(p.actionId); });
  // The first call fetches the action, the second runs it. That one action has to grant the skin,
  // store the time and announce the mission's removal.
  mission->MissionComplete()();
  EXPECT_EQ(inventory.GetStock(*first), 1);
  EXPECT_EQ(actions, (std::vector<int>{20008}));
  EXPECT_EQ(deleted.size(), 1u);
  EXPECT_EQ(controller->LastClearDate(), "2026-05-03T23:00:00");
  EXPECT_TRUE(controller->HaveClearedMissionToday());
  EXPECT_EQ(Offers(true, 200), 0);

  // Failing without a current mission changes nothing and tells no one.
  controller->MissionFail();
  EXPECT_EQ(deleted.size(), 1u);
  EXPECT_EQ(equipment.GetItem("skin"), original);
}

TEST_F(RandomMissions, OnlyAClearOnTodaysDateCountsAsToday) {
  struct Case {
    const char* stored;
    bool today;
  };
  // Now is 3 May 2026: midnight of that day counts, one second earlier does not, and the year is
  // compared as well.
  for (const Case& c : std::vector<Case>{{"", false},
                                         {"2026-05-03T00:00:00", true},
                                         {"2026-05-02T23:59:59", false},
                                         {"2025-05-03T12:00:00", false},  // same day, a year before
                                         {"not a date", false}}) {
    // Stored before Make, so the value is there whether the controller reads it while being set up
    // or only when asked.
    engine::Settings::SetString(RandomMissionController::kLastClearDateKey, c.stored);
    EXPECT_EQ(Make(8000).HaveClearedMissionToday(), c.today) << c.stored;
  }
}

}  // namespace
