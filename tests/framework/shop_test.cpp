/*
 * Tests the shop from a purchase down to its modules, its saved state and its content.
 * PurchaseController runs payment, then acquisition, then unboxing, and the product's status
 * counts payments and acquisitions; fakes script each module's answer so that a test can see how
 * far a purchase got. Other tests run the real bundle and payment modules against an inventory or
 * a currency manager, and the catalog tests start the store twice on one folder to prove that
 * status survives. Fixtures declare the folder before the engine, and the engine before whatever
 * needs it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentLoader.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "framework/economy/currency/CurrencyManager.h"
#include "framework/economy/currency/CurrencyType.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/items/ItemManager.h"
#include "framework/economy/items/SimpleItem.h"
#include "framework/economy/shop/Catalog.h"
#include "framework/economy/shop/Product.h"
#include "framework/economy/shop/PurchaseController.h"
#include "framework/economy/shop/Shop.h"
#include "framework/economy/shop/ShopAssets.h"
#include "framework/economy/shop/modules/Accumulation.h"
#include "framework/economy/shop/modules/CurrencyPayment.h"
#include "framework/economy/shop/modules/FreePayment.h"
#include "framework/economy/shop/modules/LumpSum.h"
#include "framework/economy/shop/modules/MultipleItems.h"
#include "framework/economy/shop/modules/PickUpBundle.h"
#include "framework/economy/shop/modules/SingleItem.h"
#include "save_test_support.h"

using namespace Korvi::ShopSystem;
using Korvi::Currency::CurrencyManager;
using Korvi::Currency::CurrencyType;
using Korvi::ItemSystem::Inventory;
using Korvi::ItemSystem::ItemManager;
using Korvi::ItemSystem::SimpleItem;
using Result = PurchaseController::Result;
using zolt_test::SaveFixture;
using zolt_test::TempDir;

namespace {

// Scripted modules that record what the purchase asked of them.
struct FakePayment : IPaymentModule {
  bool available = true;
  bool pays = true;
  int calls = 0;
  // When set, the payment waits for this source and takes its answer from there, ignoring pays.
  // Not owned, so the source must outlive the purchase.
  engine::CompletionSource<bool>* pending = nullptr;
  bool IsAvailable() override { return available; }
  engine::Task<bool> TryProgressPayment() override {
    ++calls;
    if (pending) co_return co_await *pending;
    co_return pays;
  }
};
struct FakeAcquisition : IAcquisitionModule {
  bool acquires = true;
  bool TryAcquire() override { return acquires; }
};
struct FakeBundle : IBundleModule {
  int unboxed = 0;
  bool throws = false;
  bool IsAvailable() override { return true; }
  void Unbox() override {
    if (throws) throw std::runtime_error("bundle failed");
    ++unboxed;
  }
};

// Member order matters: the folder must exist before the fixture starts the store on it, and the
// event system is looked up only once the fixture has built the backend.
class Purchases : public ::testing::Test {
 public:
  TempDir dir;
  SaveFixture fixture{dir.path()};
  engine::EventSystem& ui = *engine::EventSystem::Current();
  std::shared_ptr<FakePayment> pay = std::make_shared<FakePayment>();
  std::shared_ptr<FakeAcquisition> acquire = std::make_shared<FakeAcquisition>();
  std::shared_ptr<FakeBundle> bundle = std::make_shared<FakeBundle>();

  // The product shares the fakes held at the time of the call, so a test that swaps a fake must do
  // it before making the product. Id 9 is the one the expected error texts name.
  std::shared_ptr<Product> MakeProduct(int max = 1) {
    auto p = std::make_shared<Product>(9, max, std::vector<std::string>{"skin", "coin"});
    p->SetPayment(pay).SetAcquisition(acquire).SetBundle(bundle);
    return p;
  }
  // Suits only purchases that finish without waiting, since the result is read at once. Every
  // purchase made through here also checks that input is back on, whatever the outcome.
  Result Buy(const std::shared_ptr<Product>& p) {
    auto task = PurchaseController::ProgressPurchase(p);
    EXPECT_TRUE(task.IsDone());
    Result r = task.Result();
    EXPECT_TRUE(ui.enabled()) << "input left off";
    return r;
  }
};

TEST_F(Purchases, EachOutcomeCountsWhatHappenedAndSwitchesInputBackOn) {
  struct Case {
    const char* name;
    std::function<void(Purchases&, Product&)> setup;
    Result result;
    // The first number counts attempts to pay and the second counts payments recorded in the
    // status, so a refused payment gives 1 and 0. The acquisition count includes what the setup
    // put there, which is why the limit case expects 1 although nothing was acquired.
    int paymentCalls, payments, acquisitions, unboxed;
    const char* error;
  } cases[] = {
      {"success", [](Purchases&, Product&) {}, Result::Success, 1, 1, 1, 1, nullptr},
      {"limit reached", [](Purchases&, Product& p) { p.Status().SetAcquisitionCount(1); }, Result::Max, 0, 0, 1, 0,
       "Purchase Error :: Product 9 acquisition count exceed Max"},
      {"no payment", [](Purchases&, Product& p) { p.SetPayment(nullptr); }, Result::ModuleNotFound, 0, 0, 0, 0,
       "Purchase Error :: Product 9 has no Payment Module"},
      // Nothing is charged for a product that has nothing to give.
      {"no bundle", [](Purchases&, Product& p) { p.SetBundle(nullptr); }, Result::ModuleNotFound, 0, 0, 0, 0,
       "Purchase Error :: Product 9 has no Bundle Module"},
      {"payment refused", [](Purchases& t, Product&) { t.pay->pays = false; }, Result::PaymentFailed, 1, 0, 0, 0,
       nullptr},
      {"acquisition refused", [](Purchases& t, Product&) { t.acquire->acquires = false; }, Result::AcquisitionFailed, 1,
       1, 0, 0, nullptr},
      {"no acquisition module", [](Purchases&, Product& p) { p.SetAcquisition(nullptr); }, Result::Success, 1, 1, 1,
       1, nullptr},
      // The purchase checks neither the lock nor availability.
      {"locked and unavailable",
       [](Purchases& t, Product& p) {
         p.Status().SetLocked(true);
         t.pay->available = false;
       },
       Result::Success, 1, 1, 1, 1, nullptr},
  };
  for (const auto& c : cases) {
    // Fresh fakes start each case with zero counters and default answers. The setup runs after the
    // product is built, so it can take modules away from it as well as change the fakes.
    pay = std::make_shared<FakePayment>();
    acquire = std::make_shared<FakeAcquisition>();
    bundle = std::make_shared<FakeBundle>();
    auto product = MakeProduct();
    c.setup(*this, *product);
    engine::LogCapture capture;
    EXPECT_EQ(Buy(product), c.result) << c.name;
    EXPECT_EQ(pay->calls, c.paymentCalls) << c.name;
    EXPECT_EQ(product->Status().PaymentCount(), c.payments) << c.name;
    EXPECT_EQ(product->Status().AcquisitionCount(), c.acquisitions) << c.name;
    EXPECT_EQ(bundle->unboxed, c.unboxed) << c.name;
    if (c.error)
      EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, c.error)) << c.name;
    else
      EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0) << c.name;
  }
  // Pins the numeric values of two results, so reordering the enum fails here.
  EXPECT_EQ(static_cast<int>(Result::PaymentFailed), 0);
  EXPECT_EQ(static_cast<int>(Result::Max), 4);
}

TEST_F(Purchases, InputStaysOffWhileThePaymentRunsAndComesBackOnAfterAnError) {
  // Declared before the task so that it outlives the coroutine waiting on it.
  engine::CompletionSource<bool> payment;
  pay->pending = &payment;
  auto product = MakeProduct();
  auto task = PurchaseController::ProgressPurchase(product);
  EXPECT_FALSE(task.IsDone());
  EXPECT_FALSE(ui.enabled());
  // Completing the source resumes the purchase within this call; the next check expects it done
  // without any engine step in between.
  payment.TrySetResult(true);
  ASSERT_TRUE(task.IsDone());
  EXPECT_EQ(task.Result(), Result::Success);
  EXPECT_TRUE(ui.enabled());

  // Without this the second purchase would wait on the used source instead of answering from pays.
  pay->pending = nullptr;
  bundle->throws = true;
  // The bundle throws after the payment and acquisition have gone through. The task ends holding
  // the exception, which comes out only when Result is called, and input must be on again by then.
  auto failing = PurchaseController::ProgressPurchase(MakeProduct(5));
  ASSERT_TRUE(failing.IsDone());
  EXPECT_THROW(failing.Result(), std::runtime_error);
  EXPECT_TRUE(ui.enabled());
}

TEST_F(Purchases, AccumulationAcquiresFromTheRequiredPaymentOn) {
  auto product = MakeProduct(5);
  // The module reads the payment count of the very product it serves. With 3 required, payments 1
  // and 2 are refused, while 3 and 4 both acquire: the count is not reset after an acquisition.
  // That gives 4 payments and 2 acquisitions.
  product->SetAcquisition(std::make_shared<Accumulation>(product->Status(), 3));
  std::vector<Result> results;
  for (int i = 0; i < 4; ++i) results.push_back(Buy(product));
  EXPECT_EQ(results, (std::vector<Result>{Result::AcquisitionFailed, Result::AcquisitionFailed, Result::Success,
                                          Result::Success}));
  EXPECT_EQ(product->Status().PaymentCount(), 4);
  EXPECT_EQ(product->Status().AcquisitionCount(), 2);
}

// Each step adds a condition that ranks higher while the earlier ones still hold, so the reported
// state shows which check wins. At 1 of 1 acquired the limit applies, an unavailable payment
// outranks it, and the lock outranks both.
TEST(ProductState, IsTestedInOrderLockedCannotPayThenTheLimit) {
  auto pay = std::make_shared<FakePayment>();
  Product p(3, 1, {});
  p.SetPayment(pay);
  EXPECT_EQ(p.Status().CurrentState(), ProductStatus::State::Purchasable);
  p.Status().SetAcquisitionCount(1);
  EXPECT_EQ(p.Status().CurrentState(), ProductStatus::State::CannotPurchaseMore);
  pay->available = false;
  EXPECT_EQ(p.Status().CurrentState(), ProductStatus::State::CannotPay);
  p.Status().SetLocked(true);
  EXPECT_EQ(p.Status().CurrentState(), ProductStatus::State::Locked);
  p.Status().SetLocked(false);
  // A product with no payment module counts as unable to pay, and this too ranks above the limit,
  // which is still reached here.
  p.SetPayment(nullptr);
  EXPECT_EQ(p.Status().CurrentState(), ProductStatus::State::CannotPay);

  Product tagged(4, 1, {"a", "b"});
  // A product matches when it has every requested tag, in any order. An empty request therefore
  // matches, while {"a", "c"} fails because "c" is absent.
  EXPECT_TRUE(tagged.ContainTags({}));
  EXPECT_TRUE(tagged.ContainTags({"b", "a"}));
  EXPECT_FALSE(tagged.ContainTags({"a", "c"}));
}

TEST(ShopCatalog, SavesEveryStatusChangeAndRestoresItAtTheNextStart) {
  TempDir dir;
  // Builds new products on each call, so at the second start their counts begin at zero and
  // anything else must have come from the save file.
  auto products = [] {
    std::vector<std::shared_ptr<Product>> list;
    for (int id : {1, 2}) {
      auto p = std::make_shared<Product>(id, 3, std::vector<std::string>{id == 1 ? "coin" : "ad"});
      p->SetPayment(std::make_shared<FreePayment>()).SetAcquisition(std::make_shared<LumpSum>());
      p->SetBundle(std::make_shared<FakeBundle>());
      list.push_back(p);
    }
    return list;
  };
  {
    SaveFixture fixture{dir.path()};
    Shop shop("skin_shop");
    auto list = products();
    shop.Initialize(list);
    Catalog& catalog = *shop.GetCatalog();
    EXPECT_EQ(catalog.Key(), "skin_shop_catalog");
    EXPECT_EQ(catalog.GetProductStatus(2).Key(), "status_2");
    EXPECT_EQ(catalog.GetProductsByTags({"ad"}), (std::vector<Product*>{list[1].get()}));
    EXPECT_THROW(catalog.GetProduct(77), std::out_of_range);

    int updates = 0;
    auto sub = catalog.GetProductStatus(2).OnUpdated.Subscribe([&] { ++updates; });
    auto task = PurchaseController::ProgressPurchase(list[1]);
    EXPECT_EQ(task.Result(), Result::Success);
    // One update for the payment count and one for the acquisition count.
    EXPECT_EQ(updates, 2);
    EXPECT_TRUE(Korvi::Save::SaveManager::HaveSaveFile("skin_shop_catalog"));
    EXPECT_EQ(Korvi::Save::SaveManager::HaveSaveFile("status_2"), false);  // nested in the catalog's file
  }
  SaveFixture fixture{dir.path()};
  Shop shop("skin_shop");
  auto list = products();
  int loads = 0;
  // Subscribed before Initialize, because the saved values are loaded during that call. The three
  // are locked, payment and acquisition.
  auto sub = list[1]->Status().OnUpdated.Subscribe([&] { ++loads; });
  shop.Initialize(list);
  EXPECT_EQ(loads, 3);  // one per loaded value
  EXPECT_EQ(list[1]->Status().PaymentCount(), 1);
  EXPECT_EQ(list[1]->Status().AcquisitionCount(), 1);
  EXPECT_EQ(list[0]->Status().AcquisitionCount(), 0);
}

TEST(ShopCatalog, RejectsRepeatedIdsAndIncompleteStatusData) {
  auto a = std::make_shared<Product>(1, 1, std::vector<std::string>{});
  auto b = std::make_shared<Product>(1, 1, std::vector<std::string>{});
  EXPECT_THROW(Catalog("x", {a, b}), std::invalid_argument);
  // The acquisition value is missing, so Load throws, yet the values read before it stay applied:
  // payment is 2 afterwards and acquisition keeps its 0.
  Korvi::Save::SaveDict partial{{"locked", false}, {"payment", std::int32_t{2}}};
  EXPECT_THROW(a->Status().Load(&partial), std::out_of_range);
  EXPECT_EQ(a->Status().GetSaveData(),
            (Korvi::Save::SaveDict{{"locked", false}, {"payment", std::int32_t{2}}, {"acquisition", std::int32_t{0}}}));
}

class Bundles : public ::testing::Test {
 protected:
  TempDir dir;
  SaveFixture fixture{dir.path()};
  // The last argument is the maximum stock, so "one" is full at 1 and "capped" at 2, while "many"
  // takes the default.
  SimpleItem one{1, "one", {}, 1};
  SimpleItem many{2, "many"};
  SimpleItem capped{3, "capped", {}, 2};
  ItemManager items;
  Inventory inventory;
  void SetUp() override {
    // Bundles refer to items by id and look them up here, so the items are registered before any
    // test builds a bundle.
    for (SimpleItem* i : {&one, &many, &capped}) items.AddItem(*i);
    inventory.Initialize();
  }
};

TEST_F(Bundles, SingleItemFitsUntilTheMaximumAndGivesItsAmount) {
  // Gives 1 of item 1, and passes 10004 on as the action id that stock listeners receive.
  SingleItem bundle(1, 1, inventory, items, 10004);
  int unboxed = 0;
  std::vector<int> actionIds;
  auto s1 = bundle.OnUnboxed.Subscribe([&] { ++unboxed; });
  auto s2 = inventory.OnStockUpdated().Subscribe([&](const auto& p) { actionIds.push_back(p.actionId); });
  EXPECT_TRUE(bundle.IsAvailable());
  bundle.Unbox();
  EXPECT_FALSE(bundle.IsAvailable());
  EXPECT_EQ(inventory.GetStock(one), 1);
  EXPECT_EQ(unboxed, 1);
  EXPECT_EQ(actionIds, std::vector<int>{10004});
}

TEST_F(Bundles, AvailabilityChecksGiveNewItemsAZeroEntry) {
  SingleItem bundle(2, 5, inventory, items, -1);
  EXPECT_TRUE(bundle.IsAvailable());
  // Asking about availability is not a pure read: it adds item 2 to the inventory with stock 0,
  // and that entry is saved.
  EXPECT_EQ(inventory.GetSaveData(), (Korvi::Save::SaveDict{{"2", std::int32_t{0}}}));
  // Building a bundle with an unknown id succeeds; the lookup fails only when availability is
  // asked.
  SingleItem unknown(404, 1, inventory, items, -1);
  EXPECT_THROW(unknown.IsAvailable(), std::invalid_argument);
}

TEST_F(Bundles, MultipleItemsGivesEveryListedItem) {
  // Each pair is an item id and an amount. Unboxing raises one event for the whole bundle, not one
  // per item.
  MultipleItems bundle({{1, 1}, {2, 4}}, inventory, items);
  int unboxed = 0;
  auto sub = bundle.OnUnboxed.Subscribe([&] { ++unboxed; });
  EXPECT_TRUE(bundle.IsAvailable());
  bundle.Unbox();
  EXPECT_EQ(inventory.GetStock(one), 1);
  EXPECT_EQ(inventory.GetStock(many), 4);
  EXPECT_EQ(unboxed, 1);
  EXPECT_FALSE(bundle.IsAvailable());  // "one" is at its maximum
  // With no entries there is nothing that could fail to fit, so an empty bundle is available.
  EXPECT_TRUE(MultipleItems({}, inventory, items).IsAvailable());
}

TEST_F(Bundles, PickUpDrawsAFittingEntryByWeight) {
  // Weights 1 and 3 over the fitting entries: r = 1 picks the first, 2..4 the second.
  PickUpBundle bundle({{1, 1, 5}, {2, 1, 1}, {3, 1, 3}}, inventory, items);
  // Entries are id, amount and weight. Dropping this one takes its weight of 5 out of the total,
  // leaving 4 of the 9, and so fixes the range of the draw.
  inventory.Obtain(one, 1, -1);  // "one" no longer fits
  std::vector<int> picked;
  std::vector<std::vector<PickUpBundle::Pick>> candidates;
  auto sub = bundle.OnUnboxed.Subscribe([&](const PickUpBundle::UnboxResult& r) {
    picked.push_back(r.Picked.first);
    candidates.push_back(r.Candidates());
  });
  std::vector<int> seenR;
  for (uint32_t seed = 1; seed < 40; ++seed) {
    // Seeded like the global generator, the probe predicts the draw that Unbox is about to make.
    // This holds only while Unbox draws once, first, over the same range; the upper bound 5 is
    // exclusive.
    engine::Random probe(seed);
    const int r = probe.Range(1, 5);
    engine::Random::Global().Seed(seed);
    picked.clear();
    bundle.Unbox();
    ASSERT_EQ(picked.size(), 1u);
    EXPECT_EQ(picked[0], r == 1 ? 2 : 3) << "r=" << r;
    seenR.push_back(r);
  }
  // Makes sure the 39 seeds produced each r from 1 to 4; otherwise the boundary between the two
  // entries might never have been tried.
  for (int r = 1; r <= 4; ++r) EXPECT_NE(std::find(seenR.begin(), seenR.end(), r), seenR.end()) << r;
  EXPECT_EQ(candidates.back(), (std::vector<PickUpBundle::Pick>{{2, 1}, {3, 1}}));
  EXPECT_EQ(inventory.GetStock(many), 0);  // the listener hands the pick over, not the bundle
}

TEST_F(Bundles, PickUpWithNothingFittingIsUnavailableAndDrawsNothing) {
  inventory.Obtain(one, 1, -1);
  inventory.Obtain(capped, 2, -1);
  PickUpBundle full({{1, 1, 1}, {3, 1, 1}}, inventory, items);
  // Item 2 has room, but its weight of 0 leaves a total of 0, so there is nothing to draw from and
  // no event is raised.
  PickUpBundle weightless({{2, 1, 0}}, inventory, items);
  int events = 0;
  auto s1 = full.OnUnboxed.Subscribe([&](const auto&) { ++events; });
  auto s2 = weightless.OnUnboxed.Subscribe([&](const auto&) { ++events; });
  EXPECT_FALSE(full.IsAvailable());
  full.Unbox();
  weightless.Unbox();
  EXPECT_EQ(events, 0);
}

TEST(CurrencyPaymentModule, PaysWithTheCurrencyAndItsIds) {
  TempDir dir;
  SaveFixture fixture{dir.path()};
  // Declared before the manager, which is given its address.
  CurrencyType coin{"Coin", "coin"};
  CurrencyManager manager{{&coin}};
  manager.Initialize();
  manager.Gain(coin, 300, -1, -1);
  std::vector<std::pair<int, int>> uses;
  auto sub = manager.OnUseCurrency.Subscribe([&](const auto& p) { uses.emplace_back(p.actionId, p.actionSubId); });

  CurrencyPayment dear(400, coin, manager, 20001, 7);
  EXPECT_FALSE(dear.IsAvailable());
  // 400 is more than the 300 held, so the payment answers false, and no use of currency is
  // reported.
  EXPECT_FALSE(dear.TryProgressPayment().Result());
  EXPECT_TRUE(uses.empty());

  CurrencyPayment cheap(250, coin, manager, 20001, 7);
  EXPECT_EQ(cheap.Price(), 250);
  EXPECT_EQ(&cheap.CurrencyType(), &coin);
  EXPECT_TRUE(cheap.IsAvailable());
  EXPECT_TRUE(cheap.TryProgressPayment().Result());
  // 300 less the price of 250. The single event carries the two ids given to the payment, not the
  // -1 pair used for the gain.
  EXPECT_EQ(manager.GetAmount(coin), 50);
  EXPECT_EQ(uses, (std::vector<std::pair<int, int>>{{20001, 7}}));
}

TEST(ShopContent, TheGameHasTheSkinShop) {
  engine::ContentLoader::SetRoot("");
  auto shops = ShopAssets::Load();
  EXPECT_EQ(shops->Get("skin_shop").name(), "skin_shop");
  // The JSON itself is well formed; it is the number in place of a name string that must be
  // refused.
  EXPECT_THROW(ShopAssets::FromContent(engine::ContentLoader::ParseJson(R"({"shops": [{"name": 1}]})", "content/s.json")),
               engine::ContentError);
}

}  // namespace
