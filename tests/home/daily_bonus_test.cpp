// The login bonus: which day is offered on which calendar day, what a claim pays
// and flies, and a day change while the popup is open.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "engine/assets/ContentLoader.h"
#include "framework/time/KorviDateTime.h"
#include "home/dailybonus/DailyBonusData.h"
#include "home/dailybonus/DailyBonusInterrupter.h"
#include "home/dailybonus/DailyBonusPopup.h"
#include "home/dailybonus/DailyBonusTransportableHandler.h"
#include "tests/home/daily_support.h"
#include "tests/support/FakeInGameConfig.h"

namespace {

using Korvi::DateTime;
using Korvi::KorviDateTime;
using zolt::DailyBonusData;
using zolt::DailyBonusInterrupter;

const DateTime kBase(2026, 3, 1);

// Remembers the day each opening was asked to show.
class DayRecorder : public UIPopup {
 public:
  explicit DayRecorder(std::vector<int>& days) : days_(days) {}

 protected:
  void OpenImpl(const UIPropertiesPtr& p) override { days_.push_back(p->GetInt("day")); }

 private:
  std::vector<int>& days_;
};

class DailyBonus : public ::testing::Test, protected dailytest::FrameRig {
 protected:
  DailyBonus() {
    AddPopup(DailyBonusInterrupter::kPopupId, [this](engine::GameObject& go) { go.AddComponent<DayRecorder>(offered); });
    SetDate(0);
  }
  void SetDate(int day) { KorviDateTime::OverrideToday(kBase.AddDays(day)); }
  DailyBonusInterrupter& Create() {
    bonus = &root->AddChild("DailyBonus").AddComponent<DailyBonusInterrupter>(*frame, config);
    Step();
    return *bonus;
  }
  // A run on a later date: what a start reads from the saved cycle.
  void RestartOn(int day) {
    Restart();
    SetDate(day);
    Create();
  }
  static void DayPassed() { zolt::EventBroadcaster::Broadcast(zolt::DayPassedEvent()); }
  // The home screen opens: the offered day, or 0 when nothing is due.
  int Visit() {
    if (!bonus->ShouldInterrupt()) return 0;
    const size_t before = offered.size();
    engine::Task<> step = bonus->Interrupt();
    Step();
    EXPECT_EQ(offered.size(), before + 1);
    frame->CloseTopPopup();
    Step(30);
    EXPECT_TRUE(step.IsDone());
    return offered.empty() ? 0 : offered.back();
  }

  testsupport::FakeInGameConfig config;
  DailyBonusInterrupter* bonus = nullptr;
  std::vector<int> offered;
};

TEST_F(DailyBonus, TheCycleMovesOneDayPerClaimedCalendarDay) {
  config.footer = true;
  Create();
  // Calendar day (from 1 March), day changes reported while running, the day offered.
  struct Row {
    int date;
    int reports;
    int offered;
  };
  const std::vector<Row> table = {
      {0, 0, 1}, {0, 0, 0},             // a fresh install is offered day 1 once
      {1, 1, 2}, {2, 1, 3}, {2, 1, 0},  // a report of the day already claimed
      {5, 2, 4},                        // missed days neither skip nor reset; two reports, one offer
      {6, 1, 5}, {7, 1, 6}, {8, 1, 7}, {9, 1, 1},  // 7 is followed by 1
  };
  for (const Row& r : table) {
    SCOPED_TRACE(r.date);
    SetDate(r.date);
    for (int i = 0; i < r.reports; ++i) DayPassed();
    EXPECT_EQ(Visit(), r.offered);
  }
  EXPECT_EQ(bonus->Bonus().Day(), 2);

  // The next start reads the cycle: nothing on the day claimed, the next day on the next.
  RestartOn(9);
  EXPECT_EQ(Visit(), 0);
  RestartOn(12);
  EXPECT_EQ(Visit(), 2);
}

TEST_F(DailyBonus, NothingIsOfferedBeforeTheFooterUnlocksAndTheUnlockArmsIt) {
  Create();
  DayPassed();
  EXPECT_EQ(Visit(), 0);
  config.UnlockFooterPanel();
  EXPECT_EQ(Visit(), 1);
  config.UnlockDailyPlant();  // a later update arms nothing
  EXPECT_EQ(Visit(), 0);
}

TEST_F(DailyBonus, ADayChangeWhileThePopupIsOpenIsNeitherSwallowedNorPaidTwice) {
  config.footer = true;
  Create();
  engine::Task<> step = bonus->Interrupt();
  Step();
  SetDate(1);
  DayPassed();
  frame->CloseTopPopup();
  Step(30);
  ASSERT_TRUE(step.IsDone());
  // The claim counted for the day it was opened on; the new day's bonus is still due.
  EXPECT_EQ(bonus->Bonus().LastClaim(), kBase);
  EXPECT_EQ(Visit(), 2);
  EXPECT_EQ(Visit(), 0);
  EXPECT_EQ(bonus->Bonus().LastClaim(), kBase.AddDays(1));
}

TEST(DailyBonusData, ADayWithoutARowGetsTheFirstRowAndBadFilesNameTheirField) {
  const DailyBonusData data = DailyBonusData::Load(engine::ContentLoader::ParseJson(
      R"({"days": [{"day": 2, "rewards": [{"type": "currency", "id": "coin", "quantity": 500}]},
                  {"day": 5, "rewards": [{"type": "item", "id": "hammer", "quantity": 1}]}]})",
      "daily_bonus.json"));
  EXPECT_EQ(data.GetDailyBonusRewards(5).front().id, "hammer");
  EXPECT_EQ(data.GetDailyBonusRewards(3).front().quantity, 500);

  for (const char* bad : {R"({"days": []})", R"({"days": [{"day": 8, "rewards": []}]})",
                          R"({"days": [{"day": 1, "rewards": [{"type": "gem", "id": "coin", "quantity": 1}]}]})",
                          R"({"days": [{"day": 1, "rewards": [{"type": "item", "id": "coin", "quantity": -1}]}]})"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(DailyBonusData::Load(engine::ContentLoader::ParseJson(bad, "daily_bonus.json")),
                 engine::ContentError);
  }
}

class BonusPopup : public ::testing::Test, protected dailytest::FrameRig {
 protected:
  BonusPopup() {
    AddPopup("daily_bonus", [this](engine::GameObject& go) {
      zolt::DailyBonusPopup::Parts parts;
      parts.dailyBonusData = &data;
      parts.currencyManager = &currencies;
      parts.coin = &coin;
      parts.sCoin = &sCoin;
      popup = &go.AddComponent<zolt::DailyBonusPopup>(parts);
    });
  }
  zolt::DailyBonusPopup& Open(int day) {
    Step(30);  // the last close has finished
    UIPropertiesPtr bag = UIProperties::Get();
    bag->Set("day", day);
    frame->ShowPopup("daily_bonus", bag);
    Step();
    return *popup;
  }

  DailyBonusData data{{{1, {{DailyBonusData::RewardType::Currency, "coin", 500}}},
                       {7,
                        {{DailyBonusData::RewardType::Currency, "s_coin", 2},
                         {DailyBonusData::RewardType::Item, "hammer", 1}}}}};
  recordstest::FakeCurrencyManager currencies;
  recordstest::TestCurrency coin{"coin"};
  recordstest::TestCurrency sCoin{"s_coin"};
  zolt::DailyBonusPopup* popup = nullptr;
};

TEST_F(BonusPopup, ClaimsPayTodaysRewardsOnceWithTheDaysActionId) {
  Open(1).Claim();
  popup->Claim();  // a second press before the close pays nothing
  Open(1).ClaimDouble();
  Open(7).Claim();  // the item entry is not granted
  Open(7).ClaimDouble();
  using G = recordstest::FakeCurrencyManager::Gain_;
  ASSERT_EQ(currencies.gains.size(), 4u);
  const std::vector<G> expected = {{"coin", 500, 20014}, {"coin", 1000, 40008}, {"s_coin", 2, 20020}, {"s_coin", 4, 40014}};
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(currencies.gains[i].currency, expected[i].currency);
    EXPECT_EQ(currencies.gains[i].amount, expected[i].amount);
    EXPECT_EQ(currencies.gains[i].actionId, expected[i].actionId);
  }
  EXPECT_EQ(zolt::DailyBonusPopup::GetClaimActionId(0, false), -1);
  EXPECT_EQ(zolt::DailyBonusPopup::GetClaimActionId(8, true), -1);
}

TEST(DailyBonusFlights, IconCountsAreHundredsOfCoinsAndUnitsOfEverythingElse) {
  using E = DailyBonusData::DailyBonusRewardEntry;
  using T = DailyBonusData::RewardType;
  EXPECT_EQ(zolt::DailyBonusTransportableHandler::GetCoinCount(E{T::Currency, "coin", 500}), 5);
  EXPECT_EQ(zolt::DailyBonusTransportableHandler::GetCoinCount(E{T::Currency, "coin", 1000}), 10);
  EXPECT_EQ(zolt::DailyBonusTransportableHandler::GetCoinCount(E{T::Currency, "coin", 99}), 0);
  EXPECT_EQ(zolt::DailyBonusTransportableHandler::GetCoinCount(E{T::Currency, "s_coin", 2}), 2);
}

}  // namespace
