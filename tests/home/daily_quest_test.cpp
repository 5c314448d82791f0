// The daily quest chain on a fixed clock: the beginner quests and a day's Normal and
// Bonus quests with their rewards, what a day change does to each state, a game that
// ends between midnight and the day poll, and what the save brings back.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "framework/save/SaveManager.h"
#include "framework/save/nrbf/SaveDict.h"
#include "tests/engine/TestSupport.h"
#include "tests/home/daily_quest_support.h"

namespace {

using Korvi::DateTime;
using Type = zolt::DailyQuest::Type;
using questtest::Grant;

struct Shown {
  Type type;
  int current;
  int objective;
  DateTime day;
  bool operator==(const Shown&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Shown& s) {
  return os << zolt::ToString(s.type) << " " << s.current << "/" << s.objective << " of "
            << s.day.ToString("yyyy-MM-dd");
}

std::optional<Shown> Current(const zolt::DailyQuestManager& m) {
  auto q = m.CurrentDailyQuest();
  if (!q) return std::nullopt;
  return Shown{q->QuestType, q->Current, q->Objective, q->Day};
}

class DailyQuestChain : public ::testing::Test, protected questtest::QuestWorld {
 protected:
  DailyQuestChain() {
    Korvi::Save::SaveManager::Initialize();
    zolt::EventBroadcaster::Subscribe(this, &DailyQuestChain::OnComplete);
  }
  ~DailyQuestChain() override {
    zolt::EventBroadcaster::Unsubscribe(this, &DailyQuestChain::OnComplete);
    Korvi::Save::SaveManager::WaitForPendingWrites();
  }
  void OnComplete(const zolt::QuestCompleteEvent& e) { completed.push_back({e.type, e.date}); }
  // Counts the manager's two notifications from now on.
  void Listen(zolt::DailyQuestManager& m) {
    progressedSub = m.OnDailyQuestProgressed.Subscribe([this] { ++progressed; });
    newDaySub = m.OnNewDailyQuestDayPassed.Subscribe([this] { ++newDays; });
  }

  const DateTime day1{2026, 3, 14};
  const DateTime day2{2026, 3, 15};
  testsupport::TempDir dir;
  engine::HeadlessBackend backend{{dir.path(), 1}};
  std::vector<std::pair<Type, DateTime>> completed;
  int progressed = 0, newDays = 0;
  engine::Subscription progressedSub, newDaySub;
};

TEST_F(DailyQuestChain, BeginnerThenSpecialThenADaysNormalAndBonusEachPayOnce) {
  auto m = Boot();
  Listen(*m);
  EXPECT_EQ(Current(*m), (Shown{Type::Beginner, 0, 2, day1}));

  // Only a normal game played to its end counts.
  Game(zolt::GameMode::Normal, zolt::GameOverType::RESTART);
  Game(zolt::GameMode::Number);
  EXPECT_EQ(Current(*m), (Shown{Type::Beginner, 0, 2, day1}));
  EXPECT_EQ(progressed, 0);
  Game();
  EXPECT_EQ(Current(*m), (Shown{Type::Beginner, 1, 2, day1}));
  EXPECT_FALSE(config.dailyChallenge);
  Game();
  EXPECT_TRUE(config.dailyChallenge);
  EXPECT_EQ(m->GetDailyQuestReward().item, &unlockItem);
  EXPECT_EQ(m->GetDailyQuestReward().itemAmount, 1);
  EXPECT_EQ(m->GetDailyQuestReward().currency, nullptr);
  EXPECT_EQ(Current(*m), (Shown{Type::Special, 0, 2, day1}));

  EXPECT_TRUE(locks.IsItemLocked(1001));
  Games(2);
  EXPECT_TRUE(config.footer);
  EXPECT_FALSE(locks.IsItemLocked(1001));
  EXPECT_EQ(m->GetDailyQuestReward().item, wood.get());
  EXPECT_TRUE(currencies.grants.empty());  // the skin is shown, not given
  EXPECT_EQ(Current(*m), (Shown{Type::Normal, 0, 2, day1}));

  Games(2);
  EXPECT_EQ(Current(*m), (Shown{Type::Bonus, 0, 3, day1}));
  EXPECT_EQ(m->GetDailyQuestReward().currency, &sCoin);
  EXPECT_EQ(m->GetDailyQuestReward().currencyAmount, 1);
  EXPECT_EQ(m->GetDailyQuestReward().item, nullptr);
  Games(3);
  EXPECT_EQ(Current(*m), std::nullopt);
  Games(2);  // the day is done
  EXPECT_EQ(currencies.grants, (std::vector<Grant>{{"s_coin", 1, 20010}, {"s_coin", 1, 20011}}));
  EXPECT_EQ(progressed, 9);  // the games of the finished day are not counted
  EXPECT_EQ(completed, (std::vector<std::pair<Type, DateTime>>{
                           {Type::Beginner, day1}, {Type::Special, day1}, {Type::Normal, day1}, {Type::Bonus, day1}}));

  // Each step was saved as it happened: the next run picks up the finished day.
  m = Reboot(m);
  EXPECT_EQ(Current(*m), std::nullopt);
  EXPECT_TRUE(m->BeginnersQuestDone() && m->BeginnersQuest2Done() && m->DailyQuestDone() && m->BonusQuestDone());
}

// Where the chain stands when the day changes, and what it holds after.
struct DayChangeCase {
  const char* name;
  int gamesBefore;  // from a fresh install, on day 1
  std::optional<Shown> after;
  bool newChain;
};

TEST_F(DailyQuestChain, ADayChangeRestartsTheDayOnlyOnceBothBeginnerQuestsAreDone) {
  const DayChangeCase cases[] = {
      {"beginner half done keeps its progress", 1, Shown{Type::Beginner, 1, 2, day1}, false},
      {"special half done keeps its progress", 3, Shown{Type::Special, 1, 2, day1}, false},
      {"normal half done starts over", 5, Shown{Type::Normal, 0, 2, day2}, true},
      {"bonus part done gives a new normal", 7, Shown{Type::Normal, 0, 2, day2}, true},
      {"a finished day gives a new normal", 9, Shown{Type::Normal, 0, 2, day2}, true},
  };
  for (const DayChangeCase& c : cases) {
    for (bool atBoot : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (atBoot ? ", at the next start" : ", while running"));
      Korvi::Save::SaveManager::WaitForPendingWrites();
      Korvi::Save::SaveManager::DeleteAllSaveFiles();
      SetNow(DateTime(2026, 3, 14, 23, 0, 0));
      auto m = Boot();
      Games(c.gamesBefore);
      newDays = 0;
      SetNow(DateTime(2026, 3, 15, 0, 0, 20));
      if (atBoot) {
        m = Reboot(m);
        Listen(*m);  // the boot's own day change ran before anyone could listen
      } else {
        Listen(*m);
        DayPassed();
        EXPECT_EQ(newDays, c.newChain ? 1 : 0);
      }
      EXPECT_EQ(Current(*m), c.after);
      EXPECT_EQ(m->CurrentDate(), day2);
      EXPECT_FALSE(m->DailyQuestDone() || m->BonusQuestDone());
      // The day moved in the save as well.
      m = Reboot(m);
      EXPECT_EQ(m->CurrentDate(), day2);
      EXPECT_EQ(Current(*m), c.after);
    }
  }
}

TEST_F(DailyQuestChain, AGameEndingBetweenMidnightAndThePollPaysTheOldDay) {
  SetNow(DateTime(2026, 3, 14, 23, 50, 0));
  auto m = Boot();
  Games(5);  // Normal 1/2 of day 1
  SetNow(DateTime(2026, 3, 15, 0, 0, 10));
  Game();  // before the poll: still day 1's quest, and day 1 is still the manager's day
  EXPECT_EQ(currencies.grants, (std::vector<Grant>{{"s_coin", 1, 20010}}));
  EXPECT_EQ(Current(*m), (Shown{Type::Bonus, 0, 3, day2}));
  // Should the poll be late, that Bonus of another day pays nothing and comes again.
  Games(3);
  EXPECT_EQ(currencies.grants.size(), 1u);
  EXPECT_FALSE(m->BonusQuestDone());
  EXPECT_EQ(completed.back(), (std::pair<Type, DateTime>{Type::Bonus, day2}));
  EXPECT_EQ(Current(*m), (Shown{Type::Bonus, 0, 3, day2}));
  DayPassed();
  EXPECT_EQ(Current(*m), (Shown{Type::Normal, 0, 2, day2}));
  // The clock put back a day is a day change too.
  SetNow(DateTime(2026, 3, 14, 9, 0, 0));
  Games(1);
  DayPassed();
  EXPECT_EQ(Current(*m), (Shown{Type::Normal, 0, 2, day1}));
  EXPECT_EQ(m->CurrentDate(), day1);
  // The debug date moves the game's day: its quests are dated by it.
  Korvi::KorviDateTime::OverrideToday(DateTime(2026, 4, 1, 15, 0, 0));
  DayPassed();
  EXPECT_EQ(Current(*m), (Shown{Type::Normal, 0, 2, DateTime(2026, 4, 1)}));
  EXPECT_EQ(m->CurrentDate(), DateTime(2026, 4, 1));
  Games(2);
  EXPECT_EQ(currencies.grants.back(), (Grant{"s_coin", 1, 20010}));
}

TEST_F(DailyQuestChain, TheSaveKeepsItsShapeAndAStartAfterItRestoresTheLiftedLock) {
  auto m = Boot();
  Games(5);
  Korvi::Save::SaveDict d = m->GetSaveData();
  std::vector<std::string> keys;
  for (const auto& [k, v] : d.entries()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"beginner_done", "beginner2_done", "daily_done", "bonus_done", "date",
                                            "current_quest"}));
  const auto* quest = d.Get<Korvi::Save::SaveRecord>("current_quest");
  ASSERT_NE(quest, nullptr);
  EXPECT_EQ(quest->className, "DailyQuest");
  std::vector<std::string> members;
  for (const auto& member : quest->members()) members.push_back(member.name);
  EXPECT_EQ(members, (std::vector<std::string>{"name", "Objective", "Current", "Day", "QuestType"}));
  ASSERT_NE(quest->Get<uint16_t>("Current"), nullptr);
  EXPECT_EQ(*quest->Get<uint16_t>("Current"), 1);

  // The locks are rebuilt at every start: the Special quest's lift must come back.
  locks.Lock({wood, 5});
  m = Reboot(m);
  EXPECT_FALSE(locks.IsItemLocked(1001));
  EXPECT_EQ(Current(*m), (Shown{Type::Normal, 1, 2, day1}));
}

TEST_F(DailyQuestChain, AnUnreadableQuestIsReplacedByTheChainsNextAndTheMigrationSkipsTheBeginners) {
  Korvi::Save::SaveDict bad;
  bad.Append("beginner_done", true);
  bad.Append("beginner2_done", true);
  bad.Append("daily_done", true);
  bad.Append("bonus_done", false);
  bad.Append("date", Korvi::Save::SaveValue(Korvi::Save::DateTime{day1.Ticks(), Korvi::Save::DateTimeKind::Local}));
  bad.Append("current_quest", "not a quest");
  zolt::DailyQuestManager m(Parts());
  engine::LogCapture log;
  m.Load(&bad);
  EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "\"current_quest\""));
  EXPECT_EQ(Current(m), std::nullopt);
  m.Initialize();  // nothing on disk: the state stays as loaded
  EXPECT_EQ(Current(m), (Shown{Type::Bonus, 0, 3, day1}));

  Korvi::Save::SaveManager::WaitForPendingWrites();
  Korvi::Save::SaveManager::DeleteAllSaveFiles();
  zolt::DailyQuestManager fresh(Parts());
  fresh.Initialize();
  fresh.SkipBeginnersQuest();
  EXPECT_EQ(Current(fresh), (Shown{Type::Normal, 0, 2, day1}));
  EXPECT_TRUE(fresh.BeginnersQuestDone() && fresh.BeginnersQuest2Done());
}

}  // namespace
