// The owned skins' score bonus by tier, and the rank locks on skins not yet owned.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/reactive/Event.h"
#include "framework/economy/items/Inventory.h"
#include "skin_model/model/IPlayerRankSource.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skin_model/model/ItemLockManager.h"
#include "skin_model/model/SkinBonusManager.h"
#include "skin_model/model/SkinInfoTable.h"

namespace {

using zolt::IntegratedSkin;
using zolt::SkinBonusManager;
using zolt::SkinTier;

// Ids follow the position in the list, starting at 1: Catalogue({Normal, Premium}) holds skin 1
// named "s1" and skin 2 named "s2". A test that picks an owned skin by index i therefore gets the
// skin whose id is i + 1.
zolt::SkinInfoTable Catalogue(const std::vector<SkinTier>& tiers) {
  zolt::SkinInfoTable table;
  int id = 1;
  for (SkinTier t : tiers) {
    zolt::SkinInfo info;
    info.skin = std::make_shared<IntegratedSkin>(id, "s" + std::to_string(id), t);
    ++id;
    table.skinInfos.push_back(info);
  }
  return table;
}

class SkinBonusTest : public ::testing::Test {
 protected:
  engine::HeadlessBackend backend{{"", 1, false}};
  Korvi::ItemSystem::Inventory inventory;  // not initialised: nothing is saved
  SkinBonusManager bonus;
};

TEST_F(SkinBonusTest, TotalsOfTheOwnedSkinsByTier) {
  using T = SkinTier;
  // The totals add 3 for an owned Normal skin, 5 for a Special and 7 for a Premium, so two Normal
  // and one Special make 3 + 3 + 5 = 11. Catalogue entries that are not owned add nothing.
  const struct Case {
    const char* what;
    std::vector<SkinTier> catalogue;
    std::set<int> owned;  // indexes into the catalogue
    int total, normal, special, premium;
  } cases[] = {
      {"none owned", {T::Normal, T::Special, T::Premium}, {}, 0, 0, 0, 0},
      {"two Normal and one Special", {T::Normal, T::Normal, T::Special, T::Premium}, {0, 1, 2}, 11, 6, 5, 0},
      {"three Special", {T::Special, T::Special, T::Special, T::Normal, T::Premium}, {0, 1, 2}, 15, 0, 15, 0},
      {"one of each", {T::Normal, T::Special, T::Premium}, {0, 1, 2}, 15, 3, 5, 7},
      // A catalogue without any Premium skin counts none rather than failing.
      {"no Premium in the catalogue", {T::Normal, T::Special}, {0, 1}, 8, 3, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    zolt::SkinInfoTable table = Catalogue(c.catalogue);
    // Stock and manager are new in each case, in place of the fixture's own, so that skins owned
    // in one case cannot add to the totals of the next.
    Korvi::ItemSystem::Inventory stock;
    for (int i : c.owned) stock.Obtain(*table.skinInfos[static_cast<size_t>(i)].skin, 1, -1);
    SkinBonusManager b;
    b.Initialize(table, stock);
    EXPECT_EQ(b.GetTotalBonus(), c.total);
    EXPECT_EQ(b.GetTotalBonus(T::Normal), c.normal);
    EXPECT_EQ(b.GetTotalBonus(T::Special), c.special);
    EXPECT_EQ(b.GetTotalBonus(T::Premium), c.premium);
  }
  // A tier value of 9 gets the Normal amount, not zero.
  EXPECT_EQ(SkinBonusManager::GetBonus(static_cast<SkinTier>(9)), 3);
}

TEST_F(SkinBonusTest, ASkinBoughtDuringTheRunCountsAtOnceAndIsAnnounced) {
  zolt::SkinInfoTable table = Catalogue({SkinTier::Normal, SkinTier::Premium});
  const IntegratedSkin& normal = *table.skinInfos[0].skin;
  const IntegratedSkin& premium = *table.skinInfos[1].skin;
  inventory.Obtain(normal, 1, -1);
  // The Normal skin is in stock before this call and counts from the start; what is obtained later
  // has to reach the manager through the inventory.
  bonus.Initialize(table, inventory);
  int updates = 0;
  auto sub = bonus.OnSkinBonusUpdated.Subscribe([&] { ++updates; });

  inventory.Obtain(normal, 1, -1);  // owned at boot: no news
  EXPECT_EQ(updates, 0);
  inventory.Consume(premium, 1, 0);  // nothing to take: no update
  inventory.Obtain(premium, 0, 0);   // an update that leaves none: not owned
  EXPECT_EQ(updates, 0);
  EXPECT_EQ(bonus.GetTotalBonus(), 3);
  inventory.Obtain(premium, 1, -1);
  EXPECT_EQ(updates, 1);
  // 3 for the Normal skin plus 7 for the Premium one.
  EXPECT_EQ(bonus.GetTotalBonus(), 10);
  inventory.Obtain(premium, 1, -1);  // already owned: announced again, counted once
  EXPECT_EQ(updates, 2);
  EXPECT_EQ(bonus.GetCount(SkinTier::Premium), 1);
}

// Ranks raised by the test, one event per rank gained.
struct Ranks : zolt::IPlayerRankSource {
  int rank = 1;
  engine::Event<int> rankUp;
  int CurrentRank() const override { return rank; }
  engine::Subscription SubscribeRankUp(std::function<void(int)> handler) override {
    return rankUp.Subscribe(std::move(handler));
  }
  // The rank goes up before its event is sent, so a handler that asks CurrentRank() already reads
  // the new one. From 4, RaiseTo(7) sends 5, 6 and 7; a target at or below the current rank sends
  // nothing.
  void RaiseTo(int to) {
    while (rank < to) rankUp.Invoke(++rank);
  }
};

class ItemLockTest : public ::testing::Test {
 protected:
  // Entries: unlock ranks, in catalogue order; ids 1, 2, ...
  std::vector<zolt::SkinInfo> Infos(const std::vector<int>& ranks) {
    std::vector<zolt::SkinInfo> infos;
    for (int r : ranks) {
      zolt::SkinInfo info;
      // The id is worked out before the entry is added: an empty list gives id 1, and the next
      // entries count up from there.
      info.skin = std::make_shared<IntegratedSkin>(static_cast<int>(infos.size()) + 1, "s", SkinTier::Normal);
      info.unlockRank = r;
      infos.push_back(info);
    }
    return infos;
  }
  engine::HeadlessBackend backend{{"", 1, false}};
  Korvi::ItemSystem::Inventory inventory;
  Ranks ranks;
  zolt::ItemLockManager locks;
  std::vector<std::string> unlocked;
};

TEST_F(ItemLockTest, LocksLiftInRankAndCatalogueOrder) {
  // Must be set before Initialize: the fixture starts at rank 1, at which skin 3 would be locked
  // too.
  ranks.rank = 4;
  // 1: rank 7, 2: rank 5, 3: the current rank, 4: owned, 5: rank 5 again.
  auto infos = Infos({7, 5, 4, 9, 5});
  // Skin 4 asks for rank 9, higher than this test goes, and is open only because it is owned
  // before Initialize.
  inventory.Obtain(*infos[3].skin, 1, -1);
  locks.Initialize(infos, ranks, inventory);
  auto sub = locks.OnItemUnlocked.Subscribe([&](const zolt::LockInfo& l) {
    unlocked.push_back(std::to_string(l.skin->Id()) + "@" + std::to_string(ranks.rank));
    EXPECT_TRUE(locks.IsItemLocked(l.skin->Id()));  // raised before the lock goes
  });

  const struct {
    int id;
    bool locked;
    // Level 0 means no lock, whether the skin is open by rank, owned, or unknown like id 99.
    int level;
  } before[] = {{1, true, 7}, {2, true, 5}, {3, false, 0}, {4, false, 0}, {5, true, 5}, {99, false, 0}};
  for (const auto& c : before) {
    EXPECT_EQ(locks.IsItemLocked(c.id), c.locked) << c.id;
    EXPECT_EQ(locks.GetUnlockLevel(c.id), c.level) << c.id;
    EXPECT_EQ(locks.GetLockInfo(c.id).has_value(), c.locked) << c.id;
  }

  ranks.RaiseTo(7);  // rank-ups 5, 6, 7
  // Rank 5 frees skins 2 and 5 in catalogue order, rank 6 frees none, and rank 7 frees skin 1,
  // although it stands first in the catalogue.
  EXPECT_EQ(unlocked, (std::vector<std::string>{"2@5", "5@5", "1@7"}));
  for (int id : {1, 2, 5}) EXPECT_FALSE(locks.IsItemLocked(id));

  locks.Unlock(2);  // not locked: nothing raised
  // Sent straight through the event, so ranks.rank stays 7. No lock is left for it to lift.
  ranks.rankUp.Invoke(8);
  EXPECT_EQ(unlocked.size(), 3u);
}

TEST_F(ItemLockTest, ALockLiftedByHandStaysLiftedAtTheNextBoot) {
  auto infos = Infos({5, 5});
  locks.Initialize(infos, ranks, inventory);
  auto sub = locks.OnItemUnlocked.Subscribe([&](const zolt::LockInfo& l) { unlocked.push_back(std::to_string(l.skin->Id())); });
  locks.Unlock(1);  // the daily quest's reward
  EXPECT_EQ(unlocked, (std::vector<std::string>{"1"}));

  // The next boot: still no stock and below the rank.
  zolt::ItemLockManager rebuilt;
  // The last argument tells which ids were lifted earlier. Both skins ask for rank 5 while the
  // player is at 1 and owns neither, so only this answer can keep skin 1 open.
  rebuilt.Initialize(infos, ranks, inventory, [](int id) { return id == 1; });
  EXPECT_FALSE(rebuilt.IsItemLocked(1));
  EXPECT_TRUE(rebuilt.IsItemLocked(2));
}

}  // namespace
