// The skin shop: products built from the product table, the price that rises with
// each purchase, the bundles, and a table the loader cannot use.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/settings/SettingsStore.h"
#include "framework/economy/shop/Product.h"
#include "framework/economy/shop/Shop.h"
#include "framework/economy/shop/modules/LumpSum.h"
#include "framework/economy/shop/modules/PickUpBundle.h"
#include "shell_base/ads/AdsManager.h"
#include "skin_shop_support.h"
#include "skins/shop/CurrencyBundle.h"
#include "skins/shop/LeveledCurrencyPayment.h"
#include "skins/shop/PickUpBundle_Zolt.h"
#include "skins/shop/RewardedAdPayment.h"
#include "skins/shop/SkinShopSystemLoader.h"

namespace {

using zolt::LeveledCurrencyPayment;
using zolt::PickUpBundle_Zolt;

// Adds a shop to the rig, one helper that settles a payment and one that describes a loader. The
// tests share only this setup, so each starts with empty balances and earns the money it spends.
class SkinShopTest : public skinshop::ShopRig {
 protected:
  // Makes one payment attempt and returns whether it was paid. It does not step the backend, so it
  // suits only payments that finish inside the call; the rewarded ad below has to be waited for
  // instead.
  bool Pay(Korvi::ShopSystem::IPaymentModule& payment) {
    auto task = payment.TryProgressPayment();
    EXPECT_TRUE(task.IsDone());
    return task.Result();
  }
  // Points the loader at the fixture's own objects, so a loader must not outlive the test. The
  // table name given here is the prefix the error messages carry in the last test.
  zolt::SkinShopSystemLoader::Parts Parts(std::string csv) {
    zolt::SkinShopSystemLoader::Parts p;
    p.shop = &shop;
    p.itemManager = &items;
    p.inventory = &inventory;
    p.coin = &coin;
    p.diamond = &sCoin;
    p.currencyManager = &money;
    p.collectionProductCsv = std::move(csv);
    p.tableName = "products.csv";
    return p;
  }

  Korvi::ShopSystem::Shop shop{"skin_shop"};
};

TEST_F(SkinShopTest, EachRowBecomesAProductWithItsPriceLevelsAndItems) {
  // The skins exist before the table is loaded, since its items column refers to them by id.
  for (int id : {11, 12, 13}) AddSkin(id);
  zolt::SkinShopSystemLoader loader(Parts(
      "name,tags,id,items,currency,prices\n"
      "starter,skin sale,501,11 12,coin,100 200 400\n"
      "rare,skin,502,13,Coin,3\n"));
  auto task = loader.LoadSelf();
  ASSERT_TRUE(task.IsDone());
  // Result() rethrows what a failed load stored, so a broken table stops the test here and not at
  // a puzzling later check.
  task.Result();
  ASSERT_EQ(loader.Products().size(), 2u);
  ASSERT_NE(shop.GetCatalog(), nullptr);

  const auto& starter = *loader.Products()[0];
  EXPECT_EQ(starter.Id(), 501);
  // The largest int, which leaves the product practically without a purchase limit; the table has
  // no column for one.
  EXPECT_EQ(starter.Max(), 2147483647);
  // The product's name joins its tags: "starter" plus the two words of "skin sale" make three.
  EXPECT_EQ(starter.Tags(), (std::set<std::string>{"starter", "skin", "sale"}));
  EXPECT_NE(dynamic_cast<Korvi::ShopSystem::LumpSum*>(starter.Acquisition()), nullptr);
  auto* bundle = dynamic_cast<Korvi::ShopSystem::PickUpBundle*>(starter.Bundle());
  ASSERT_TRUE(bundle);
  ASSERT_EQ(bundle->ItemList().size(), 2u);
  // The items cell "11 12" keeps its order, and since it gives bare ids, amount and weight are
  // both 1.
  EXPECT_EQ(bundle->ItemList()[1].itemId, 12);
  EXPECT_EQ(bundle->ItemList()[1].amount, 1);
  EXPECT_EQ(bundle->ItemList()[1].weight, 1);
  auto* price = dynamic_cast<LeveledCurrencyPayment*>(starter.Payment());
  ASSERT_TRUE(price);
  EXPECT_EQ(price->Id(), "payment_starter");
  // Nothing has been paid yet, so the first of 100, 200, 400 applies.
  EXPECT_EQ(price->Price().Value(), 100);

  // The comparison with "coin" is exact: "Coin" is the other currency.
  money.Gain(sCoin, 3, -1, 0);
  // Only the second currency was gained, exactly the 3 that the "rare" row asks, so the product
  // can be affordable only if "Coin" was read as sCoin.
  EXPECT_TRUE(loader.Products()[1]->Payment()->IsAvailable());
}

TEST_F(SkinShopTest, TheLeveledPriceRisesWithEachPaymentAndIsCharged) {
  // Enough for 100 + 200 + 400 = 700, which leaves 150, less than the fourth price.
  money.Gain(coin, 850, -1, 0);
  {
    // The inner block ends this payment's life before the stored level is read and a second
    // payment takes it up.
    LeveledCurrencyPayment payment("payment_starter", coin, money, {100, 200, 400});
    // Levels past the end of the list keep the last price: level 3 still costs 400.
    const int expected[] = {100, 200, 400, 400};
    for (int level = 0; level < 4; ++level) {
      SCOPED_TRACE(level);
      EXPECT_EQ(payment.Level(), level);
      EXPECT_EQ(payment.Price().Value(), expected[level]);
      // The last pass only looks at level 3; its payment is tried after the loop, where it has to
      // fail.
      if (level < 3) {
        EXPECT_TRUE(Pay(payment));
      }
    }
    EXPECT_EQ(money.GetAmount(coin), 150);
    // Short of the price: nothing paid, nothing raised.
    EXPECT_FALSE(payment.IsAvailable());
    EXPECT_FALSE(Pay(payment));
    EXPECT_EQ(payment.Level(), 3);
    EXPECT_EQ(money.GetAmount(coin), 150);
  }
  // The payment's id doubles as its settings key. The fallback of -1 tells a missing entry from a
  // stored level 0.
  EXPECT_EQ(engine::Settings::GetInt("payment_starter", -1), 3);
  // The next run starts from the stored level.
  LeveledCurrencyPayment again("payment_starter", coin, money, {100, 200, 400});
  // A payment that ignored the stored level 3 would ask 100 here.
  EXPECT_EQ(again.Price().Value(), 400);
}

TEST_F(SkinShopTest, ThePickUpBundleGivesAMissingPriorityItemElseDrawsAmongTheMissing) {
  for (int id : {7, 8, 9}) AddSkin(id);
  // Owning 7 uses up the only priority item, so the bundle has to fall back on the weighted draw.
  inventory.Obtain(*items.GetItemById(7), 1, -1);
  // With 7 out, the weights are 1 for item 8 and 3 for item 9. Rolls count from 1: roll 1 lands on
  // 8, rolls 2 to 4 on 9, so the cases cover both edges of the second range.
  const struct Case {
    int roll;
    int picked;
  } cases[] = {{1, 8}, {2, 9}, {4, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roll);
    int askedTotal = 0;
    // Each entry is item id, amount, weight. The last argument replaces the random draw: it
    // receives the total weight and returns the roll.
    PickUpBundle_Zolt bundle({{7, 1, 5}, {8, 1, 1}, {9, 1, 3}}, {7}, inventory, items, possession,
                             [&](int total) {
                               askedTotal = total;
                               return c.roll;
                             });
    PickUpBundle_Zolt::UnboxResult got{};
    auto sub = bundle.OnUnboxed.Subscribe([&](const PickUpBundle_Zolt::UnboxResult& r) { got = r; });
    bundle.Unbox();
    EXPECT_EQ(askedTotal, 4);  // the owned item's weight does not count
    EXPECT_EQ(got.Picked, c.picked);
    EXPECT_EQ(got.Candidates, (std::vector<std::pair<int, int>>{{8, 1}, {9, 1}}));
    EXPECT_EQ(Stock(c.picked), 1);
    // Takes the item back, otherwise the next case would find one candidate fewer and a smaller
    // total.
    inventory.Consume(*items.GetItemById(c.picked), 1, -1);
  }

  // A missing priority item comes first; the candidates are then the whole list.
  PickUpBundle_Zolt priority({{7, 1, 1}, {8, 2, 1}}, {9, 8}, inventory, items, possession, [](int) {
    // A priority item is given without a roll, so reaching this callback is an error.
    ADD_FAILURE() << "no draw";
    return 1;
  });
  PickUpBundle_Zolt::UnboxResult got{};
  auto sub = priority.OnUnboxed.Subscribe([&](const PickUpBundle_Zolt::UnboxResult& r) { got = r; });
  // The priority ids are tried in their listed order: 9 comes before 8 and has no entry to give,
  // so 8 is not reached.
  EXPECT_THROW(priority.Unbox(), std::out_of_range);  // 9 is missing but has no entry
  PickUpBundle_Zolt priority8({{7, 1, 1}, {8, 2, 1}}, {8}, inventory, items, possession);
  sub = priority8.OnUnboxed.Subscribe([&](const PickUpBundle_Zolt::UnboxResult& r) { got = r; });
  priority8.Unbox();
  EXPECT_EQ(got.Picked, 8);
  // The pairs are id and listed amount: the owned 7 is included, and 8 shows 2 although only one
  // is added to stock.
  EXPECT_EQ(got.Candidates, (std::vector<std::pair<int, int>>{{7, 1}, {8, 2}}));
  EXPECT_EQ(Stock(8), 1);  // clamped to the skin's maximum

  // Everything owned: nothing given, nothing raised.
  PickUpBundle_Zolt done({{7, 1, 1}, {8, 1, 1}}, {}, inventory, items, possession);
  // Item 7 was given at the start and 8 by the priority bundle, so no entry is missing.
  EXPECT_FALSE(done.IsAvailable());
  bool raised = false;
  sub = done.OnUnboxed.Subscribe([&](const PickUpBundle_Zolt::UnboxResult&) { raised = true; });
  done.Unbox();
  EXPECT_FALSE(raised);
}

TEST_F(SkinShopTest, CurrencyBundleAndRewardedAdPayment) {
  zolt::CurrencyBundle bundle(coin, 250, money, 30001, 2);
  EXPECT_TRUE(bundle.IsAvailable());
  bundle.Unbox();
  EXPECT_EQ(money.GetAmount(coin), 250);
  // Without an ad system no ad can be watched, so nothing is paid.
  zolt::AdsManager ads;
  zolt::AdsPlacement placement{3, "shop"};
  zolt::RewardedAdPayment byAd(placement, ads);
  // Availability does not depend on an ad being ready; the attempt itself reports the failure.
  EXPECT_TRUE(byAd.IsAvailable());
  auto paid = byAd.TryProgressPayment();
  // The answer may need engine steps, so the backend runs until the task is done, with a limit
  // that keeps a stuck task from hanging the test.
  backend.RunUntil([&] { return paid.IsDone(); }, 600);
  ASSERT_TRUE(paid.IsDone());
  EXPECT_FALSE(paid.Result());
}

TEST_F(SkinShopTest, AnUnreadableCellFailsTheStepNamingRowAndColumn) {
  AddSkin(11);
  // Rows are counted from 1 after the header. Cells split at every single space, so the double
  // space in "100  200" yields an empty price, and a missing column is reported at the first row
  // that needs it.
  const struct Case {
    const char* csv;
    const char* message;
  } cases[] = {
      {"name,tags,id,items,currency,prices\na,t,x1,11,coin,100\n", "products.csv: row 1, column \"id\": \"x1\""},
      {"name,tags,id,items,currency,prices\na,t,1,11,coin,100\nb,t,2,11 z,coin,100\n",
       "products.csv: row 2, column \"items\": \"z\""},
      {"name,tags,id,items,currency,prices\na,t,1,11,coin,100  200\n", "row 1, column \"prices\": \"\""},
      {"name,tags,id,items,currency\na,t,1,11,coin\n", "row 1, column \"prices\": is missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.csv);
    zolt::SkinShopSystemLoader loader(Parts(c.csv));
    auto task = loader.LoadSelf();
    // LoadSelf does not throw: the error waits in the task until Result() is called. An exception
    // of another type would pass the catch below and fail the test.
    ASSERT_TRUE(task.IsFaulted());
    try {
      task.Result();
    } catch (const zolt::ProductTableError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
}

}  // namespace
