/*
 * Checks items owned for a limited time: granting, extending, expiry, saving and loading, and the
 * possession answers that follow from them. Boot builds a new manager and checker over the same
 * save folder, which is how a test plays a restart. Two clocks matter: the wall clock decides
 * whether a limit has passed, and the frame clock, moved by Step, drives the timers. Advance moves
 * both together, and callbacks collect expiries in reached and possession changes in updates.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "features/items/ItemPossessionChecker.h"
#include "features/items/TimeLimitItemManager.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/items/ItemManager.h"
#include "framework/economy/items/SimpleItem.h"
#include "framework/save/SaveDateTime.h"
#include "framework/save/SaveManager.h"
#include "framework/time/DeviceClock.h"
#include "tests/framework/save_test_support.h"

namespace {

using Korvi::DateTime;
using Korvi::DeviceClock;
using Korvi::TimeSpan;
using Korvi::ItemSystem::IItem;
using Korvi::ItemSystem::SimpleItem;
using Korvi::Save::SaveDict;
using Korvi::Save::SaveManager;
using zolt::ItemPossessionChecker;
using zolt::TimeLimitItemManager;

// A fixed start makes every expected expiry an exact sum, such as kStart + 5 minutes.
const DateTime kStart = DateTime(2026, 3, 1, 12, 0, 0, 0, Korvi::DateTimeKind::Utc);

// The save folder, a pinned wall clock moved on together with the frame clock, a
// skin in the registry and the inventory; the manager and the checker initialised
// as the boot does.
class TimeLimits : public ::testing::Test {
 protected:
  void SetUp() override {
    // Pinned before Boot, since limits loaded there are judged against this clock.
    DeviceClock::SetUtcNow(kStart);
    // Both items must be registered before Boot, because a saved limit is matched to its item by
    // id.
    items.AddItem(skin);
    items.AddItem(other);
    inventory.Initialize();
    Boot();
  }
  void TearDown() override {
    SaveManager::WaitForPendingWrites();
    // The clock is shared by the whole process, so a pinned time would leak into later tests.
    DeviceClock::Reset();
  }
  // A fresh manager and checker over the same save folder, as at a new start.
  void Boot() {
    // The checker was initialised with the old manager, so it goes before that manager is
    // replaced.
    checker.reset();
    manager = std::make_unique<TimeLimitItemManager>();
    manager->Initialize(items);
    checker = std::make_unique<ItemPossessionChecker>();
    checker->Initialize(items, inventory, *manager);
    // Drops the callbacks of the previous start, so that one event is not recorded twice.
    subs.clear();
    subs.push_back(manager->TimeLimitReached().Subscribe([this](IItem& item) {
      // Raised while the entry is still there, already expired.
      reached.push_back({&item, manager->HaveTimeLimit(item) && manager->GetTimeLimit(item) <= DeviceClock::UtcNow()});
    }));
    // Subscribed after Initialize, so updates holds only changes from here on.
    subs.push_back(checker->PossessionStateUpdated().Subscribe(
        [this](IItem& item, bool owned) { updates.emplace_back(&item, owned); }));
  }
  // The wall clock moves first, so a timer that fires during the step already sees the new time.
  // Step takes milliseconds: 5 minutes become 300,000.
  void Advance(TimeSpan span) {
    DeviceClock::Advance(span);
    fixture.backend().Step(static_cast<double>(span.Ticks()) / TimeSpan::TicksPerMillisecond);
  }
  // What the save file holds now.
  std::optional<SaveDict> Stored() {
    // Saving runs in the background, so the file is current only after this wait.
    SaveManager::WaitForPendingWrites();
    struct Reader : Korvi::Save::ISaveable {
      std::optional<SaveDict> got;
      // The manager's own key, so this reader is handed the manager's record.
      std::string Key() const override { return "timelimit_item_manager"; }
      SaveDict GetSaveData() override { return {}; }
      // Null means there is no record, which the caller sees as an empty optional.
      void Load(const SaveDict* d) override { got = d ? std::optional<SaveDict>(*d) : std::nullopt; }
    } r;
    SaveManager::Load(r);
    return r.got;
  }
  // A missing key or a value that is not a date gives a default DateTime, which matches no
  // expected expiry.
  static DateTime StoredExpiry(const SaveDict& d, const std::string& key) {
    const auto* v = d.Get<Korvi::Save::Nrbf::DateTime>(key);
    return v ? Korvi::Save::FromSaveDateTime(*v) : DateTime();
  }

  zolt_test::TempDir dir;
  zolt_test::SaveFixture fixture{dir.path()};
  SimpleItem skin{3001, "skin_forest"};
  SimpleItem other{3002, "skin_sea"};
  Korvi::ItemSystem::ItemManager items;
  Korvi::ItemSystem::Inventory inventory;
  std::unique_ptr<TimeLimitItemManager> manager;
  std::unique_ptr<ItemPossessionChecker> checker;
  // Declared after manager and checker, so the subscriptions are released before the objects they
  // listen to.
  std::vector<engine::Subscription> subs;
  std::vector<std::pair<IItem*, bool>> reached;  // item, expired entry still present
  std::vector<std::pair<IItem*, bool>> updates;
};

TEST_F(TimeLimits, OwnedByStockOrByALimitUntilItRunsOut) {
  // Nothing: the limit reads as a minute ago.
  EXPECT_EQ(manager->GetTimeLimit(skin), kStart - TimeSpan::FromMinutes(1));
  EXPECT_FALSE(checker->CheckPossession(skin));

  inventory.Obtain(other, 1, -1);
  EXPECT_TRUE(checker->CheckPossession(other));
  EXPECT_EQ(updates.back(), std::make_pair(static_cast<IItem*>(&other), true));

  manager->GetItemForTimeSpan(skin, TimeSpan::FromMinutes(5));
  EXPECT_TRUE(manager->HaveTimeLimit(skin));
  EXPECT_TRUE(checker->CheckPossession(skin));
  EXPECT_EQ(updates.back(), std::make_pair(static_cast<IItem*>(&skin), true));

  Advance(TimeSpan::FromMinutes(4));
  EXPECT_TRUE(reached.empty());
  // The fifth minute ends exactly on the expiry, and that already counts as reached.
  Advance(TimeSpan::FromMinutes(1));
  ASSERT_EQ(reached.size(), 1u);
  EXPECT_EQ(reached[0].first, &skin);
  EXPECT_TRUE(reached[0].second);
  EXPECT_FALSE(manager->HaveTimeLimit(skin));
  EXPECT_FALSE(checker->CheckPossession(skin));
  EXPECT_EQ(updates.back(), std::make_pair(static_cast<IItem*>(&skin), false));
  // The entry is gone, so more time raises no second event.
  Advance(TimeSpan::FromMinutes(10));
  EXPECT_EQ(reached.size(), 1u);
}

TEST_F(TimeLimits, ExtendingAddsToTheOldExpiryAndRestartsTheTimer) {
  manager->GetItemForTimeSpan(skin, TimeSpan::FromDays(1));
  Advance(TimeSpan::FromHours(6));
  manager->GetItemForTimeSpan(skin, TimeSpan::FromDays(1));
  // The second day is added to the old expiry, not to the current time: 24 h + 24 h = 48 h, where
  // counting from now would give 6 h + 24 h = 30 h.
  EXPECT_EQ(manager->GetTimeLimit(skin), kStart + TimeSpan::FromDays(2));
  Advance(TimeSpan::FromHours(20));  // past the first expiry: its timer is gone
  EXPECT_TRUE(reached.empty());
  EXPECT_TRUE(checker->CheckPossession(skin));
  // 6 + 20 + 22 = 48 hours, exactly the extended limit.
  Advance(TimeSpan::FromHours(22));
  EXPECT_EQ(reached.size(), 1u);
  // Extending must replace the timer; one left behind would still be pending or would have fired
  // early.
  EXPECT_EQ(fixture.backend().engine().GetScheduler().PendingCount(), 0u);
}

TEST_F(TimeLimits, EachGrantIsSavedButAnExpiryOnlyWhenTheLimitCameFromTheFile) {
  manager->GetItemForTimeSpan(skin, TimeSpan::FromMinutes(5));
  auto saved = Stored();
  ASSERT_TRUE(saved);
  EXPECT_EQ(StoredExpiry(*saved, "3001"), kStart + TimeSpan::FromMinutes(5));

  // Granted in this run: the file keeps it after it ran out.
  Advance(TimeSpan::FromMinutes(6));
  ASSERT_EQ(reached.size(), 1u);
  saved = Stored();
  ASSERT_TRUE(saved);
  EXPECT_TRUE(saved->Contains("3001"));

  // The next start loads it, fires it at once, and saves the record without it.
  reached.clear();
  // The clock stands at six minutes and the file says five, so this start loads a limit that has
  // already run out.
  Boot();
  EXPECT_TRUE(manager->HaveTimeLimit(skin));
  // Loading keeps the expired entry; the event comes with the next frame, after the listeners have
  // been attached.
  fixture.backend().Step(1);
  ASSERT_EQ(reached.size(), 1u);
  EXPECT_TRUE(reached[0].second);
  EXPECT_FALSE(manager->HaveTimeLimit(skin));
  EXPECT_EQ(updates.back(), std::make_pair(static_cast<IItem*>(&skin), false));
  saved = Stored();
  ASSERT_TRUE(saved);
  EXPECT_FALSE(saved->Contains("3001"));
}

TEST_F(TimeLimits, LoadingRestartsLimitsAndSkipsWhatItCannotRead) {
  SaveDict record;
  record.Append("3001", Korvi::Save::ToSaveDateTime(kStart + TimeSpan::FromHours(1)));
  record.Append("9999", Korvi::Save::ToSaveDateTime(kStart + TimeSpan::FromHours(1)));  // no such item
  record.Append("3002", std::string("tomorrow"));                                      // not a date
  record.Append("skin", Korvi::Save::ToSaveDateTime(kStart + TimeSpan::FromHours(1)));  // not an id
  struct Writer : Korvi::Save::ISaveable {
    SaveDict d;
    // The manager's key again, so its next load reads this record in place of its own.
    std::string Key() const override { return "timelimit_item_manager"; }
    SaveDict GetSaveData() override { return d; }
    void Load(const SaveDict*) override {}
  } w;
  w.d = record;
  SaveManager::Save(w);
  // The record must be on disk before Boot reads it.
  SaveManager::WaitForPendingWrites();

  Boot();
  EXPECT_TRUE(manager->HaveTimeLimit(skin));
  EXPECT_FALSE(manager->HaveTimeLimit(other));
  // One of the four entries survives, and a bad entry does not stop the good one from loading.
  EXPECT_EQ(manager->GetSaveData().size(), 1u);
  Advance(TimeSpan::FromMinutes(59));
  EXPECT_TRUE(checker->CheckPossession(skin));
  // 59 + 1 minutes reach the saved expiry of one hour, so the timer was set again from the loaded
  // date.
  Advance(TimeSpan::FromMinutes(1));
  ASSERT_EQ(reached.size(), 1u);
  EXPECT_FALSE(checker->CheckPossession(skin));
}

TEST_F(TimeLimits, ALimitIsReachedOnlyOnceTheWallClockHasPassedIt) {
  manager->GetItemForTimeSpan(skin, TimeSpan::FromSeconds(10));
  // The frame clock runs a little ahead of the wall clock.
  DeviceClock::Advance(TimeSpan::FromMilliseconds(9'980));
  // The frame clock has run the full 10 s while the wall clock stands at 9.98 s, 20 ms short. An
  // event now would report an item that is still owned.
  fixture.backend().Step(10'000);
  EXPECT_TRUE(reached.empty());
  EXPECT_TRUE(checker->CheckPossession(skin));
  // The wall clock reaches 10 s, and the event must still arrive although the first timer came too
  // early.
  Advance(TimeSpan::FromMilliseconds(20));
  ASSERT_EQ(reached.size(), 1u);
  EXPECT_TRUE(reached[0].second);
  EXPECT_EQ(updates.back(), std::make_pair(static_cast<IItem*>(&skin), false));
}

TEST_F(TimeLimits, AListenerGrantingAgainOnExpiryKeepsTheNewLimit) {
  subs.push_back(manager->TimeLimitReached().Subscribe([this](IItem& item) {
    // Relies on the recorder from Boot having run first: reached holds 1 entry at the first expiry
    // and 2 at the second, so this grants just once.
    if (reached.size() == 1) manager->GetItemForTimeSpan(item, TimeSpan::FromMinutes(5));
  }));
  manager->GetItemForTimeSpan(skin, TimeSpan::FromMinutes(5));
  Advance(TimeSpan::FromMinutes(5));
  ASSERT_EQ(reached.size(), 1u);
  // Removing the expired entry after the event must not take the new limit with it.
  EXPECT_TRUE(manager->HaveTimeLimit(skin));
  // The old entry is still there during the event, so the grant extends it: 5 + 5 = 10 minutes
  // from the start.
  EXPECT_EQ(manager->GetTimeLimit(skin), kStart + TimeSpan::FromMinutes(10));
  Advance(TimeSpan::FromMinutes(5));
  EXPECT_EQ(reached.size(), 2u);
  EXPECT_FALSE(manager->HaveTimeLimit(skin));
}

TEST_F(TimeLimits, StockOfAnUnknownIdReportsNothing) {
  // Never added to items, so the checker has no registered item to report for this id.
  SimpleItem unregistered{4242, "loose"};
  const size_t before = updates.size();
  inventory.Obtain(unregistered, 1, -1);
  // Compares the count, not the last entry, so an update for any item would show.
  EXPECT_EQ(updates.size(), before);
}

}  // namespace
