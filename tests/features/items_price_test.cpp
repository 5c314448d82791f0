/*
 * Checks what an item use costs and how each purchase moves the prices of the whole group. The
 * first coin use of an item is free; after that its price is 400, doubled once for every counted
 * purchase of either item, a total called T here. Tables of uses run through Play, which sets
 * coins and stock before each row but lets T and the used flags carry over, so a row depends on
 * the rows above it. The other tests read cost, availability, notifications and the saved counter
 * straight from the objects MakeGroup builds.
 */
#include <climits>

#include "items_support.h"

namespace itemstest {
namespace {

using Type = zolt::UseItemInGameEvent::Type;

// One use after another; after each: both prices, T, the flags, coins and stock.
struct UseRow {
  const char* what;
  char item;        // 'r' reroll, 'o' rotation
  int coinsBefore;  // set before the use
  int stockBefore;  // of the item used
  bool paid;        // an OnUse was raised
  // Compared only when paid is true.
  Type type;
  int rerollCost, rotationCost, total;
  bool rerollUsed, rotationUsed;
  int coinsAfter;
};

class Prices : public ItemsFixture {
 protected:
  // Obtains or consumes just the difference, so a stock that is already right makes no inventory
  // call.
  void SetStock(const Korvi::ItemSystem::SimpleItem& item, int want) {
    const int have = Stock(item);
    if (want > have) inventory_.Obtain(item, want - have, -1);
    if (want < have) inventory_.Consume(item, have - want, -1);
  }
  void Play(const std::vector<UseRow>& rows) {
    for (const UseRow& r : rows) {
      SCOPED_TRACE(r.what);
      TestItem* item = r.item == 'r' ? reroll : rotation;
      Coins(r.coinsBefore);
      SetStock(r.item == 'r' ? rerollItem_ : rotationItem_, r.stockBefore);
      // Declared before sub, so it outlives the subscription whose callback writes to it.
      std::vector<Type> seen;
      auto sub = item->OnUse.Subscribe([&](Type t) { seen.push_back(t); });
      const int usesBefore = item->uses;
      item->TryUseItem();
      EXPECT_EQ(item->uses - usesBefore, r.paid ? 1 : 0);
      // A mismatch returns from Play here, so seen[0] is not read from an empty vector; the
      // remaining rows are skipped with it.
      ASSERT_EQ(seen.size(), r.paid ? 1u : 0u);
      if (r.paid) EXPECT_EQ(seen[0], r.type);
      EXPECT_EQ(reroll->Cost().Value(), r.rerollCost);
      EXPECT_EQ(rotation->Cost().Value(), r.rotationCost);
      EXPECT_EQ(group->TotalItemCount().Value(), r.total);
      EXPECT_EQ(reroll->HaveUsedOnce(), r.rerollUsed);
      EXPECT_EQ(rotation->HaveUsedOnce(), r.rotationUsed);
      EXPECT_EQ(Balance(), r.coinsAfter);
    }
  }
};

TEST_F(Prices, ANewPlayersFirstCoinUseIsFreeAndDoesNotCount) {
  MakeGroup(false);
  EXPECT_EQ(reroll->Cost().Value(), 0);
  Play({
      {"stock first, the free use stays", 'r', 0, 1, true, Type::Stock, 0, 0, 0, false, false, 0},
      {"free with no coins at all", 'r', 0, 0, true, Type::Coin, 400, 0, 0, true, false, 0},
      {"now it costs, and cannot be paid", 'r', 399, 0, false, Type::Coin, 400, 0, 0, true, false, 399},
      {"paid: T counts it, both prices follow", 'r', 400, 0, true, Type::Coin, 800, 0, 1, true, false, 0},
      {"rotation's first use is still free, T unchanged", 'o', 0, 0, true, Type::Coin, 800, 800, 1, true, true, 0},
  });
  // Of reroll's three successful uses only the one paid with 400 coins counts; the stock use and
  // the free one do not.
  EXPECT_EQ(reroll->CountUsedThisGame().Value(), 1);
  EXPECT_EQ(rotation->CountUsedThisGame().Value(), 0);
  EXPECT_EQ(engine::Settings::GetInt("have_used_reroll"), 1);
}

TEST_F(Prices, EveryCoinPurchaseDoublesEveryPriceAndStockChangesNothing) {
  MakeGroup(true);
  // T goes 1, 2, 2, 3. The purchases cost 400, 800 and 1600, which leaves 1000 - 400 = 600, 800 -
  // 800 = 0 and 5000 - 1600 = 3400.
  Play({
      {"buy reroll", 'r', 1000, 0, true, Type::Coin, 800, 800, 1, true, true, 600},
      {"buy rotation", 'o', 800, 0, true, Type::Coin, 1600, 1600, 2, true, true, 0},
      {"a stock use pays nothing", 'o', 0, 2, true, Type::Stock, 1600, 1600, 2, true, true, 0},
      {"buy reroll", 'r', 5000, 0, true, Type::Coin, 3200, 3200, 3, true, true, 3400},
  });
  EXPECT_EQ(Stock(rotationItem_), 1);
  EXPECT_EQ(Stock(rerollItem_), 0);  // the bought one came in and went out
}

TEST_F(Prices, APointlessUseCostsNothing) {
  MakeGroup(true);
  reroll->effective = false;
  // Stock and coins are both at hand, so only IsEffective can be what refuses the use.
  Play({{"not effective", 'r', 1000, 1, false, Type::Coin, 400, 400, 0, true, true, 1000}});
  EXPECT_EQ(Stock(rerollItem_), 1);
}

TEST_F(Prices, HugeCountsSaturateThePrice) {
  MakeGroup(true);
  EXPECT_EQ(reroll->GetCost(0), 400);
  EXPECT_EQ(reroll->GetCost(3), 3200);
  // 400 * 2^22 is 1,677,721,600 and still fits an int. One more doubling would be 3,355,443,200,
  // so from 23 on the price stays at INT_MAX.
  EXPECT_EQ(reroll->GetCost(22), 400 * (1 << 22));
  EXPECT_EQ(reroll->GetCost(23), INT_MAX);
  EXPECT_EQ(reroll->GetCost(40), INT_MAX);
}

TEST_F(Prices, AvailabilityFollowsStockAndBalanceAtOnce) {
  // The free first uses must be spent, or no coins would be needed at all.
  MakeGroup(true);
  Coins(399);
  EXPECT_FALSE(reroll->Available.Value());
  Coins(400);
  EXPECT_TRUE(reroll->Available.Value());
  Coins(0);
  EXPECT_FALSE(reroll->Available.Value());
  inventory_.Obtain(rerollItem_, 1, -1);
  EXPECT_TRUE(reroll->Available.Value());
  EXPECT_EQ(reroll->ItemStock().Value(), 1);
  EXPECT_FALSE(rotation->Available.Value());  // another item's stock
}

TEST_F(Prices, OnlyAvailableItemsAreAskedWhetherTheyCanSaveTheGame) {
  MakeGroup(true);
  Coins(0);
  EXPECT_TRUE(group->GetItemControllersCanSaveGame().empty());
  EXPECT_EQ(reroll->canSaveAsked + rotation->canSaveAsked, 0);

  inventory_.Obtain(rotationItem_, 1, -1);
  EXPECT_EQ(group->GetItemControllersCanSaveGame(), (std::vector<zolt::ItemController*>{rotation}));
  EXPECT_EQ(reroll->canSaveAsked, 0);

  // Now reroll can be paid with coins and rotation comes from stock, so both are asked and canSave
  // alone decides who is listed.
  Coins(400);
  rotation->canSave = false;
  EXPECT_EQ(group->GetItemControllersCanSaveGame(), (std::vector<zolt::ItemController*>{reroll}));
  rotation->canSave = true;
  EXPECT_EQ(group->GetItemControllersCanSaveGame(), (std::vector<zolt::ItemController*>{reroll, rotation}));
}

TEST_F(Prices, EveryUseOfAnyItemNotifiesTheGroupOnce) {
  // Both first uses are free, so two uses succeed without a coin.
  MakeGroup(false);
  int n = 0;
  auto sub = group->OnUseItem().Subscribe([&](engine::Unit) { ++n; });
  reroll->TryUseItem();
  rotation->TryUseItem();
  reroll->TryUseItem();  // 400 now, no coins
  EXPECT_EQ(n, 2);
}

TEST_F(Prices, TheCounterRecordRestoresTAndARestartClearsIt) {
  MakeGroup(true);
  // Enough for the three purchases: 400 + 800 + 1600 = 2800.
  Coins(10000);
  reroll->TryUseItem();
  reroll->TryUseItem();
  rotation->TryUseItem();
  ASSERT_EQ(group->TotalItemCount().Value(), 3);
  EXPECT_EQ(reroll->Key(), "item_reroll");
  const Korvi::Save::SaveDict saved = reroll->GetSaveData();
  // The record holds reroll's own purchases, not T, which is 3 at this point.
  EXPECT_EQ(saved.GetInt32("counter"), 2);

  reroll->OnEnvironmentReset();
  rotation->OnEnvironmentReset();
  EXPECT_EQ(group->TotalItemCount().Value(), 0);
  EXPECT_EQ(reroll->Cost().Value(), 400);
  EXPECT_TRUE(reroll->HaveUsedOnce());  // never reset

  // Only reroll gets its count back, so T is 2 + 0 and rotation's price is 400 * 4 = 1600.
  reroll->Load(&saved);
  EXPECT_EQ(group->TotalItemCount().Value(), 2);
  EXPECT_EQ(rotation->Cost().Value(), 1600);
  // A null record means nothing was saved, and the count falls back to 0.
  reroll->Load(nullptr);
  EXPECT_EQ(reroll->CountUsedThisGame().Value(), 0);
}

}  // namespace
}  // namespace itemstest
