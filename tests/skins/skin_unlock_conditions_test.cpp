// What it takes to buy each skin: the products the skin start-up registers, the
// coin supplement, buying with the exact price, one coin short, and twice.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "framework/economy/shop/Product.h"
#include "framework/economy/shop/PurchaseController.h"
#include "framework/economy/shop/modules/CurrencyPayment.h"
#include "framework/economy/shop/modules/SingleItem.h"
#include "skin_model/loading/SkinSystemLoader.h"
#include "skin_model/loading/SkinUnlockConditionTable.h"
#include "skin_model/model/SkinInfoTable.h"
#include "skin_shop_support.h"

namespace {

using Korvi::ShopSystem::CurrencyPayment;
using Korvi::ShopSystem::PurchaseController;
using zolt::PurchaseCondition;
using zolt::SkinUnlockConditionTable;
using zolt::UnlockByPurchase;

// One id for each outcome: not for sale, sold for coins, sold for the special currency, and priced
// in a currency the loader does not know.
constexpr int kFree = 1000, kWood = 1, kNeon = 2, kOdd = 3;

// Runs the real loader over a four-skin table, so the tests read the products it registered
// instead of building their own.
class SkinUnlockTest : public skinshop::ShopRig {
 protected:
  SkinUnlockTest() {
    // The table is static, so conditions from an earlier test have to go before the loader adds
    // its own.
    SkinUnlockConditionTable::ClearForTests();
    // Builds a table entry and, on the way, creates the skin and adds it to the item manager. The
    // placement id is set only with a placement name, so an empty name leaves both unset.
    auto info = [this](int id, PurchaseCondition condition, const char* currency, int price, const char* placement) {
      zolt::SkinInfo i;
      i.skin = skins.emplace_back(std::make_shared<zolt::IntegratedSkin>(id, "s" + std::to_string(id), zolt::SkinTier::Normal));
      items.AddItem(*i.skin);
      i.purchaseCondition = condition;
      i.currencyType = currency;
      i.price = price;
      i.supplementAdsPlacement = placement;
      i.supplementAdsPlacementId = *placement ? 2301 : 0;
      return i;
    };
    // A braced list is evaluated from left to right, so the skins are created in the order shown.
    table.skinInfos = {info(kFree, PurchaseCondition::None, "", 0, ""),
                       info(kWood, PurchaseCondition::Currency, "coin", 300, "rv_skin"),
                       info(kNeon, PurchaseCondition::Currency, "s_coin", 2, ""),
                       info(kOdd, PurchaseCondition::Currency, "gem", 9, "")};
    zolt::SkinSystemLoader::Parts parts;
    parts.skinInfoTable = &table;
    parts.inventory = &inventory;
    parts.coin = &coin;
    parts.specialCoin = &sCoin;
    parts.currencyManager = &money;
    parts.itemManager = &items;
    loader = std::make_unique<zolt::SkinSystemLoader>(parts);
    // Needs the complete table: an entry added later would get no condition.
    loader->InitializeUnlockConditions();
  }
  // The registered payments refer to this fixture's currencies, so the conditions are dropped
  // before those members are destroyed.
  ~SkinUnlockTest() override { SkinUnlockConditionTable::ClearForTests(); }

  // Gives null both for an id without a condition and for a condition of another kind, since the
  // cast fails quietly.
  static std::shared_ptr<UnlockByPurchase> Purchase(int id) {
    return std::dynamic_pointer_cast<UnlockByPurchase>(SkinUnlockConditionTable::GetCondition(id));
  }
  // Only for skins that have a product, because the condition is dereferenced unchecked. The
  // purchase has to finish within the call; no engine step is run.
  PurchaseController::Result Buy(int id) {
    auto task = PurchaseController::ProgressPurchase(Purchase(id)->Product());
    EXPECT_TRUE(task.IsDone());
    return task.Result();
  }

  // As a member it exists before the constructor body runs, so it also catches what the loader
  // logs during setup.
  engine::LogCapture log;
  zolt::SkinInfoTable table;
  std::unique_ptr<zolt::SkinSystemLoader> loader;
};

TEST_F(SkinUnlockTest, SoldSkinsGetAProductAndOnlyCoinSkinsASupplement) {
  for (int id : {kWood, kNeon}) {
    SCOPED_TRACE(id);
    auto condition = Purchase(id);
    ASSERT_TRUE(condition);
    const auto& product = *condition->Product();
    EXPECT_EQ(product.Id(), id);
    // A limit of one is what turns the second purchase of wood into Max in the next test.
    EXPECT_EQ(product.Max(), 1);
    EXPECT_TRUE(product.Tags().empty());
    EXPECT_EQ(product.Acquisition(), nullptr);
    auto* payment = dynamic_cast<CurrencyPayment*>(product.Payment());
    ASSERT_TRUE(payment);
    EXPECT_EQ(payment->Price(), id == kWood ? 300 : 2);
    // Compares addresses: the payment must charge the very currency object the rig holds, not an
    // equal one.
    EXPECT_EQ(&payment->CurrencyType(), id == kWood ? &coin : &sCoin);
    auto* bundle = dynamic_cast<Korvi::ShopSystem::SingleItem*>(product.Bundle());
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->ItemId(), id);
    EXPECT_EQ(bundle->Amount(), 1);
  }
  // Wood is priced in coins and has a placement in the table, so its supplement is filled in. The
  // 500 coins offered are more than its price of 300.
  const zolt::CurrencyRewardedAdData& wood = Purchase(kWood)->SupplementData();
  EXPECT_EQ(wood.currencyType, &coin);
  EXPECT_EQ(wood.adsPlacement, "rv_skin");
  EXPECT_EQ(wood.adsPlacementId, 2301);
  EXPECT_EQ(wood.amount, 500);
  EXPECT_EQ(wood.actionId, 40002);
  // A skin priced in the other currency still has a supplement record, but an empty one; the null
  // currency marks it.
  const zolt::CurrencyRewardedAdData& neon = Purchase(kNeon)->SupplementData();
  EXPECT_EQ(neon.currencyType, nullptr);
  EXPECT_EQ(neon.adsPlacement, "");
  EXPECT_EQ(neon.amount, 0);
  EXPECT_EQ(neon.actionId, 0);

  // Not sold, an unknown currency, not in the catalogue: nothing.
  EXPECT_EQ(SkinUnlockConditionTable::GetCondition(kFree), nullptr);
  EXPECT_EQ(SkinUnlockConditionTable::GetCondition(kOdd), nullptr);
  EXPECT_EQ(SkinUnlockConditionTable::GetCondition(4242), nullptr);
  // The loader reports "gem" and carries on. The count of one shows that the free skin and the
  // lookup of an unknown id are ordinary cases and log no error.
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Item 3's purchase condition seems to have problem!!"));
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(SkinUnlockTest, BuyingTakesThePriceOnceAndGivesTheSkin) {
  // One coin under the price of 300: the attempt must leave both the balance and the stock as they
  // were.
  money.Gain(coin, 299, -1, 0);
  EXPECT_EQ(Buy(kWood), PurchaseController::Result::PaymentFailed);
  EXPECT_EQ(money.GetAmount(coin), 299);
  EXPECT_EQ(Stock(kWood), 0);

  // 299 + 1 is exactly 300, so the price itself is enough and the balance ends at 0.
  money.Gain(coin, 1, -1, 0);
  EXPECT_EQ(Buy(kWood), PurchaseController::Result::Success);
  EXPECT_EQ(money.GetAmount(coin), 0);
  EXPECT_EQ(Stock(kWood), 1);

  money.Gain(coin, 300, -1, 0);
  // The full price is at hand again, so only the limit can refuse, and it does so before any coin
  // is taken.
  EXPECT_EQ(Buy(kWood), PurchaseController::Result::Max);
  EXPECT_EQ(money.GetAmount(coin), 300);

  money.Gain(sCoin, 2, -1, 0);
  EXPECT_EQ(Buy(kNeon), PurchaseController::Result::Success);
  EXPECT_EQ(money.GetAmount(sCoin), 0);
  // The 300 coins left from the refused purchase are untouched, so neon drew on its own currency
  // alone.
  EXPECT_EQ(money.GetAmount(coin), 300);
  EXPECT_EQ(Stock(kNeon), 1);
}

TEST(SkinUnlockTargets, DescribeThemselvesAsMissions) {
  // The two callbacks add 1 and 10, so the sum tells which ran and how often.
  int completed = 0;
  zolt::UnlockByLevel level(12, [&] { ++completed; });
  zolt::UnlockByScoreAcc score(1234567, [&] { completed += 10; });
  EXPECT_EQ(level.MissionDescription(), "Get Level 12");
  EXPECT_EQ(score.MissionDescription(), "Total Score Over 1,234,567");
  // 999 and 1,000 lie on either side of the first thousands separator. The empty callbacks do no
  // harm, as these targets are never completed.
  EXPECT_EQ(zolt::UnlockByScoreAcc(999, {}).MissionDescription(), "Total Score Over 999");
  EXPECT_EQ(zolt::UnlockByScoreAcc(1000, {}).MissionDescription(), "Total Score Over 1,000");
  EXPECT_FALSE(level.CheckMissionComplete());
  level.Complete();
  EXPECT_TRUE(level.CheckMissionComplete());
  level.MissionComplete();
  score.MissionComplete();
  score.MissionFailed();
  // 1 from the level and 10 from the score: each callback ran once, and the failed mission added
  // nothing.
  EXPECT_EQ(completed, 11);
}

}  // namespace
