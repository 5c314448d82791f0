// The plant's moods, growth and catch-up on a virtual clock: the timed
// transitions replayed at their exact due moments, recovery, the growth reward
// and the watering reminder left when the app goes away.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "home/plant/DailyPlantApplicationFocusHandler.h"
#include "home/plant/DailyPlantManager.h"
#include "home/plant/Plant.h"
#include "home/plant/PlantController.h"
#include "shell/notifications/NotificationManager.h"
#include "tests/home/plant_support.h"
#include "framework/economy/currency/ICurrencyManager.h"
#include "framework/economy/currency/ICurrencyType.h"
#include "tests/support/FakeInGameConfig.h"

namespace {

using testsupport::FakeInGameConfig;
using plantsupport::Local;
using Korvi::DateTime;
using Korvi::TimeSpan;
using zolt::Plant;
using zolt::PlantController;
using zolt::PlantData;
using State = zolt::PlantState;

// Builds plant data by hand, so a test can start in any mood. The level is computed from the
// points by the model's own GetGrowthLevel, which keeps the two fields in agreement. Both times
// are DateTime, so swapping them would still compile.
PlantData Data(State s, DateTime watered, DateTime changed, float points = 0) {
  PlantData d;
  d.name = "Fern";
  d.state = s;
  d.growthPoint = points;
  d.growthLevel = Plant::GetGrowthLevel(points);
  d.lastWateredTime = watered;
  d.stateChangedTime = changed;
  return d;
}

// Each plant starts at 10 points. The Perfect gain fits the hours since the last watering divided
// by 3 (4.5 / 3 = 1.5); Satisfied at 10 hours and Thirsty at 40 both give 2, and Happy gives
// nothing.
TEST(PlantModel, WateringRaisesWaterThenGrowThenTheMoodAndGrowsByTheMood) {
  const DateTime t0 = Local(2026, 5, 4, 8);
  struct Case {
    State state;
    TimeSpan sinceWatered;
    float gain;
  } cases[] = {
      {State::Happy, TimeSpan::FromHours(1), 0},
      {State::Perfect, TimeSpan::FromHours(4.5), 1.5f},
      {State::Satisfied, TimeSpan::FromHours(10), 2},
      {State::Thirsty, TimeSpan::FromHours(40), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(zolt::PlantStateName(c.state));
    Plant plant(Data(c.state, t0, t0, 10));
    std::vector<std::string> order;
    auto a = plant.OnWater.Subscribe([&] { order.push_back("water"); });
    auto b = plant.OnGrow.Subscribe([&](int, int) { order.push_back("grow"); });
    // The Happy case raises this event too, with Happy at both ends, so a listener can't take the
    // event as proof that the mood differs.
    auto s = plant.OnStateChanged.Subscribe([&](State from, State to) {
      EXPECT_EQ(from, c.state);
      EXPECT_EQ(to, State::Happy);
      order.push_back("mood");
    });
    const DateTime at = t0 + c.sinceWatered;
    plant.Water(at);
    EXPECT_EQ(order, (std::vector<std::string>{"water", "grow", "mood"}));
    EXPECT_FLOAT_EQ(plant.GrowthPoint, 10 + c.gain);
    EXPECT_EQ(plant.LastWateredTime, at);
    EXPECT_EQ(plant.StateChangedTime, at);
  }
}

// Watering a dry plant still raises OnWater but gives no points and no new mood, and Wither has no
// step left below Dry. Recover leads out, one step for each call.
TEST(PlantModel, ADryPlantOnlyRecoversOneStepAtATimeAndPointsStopAt62) {
  const DateTime t0 = Local(2026, 5, 4, 8);
  Plant dry(Data(State::Dry, t0, t0, 5));
  int waters = 0;
  auto w = dry.OnWater.Subscribe([&] { ++waters; });
  dry.Water(t0 + TimeSpan::FromHours(1));
  dry.Wither(t0 + TimeSpan::FromHours(1));
  EXPECT_EQ(waters, 1);
  EXPECT_EQ(dry.CurrentState, State::Dry);
  EXPECT_FLOAT_EQ(dry.GrowthPoint, 5);
  dry.Recover(t0 + TimeSpan::FromHours(2));
  EXPECT_EQ(dry.CurrentState, State::Recovering);
  dry.Recover(t0 + TimeSpan::FromHours(3));
  EXPECT_EQ(dry.CurrentState, State::Thirsty);

  // 61.5 + 2 would be 63.5, so the gain is cut at 62, which counts as the top level, 9. The last
  // two checks sit just under a bound: 2.99 is still level 0 and 60.99 still level 8.
  Plant big(Data(State::Thirsty, t0, t0, 61.5f));
  big.Water(t0 + TimeSpan::FromHours(30));
  EXPECT_FLOAT_EQ(big.GrowthPoint, 62);
  EXPECT_EQ(big.GrowthLevel, 9);
  EXPECT_TRUE(big.IsGrowthLevelMax());
  EXPECT_EQ(Plant::GetGrowthLevel(2.99f), 0);
  EXPECT_EQ(Plant::GetGrowthLevel(60.99f), 8);
}

class PlantControllerTest : public ::testing::Test, public plantsupport::PlantClockFixture {
 protected:
  // A plant watered at `watered` and then left alone.
  std::unique_ptr<PlantController> WateredAt(const DateTime& watered) {
    // Registration comes a minute before the watering so that the two moments differ. A new plant
    // can be watered at once, so Water takes effect and leaves it Happy, with LastWateredTime
    // equal to `watered`.
    SetLocal(watered - TimeSpan::FromMinutes(1));
    auto c = std::make_unique<PlantController>(false);
    c->RegisterNewPlant("Fern");
    SetLocal(watered);
    c->Water();
    return c;
  }
  std::unique_ptr<PlantController> Reloaded() {
    // Without this wait the new controller could load a save that lacks the latest change.
    Korvi::Save::SaveManager::WaitForPendingWrites();
    return std::make_unique<PlantController>(false);
  }
};

TEST_F(PlantControllerTest, ANewPlantIsPerfectWaterableAndItsFirstWateringGrowsIt) {
  auto c = std::make_unique<PlantController>(false);
  EXPECT_FALSE(c->HavePlant());
  c->RegisterNewPlant("Fern");
  ASSERT_TRUE(c->HavePlant());
  EXPECT_EQ(c->CurrentPlant()->CurrentState, State::Perfect);
  // A fresh plant counts as watered 4 hours ago; with a cooldown of 3 hours that leaves minus 1,
  // so a negative value means it can be watered. The first gain is then at least 4 / 3 points.
  EXPECT_EQ(c->TimeLeftToNextWater(), -TimeSpan::FromHours(1));
  c->Water();
  EXPECT_GE(c->CurrentPlant()->GrowthPoint, 4.0f / 3.0f);
  EXPECT_EQ(c->TimeLeftToNextWater(), TimeSpan::FromHours(3));
  RunClock(TimeSpan::FromSeconds(5));
  EXPECT_EQ(c->TimeLeftToNextWater(), TimeSpan::FromHours(3) - TimeSpan::FromSeconds(5));
  EXPECT_EQ(Reloaded()->CurrentPlant()->Name, "Fern");
}

// Left alone after a watering, the plant is caught up when the app comes back;
// each replayed step carries its own due moment.
TEST_F(PlantControllerTest, CatchUpAtExactDueMoments) {
  // Counted from the watering, Perfect starts at 3 hours, Satisfied at 6, Thirsty at 24 and Dry at
  // 72, with the bound itself included. A late return must not shift the date: back after 30
  // hours, the change is still stamped at 24.
  const DateTime w = Local(2026, 5, 4, 9);
  struct Case {
    TimeSpan away;
    State state;
    TimeSpan changedAfterWatering;
  } cases[] = {
      {TimeSpan::FromHours(3) - TimeSpan::FromSeconds(1), State::Happy, {}},
      {TimeSpan::FromHours(3), State::Perfect, TimeSpan::FromHours(3)},
      {TimeSpan::FromHours(6), State::Satisfied, TimeSpan::FromHours(6)},
      {TimeSpan::FromHours(24), State::Thirsty, TimeSpan::FromHours(24)},
      {TimeSpan::FromHours(30), State::Thirsty, TimeSpan::FromHours(24)},
      {TimeSpan::FromHours(72) - TimeSpan::FromSeconds(1), State::Thirsty, TimeSpan::FromHours(24)},
      {TimeSpan::FromHours(72), State::Dry, TimeSpan::FromHours(72)},
      {TimeSpan::FromHours(80), State::Dry, TimeSpan::FromHours(72)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.away.TotalHours());
    auto controller = WateredAt(w);
    // Stopped before the clock jumps, so that the steps come from ProcessPlantState and not from a
    // running timer.
    controller->StopSchedule();  // the app went away
    std::vector<std::pair<State, State>> raised;
    auto sub = controller->OnStateChanged.Subscribe([&](State a, State b) { raised.emplace_back(a, b); });
    SetLocal(w + c.away);
    controller->ProcessPlantState();
    const Plant& p = *controller->CurrentPlant();
    EXPECT_EQ(p.CurrentState, c.state);
    EXPECT_EQ(p.StateChangedTime, w + c.changedAfterWatering);
    ASSERT_FALSE(raised.empty());
    // The last event spans the whole catch-up: after 80 hours it reads Happy to Dry, not Thirsty
    // to Dry. One second before the first bound it reads Happy to Happy, so it is raised even when
    // no step was due.
    EXPECT_EQ(raised.back(), std::make_pair(State::Happy, c.state));
    // The next run loads what was saved and agrees.
    const auto again = Reloaded();
    EXPECT_EQ(again->CurrentPlant()->CurrentState, c.state);
    EXPECT_EQ(again->CurrentPlant()->StateChangedTime, w + c.changedAfterWatering);
    // The handler writes to `raised` by reference, so it is detached before that vector goes out
    // of scope.
    sub.Dispose();
  }
}

TEST_F(PlantControllerTest, ADryPlantIsLeftAloneByTheCatchUp) {
  auto c = WateredAt(Local(2026, 5, 4, 9));
  SetLocal(Local(2026, 5, 8, 9));
  c->ProcessPlantState();
  ASSERT_EQ(c->CurrentPlant()->CurrentState, State::Dry);
  // Counting starts once the plant is dry, 96 hours after its watering. The jump to the 20th tries
  // the catch-up and the four hours of minute steps try the schedule; neither may raise even a
  // same-mood event.
  int raised = 0;
  auto sub = c->OnStateChanged.Subscribe([&](State, State) { ++raised; });
  SetLocal(Local(2026, 5, 20, 9));
  c->ProcessPlantState();
  RunClock(TimeSpan::FromHours(4), TimeSpan::FromMinutes(1));
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(c->CurrentPlant()->CurrentState, State::Dry);
}

// Recovery begun at 10:00 ends at 13:00 on the running timer, and the thirsty
// span is counted from 13:00.
TEST_F(PlantControllerTest, APlantRecoveringAtTenIsThirstyAtOneAndDryTwoDaysLater) {
  auto c = WateredAt(Local(2026, 5, 1, 9));
  SetLocal(Local(2026, 5, 4, 10));
  c->ProcessPlantState();
  ASSERT_EQ(c->CurrentPlant()->CurrentState, State::Dry);
  c->Recover();
  EXPECT_EQ(c->CurrentPlant()->CurrentState, State::Recovering);
  EXPECT_EQ(c->RecoverTime(), Local(2026, 5, 4, 13));
  RunClock(TimeSpan::FromHours(3) - TimeSpan::FromMinutes(1), TimeSpan::FromMinutes(1));
  EXPECT_EQ(c->CurrentPlant()->CurrentState, State::Recovering);
  // The clock passes from 12:59 to 13:01, yet the change is dated 13:00: the due moment counts,
  // not the tick that noticed it.
  RunClock(TimeSpan::FromMinutes(2), TimeSpan::FromMinutes(1));
  EXPECT_EQ(c->CurrentPlant()->CurrentState, State::Thirsty);
  EXPECT_EQ(c->CurrentPlant()->StateChangedTime, Local(2026, 5, 4, 13));
  c->StopSchedule();
  // Thirst lasts 48 hours, the same span as from 24 to 72 hours after a watering. The last
  // watering is still that of the 1st, so counting from it would dry the plant at once.
  SetLocal(Local(2026, 5, 6, 13) - TimeSpan::FromSeconds(1));
  c->ProcessPlantState();
  EXPECT_EQ(c->CurrentPlant()->CurrentState, State::Thirsty);
  SetLocal(Local(2026, 5, 6, 13));
  c->ProcessPlantState();
  EXPECT_EQ(c->CurrentPlant()->CurrentState, State::Dry);
}

TEST_F(PlantControllerTest, SeveralLevelsBeforeAClaimPayOneRewardThatSurvivesARestart) {
  FakeInGameConfig config;
  struct Coins : Korvi::Currency::ICurrencyManager {
    int gained = 0;
    int GetAmount(const Korvi::Currency::ICurrencyType&) override { return gained; }
    bool HaveGreaterOrEqual(const Korvi::Currency::ICurrencyType&, int) override { return true; }
    bool TryUse(const Korvi::Currency::ICurrencyType&, int, int, int) override { return false; }
    void Gain(const Korvi::Currency::ICurrencyType&, int amount, int actionId, int) override {
      EXPECT_EQ(actionId, 20024);
      gained += amount;
    }
  } coins;
  {
    auto c = WateredAt(Local(2026, 5, 4, 9));
    // 30 hours lies between the bounds of 24 and 72, so the plant is Thirsty at each turn. Three
    // gains of 2 on top of the first watering's 4 / 3 make at least 7.3 points.
    for (int i = 0; i < 3; ++i) {  // thirsty waterings, 2 points each
      SetLocal(c->CurrentPlant()->LastWateredTime + TimeSpan::FromHours(30));
      c->ProcessPlantState();
      c->Water();
    }
    ASSERT_GE(c->CurrentPlant()->GrowthLevel, 2);
    EXPECT_TRUE(c->GrowthRewardBuffered());
  }
  Korvi::Save::SaveManager::WaitForPendingWrites();
  auto& go = backend.engine().PersistentScene().CreateObject("Plant");
  struct Coin : Korvi::Currency::ICurrencyType {
    std::string n = "coin";
    const std::string& CurrencyName() const override { return n; }
  } coinType;
  const Korvi::Currency::ICurrencyType* coin = &coinType;
  auto& manager = go.AddComponent<zolt::DailyPlantManager>(zolt::DailyPlantManager::Config{&coins, coin, &config, false});
  // This controller has seen no watering, so the buffered reward can only come from the save
  // written by the one above.
  EXPECT_TRUE(manager.GetPlantController()->GrowthRewardBuffered());
  manager.ClaimReward();
  // The first claim empties the buffer, so the second pays nothing and the levels gained together
  // yield 500.
  manager.ClaimReward();
  EXPECT_EQ(coins.gained, 500);
}

TEST_F(PlantControllerTest, RankFiveUnlocksTheFeatureOnce) {
  FakeInGameConfig config;
  auto& go = backend.engine().PersistentScene().CreateObject("Plant");
  go.AddComponent<zolt::DailyPlantManager>(zolt::DailyPlantManager::Config{nullptr, nullptr, &config, false});
  // The manager's object is inactive while the feature is locked, yet it must still hear rank
  // events, since one of them unlocks it.
  EXPECT_FALSE(go.activeSelf());
  zolt::EventBroadcaster::Broadcast(zolt::RankUpEvent(4));
  EXPECT_FALSE(config.DailyPlantUnlocked());
  zolt::EventBroadcaster::Broadcast(zolt::RankUpEvent(5));
  EXPECT_TRUE(config.DailyPlantUnlocked());
}

// The reminder left when the app loses focus: at the end of the cooldown by the
// device's clock, only between 09:00 and midnight, and none for a time already
// past (a waterable or dry plant).
class PlantReminderTest : public PlantControllerTest {
 protected:
  PlantReminderTest()
      : service((std::filesystem::path(dir.path()) / "notifications.json").string(), nullptr) {
    auto& go = backend.engine().PersistentScene().CreateObject("Notifications");
    notifications = &go.AddComponent<zolt::NotificationManager>(service);
    backend.Step(0);
  }
  // Waters the plant at `watered` (none: a new plant never watered), leaves the
  // app at `leave`, and answers what is pending.
  std::optional<platform::PendingNotification> LeaveAt(std::optional<DateTime> watered, DateTime leave,
                                                       bool korean = false) {
    // A plant never watered is registered at the moment of leaving, so its cooldown already ended
    // an hour before.
    SetLocal(watered ? *watered - TimeSpan::FromMinutes(1) : leave);
    auto& go = backend.engine().PersistentScene().CreateObject("Plant");
    FakeInGameConfig config;
    auto& manager = go.AddComponent<zolt::DailyPlantManager>(zolt::DailyPlantManager::Config{nullptr, nullptr, &config, false});
    auto& focus = backend.engine().PersistentScene().CreateObject("Focus");
    focus.AddComponent<zolt::DailyPlantApplicationFocusHandler>(manager, [korean] { return korean; });
    manager.GetPlantController()->RegisterNewPlant("Fern");
    if (watered) {
      SetLocal(*watered);
      manager.GetPlantController()->Water();
    }
    SetLocal(leave);
    manager.GetPlantController()->ProcessPlantState();
    backend.engine().NotifyFocus(false);
    // Copied out while the app is away, because regaining focus empties the list.
    std::optional<platform::PendingNotification> out;
    if (!service.Pending().empty()) out = service.Pending().front();
    backend.engine().NotifyFocus(true);
    EXPECT_TRUE(service.Pending().empty()) << "focus regained cancels the reminder";
    // The manager holds the address of the local `config`, so both objects must go before the
    // return. Deleting the saves afterwards keeps this plant out of the next call in the same
    // test.
    backend.engine().Destroy(go);
    backend.engine().Destroy(focus);
    backend.Step(0);
    Korvi::Save::SaveManager::DeleteAllSaveFiles();
    Korvi::Save::SaveManager::Initialize();
    return out;
  }
  static int64_t Unix(const DateTime& local) {
    // Local time here is 9 hours ahead of UTC. The constant is the tick count at the Unix epoch,
    // so 09:00 local becomes the Unix second of 00:00 UTC on the same day.
    const DateTime utc = local.AddHours(-9);
    return (utc.Ticks() - 621'355'968'000'000'000LL) / Korvi::DateTime::TicksPerSecond;
  }

  platform::LocalNotifications service;
  zolt::NotificationManager* notifications = nullptr;
};

TEST_F(PlantReminderTest, TheReminderWindowIsNineToMidnightAtTheCooldownsEnd) {
  struct Case {
    DateTime watered;
    bool scheduled;
  } cases[] = {
      {Local(2026, 5, 4, 4, 30), false},      // waterable 07:30
      {Local(2026, 5, 4, 5, 59, 59), false},  // 08:59:59
      {Local(2026, 5, 4, 6, 0), true},        // 09:00
      {Local(2026, 5, 4, 18, 0), true},       // 21:00
      {Local(2026, 5, 4, 20, 59, 59), true},  // 23:59:59
      {Local(2026, 5, 4, 21, 0), false},      // 00:00 the next day
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.watered.ToString("HH:mm:ss"));
    // Ten minutes after the watering the due time is still 2 hours 50 minutes ahead, so the window
    // alone decides. 09:00 itself is inside it and midnight is outside.
    const auto r = LeaveAt(c.watered, c.watered + TimeSpan::FromMinutes(10));
    ASSERT_EQ(r.has_value(), c.scheduled);
    if (!r) continue;
    EXPECT_EQ(r->id, 1);
    EXPECT_EQ(r->channelId, "korvizolt");
    EXPECT_EQ(r->fireTimeUtc, Unix(c.watered + TimeSpan::FromHours(3)));
    EXPECT_EQ(r->title, "Time to water Fern");
    EXPECT_EQ(r->body, "It's waiting for you!");
  }
}

// In these three calls the cooldown ends at 11:00, inside the window, so it is the elapsed time
// that rules the reminder out and not the hour.
TEST_F(PlantReminderTest, AReminderWhoseTimeIsPastIsNotLeft) {
  // A new plant is waterable at once; at 12:00 its reminder would be for 11:00.
  EXPECT_FALSE(LeaveAt(std::nullopt, Local(2026, 5, 4, 12)).has_value());
  // Watered at 08:00, left at 11:30: waterable since 11:00.
  EXPECT_FALSE(LeaveAt(Local(2026, 5, 4, 8), Local(2026, 5, 4, 11, 30)).has_value());
  // Dry: watering would do nothing.
  EXPECT_FALSE(LeaveAt(Local(2026, 5, 1, 8), Local(2026, 5, 4, 12)).has_value());
}

TEST_F(PlantReminderTest, TheReminderSpeaksTheSystemLanguage) {
  // The last argument becomes the answer to the focus handler's language question. The reminder is
  // due at 21:00, inside the window, so there is a text to read.
  const auto r = LeaveAt(Local(2026, 5, 4, 18), Local(2026, 5, 4, 18, 5), true);
  ASSERT_TRUE(r.has_value());
  EXPECT_EQ(r->title, "Fern에게 물을 줄 시간입니다");
  EXPECT_EQ(r->body, "당신을 기다리고 있어요!");
}

}  // namespace
