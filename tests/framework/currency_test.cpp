/*
 * Checks how balances change, which events follow, and when they reach the save file. The
 * Currencies fixture turns each event into a line of text that also notes whether a save file
 * existed at that moment, so one comparison covers values, order and saving. The later tests load
 * balances from a prepared file and read currency definitions from JSON. The fixture initialises
 * the manager before subscribing, so its log holds changes made by the test and nothing from
 * loading.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentLoader.h"
#include "engine/core/Log.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/economy/currency/CurrencyManager.h"
#include "framework/economy/currency/CurrencyType.h"
#include "save_test_support.h"

using namespace Korvi::Currency;
using zolt_test::SaveFixture;
using zolt_test::TempDir;

namespace {

class Currencies : public ::testing::Test {
 protected:
  // Members are built in this order and destroyed in reverse: the subscriptions go first, then the
  // manager, and the folder last.
  TempDir dir;
  SaveFixture fixture{dir.path()};
  CurrencyType coin{"Coin", "coin"};
  CurrencyType sCoin{"SkinCoin", "s_coin"};
  CurrencyManager manager{{&coin, &sCoin}};
  std::vector<std::string> log;

  void SetUp() override {
    manager.Initialize();
    subs.push_back(manager.OnCurrencyAmountUpdated.Subscribe([this](const ICurrencyType& t, int v) {
      log.push_back("updated " + t.CurrencyName() + " " + std::to_string(v) + (Saved() ? " saved" : " unsaved"));
    }));
    // Builds a handler for either event. It keeps the bare pointer to the label, which is fine for
    // the string literals passed below.
    auto payload = [this](const char* what) {
      return [this, what](const CurrencyUpdatedPayload& p) {
        log.push_back(std::string(what) + " " + p.currencyType->CurrencyName() + " " + std::to_string(p.preBalance) +
                      ">" + std::to_string(p.balance) + " amount " + std::to_string(p.amount) + " id " +
                      std::to_string(p.actionId) + "/" + std::to_string(p.actionSubId) +
                      (Saved() ? " saved" : " unsaved"));
      };
    };
    subs.push_back(manager.OnGainCurrency.Subscribe(payload("gain")));
    subs.push_back(manager.OnUseCurrency.Subscribe(payload("use")));
  }
  // Tells whether a file exists, not whether it holds the latest balance. After the first change
  // it stays true.
  bool Saved() { return Korvi::Save::SaveManager::HaveSaveFile("currency_manager"); }
  std::vector<engine::Subscription> subs;
};

// The first gain shows the order: "updated" comes while no file exists, "gain" once it does. The
// spend's "updated" line already reads "saved" because the file from the gain is still there.
TEST_F(Currencies, EveryChangeIsAnnouncedThenSavedThenReported) {
  manager.Gain(coin, 120, 10007, 0);
  EXPECT_TRUE(manager.TryUse(coin, 120, 10004, 3));
  EXPECT_EQ(log, (std::vector<std::string>{
                     "updated coin 120 unsaved",
                     "gain coin 0>120 amount 120 id 10007/0 saved",
                     "updated coin 0 saved",
                     "use coin 120>0 amount 120 id 10004/3 saved",
                 }));
  EXPECT_EQ(manager.GetAmount(coin), 0);
}

TEST_F(Currencies, ShortOrNegativeSpendsAreRefusedWithoutEventsOrSaves) {
  manager.Gain(coin, 50, -1, -1);
  log.clear();
  EXPECT_FALSE(manager.TryUse(coin, 51, 1, 0));
  EXPECT_FALSE(manager.TryUse(coin, -10, 1, 0));  // would add money
  EXPECT_EQ(manager.GetAmount(coin), 50);
  EXPECT_TRUE(log.empty());
  // Spending the exact balance is allowed; 51 out of 50 was not.
  EXPECT_TRUE(manager.TryUse(coin, 50, 1, 0));
  EXPECT_EQ(manager.GetAmount(coin), 0);
}

// A change of 0 still raises the gain or use event, but no "updated" event and no save. A negative
// gain is not refused the way a negative spend is, so it can leave a debt.
TEST_F(Currencies, ZeroChangesReportWithoutSavingAndNegativeGainsGoBelowZero) {
  manager.Gain(coin, 0, 5, 0);
  EXPECT_TRUE(manager.TryUse(sCoin, 0, 6, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"gain coin 0>0 amount 0 id 5/0 unsaved",
                                           "use s_coin 0>0 amount 0 id 6/0 unsaved"}));
  manager.Gain(coin, -30, -1, -1);
  EXPECT_EQ(manager.GetAmount(coin), -30);
  EXPECT_FALSE(manager.HaveGreaterOrEqual(coin, 0));
  EXPECT_TRUE(manager.HaveGreaterOrEqual(coin, -30));
}

TEST_F(Currencies, GainsStopAtTheIntegerRangeInsteadOfWrapping) {
  manager.Gain(coin, INT_MAX - 5, -1, -1);
  manager.Gain(coin, 100, 1, 0);
  EXPECT_EQ(manager.GetAmount(coin), INT_MAX);
  // The payload keeps the requested 100 although the balance rose by 5, so amount need not equal
  // balance minus preBalance at the limits.
  EXPECT_EQ(log.back(), "gain coin 2147483642>2147483647 amount 100 id 1/0 saved");
  manager.Gain(sCoin, INT_MIN, -1, -1);
  manager.Gain(sCoin, -1, -1, -1);
  EXPECT_EQ(manager.GetAmount(sCoin), INT_MIN);
}

// An unknown currency reports -1 as its amount, yet a comparison with -5 is false: the lookup
// failure is handled first, and -1 is not treated as a balance.
TEST_F(Currencies, AnUnconfiguredCurrencyLogsAndChangesNothing) {
  CurrencyType gem{"Gem", "gem"};
  engine::LogCapture capture;
  EXPECT_EQ(manager.GetAmount(gem), -1);
  EXPECT_FALSE(manager.HaveGreaterOrEqual(gem, -5));
  EXPECT_FALSE(manager.TryUse(gem, 1, 1, 0));
  manager.Gain(gem, 10, 1, 0);
  // The message uses the first constructor argument, "Gem", while the events use the currency
  // name.
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Error :: CurrencyType Gem is not initialized"));
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(Saved());
}

TEST(CurrencyLoad, StartsAtZeroWithAWarningAndLoadsOnlyConfiguredNames) {
  TempDir dir;
  CurrencyType coin{"Coin", "coin"};
  CurrencyType sCoin{"SkinCoin", "s_coin"};
  {
    SaveFixture fixture{dir.path()};
    engine::LogCapture capture;
    CurrencyManager fresh{{&coin, &sCoin}};
    fresh.Initialize();
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Warning, "Loading currency_manager failed. No save file exists!"));
    EXPECT_EQ(fresh.GetAmount(coin), 0);
    EXPECT_EQ(fresh.GetAmount(sCoin), 0);

    // Writes a file under the manager's own key. It holds "gem", which the manager is not
    // configured with, and a 64-bit "s_coin", which must still load as 4.
    zolt_test::TestSaveable stored("currency_manager",
                                   Korvi::Save::SaveDict{{"coin", std::int32_t{70}}, {"gem", std::int32_t{9}},
                                                         {"s_coin", std::int64_t{4}}});
    Korvi::Save::SaveManager::Save(stored);
    Korvi::Save::SaveManager::WaitForPendingWrites();
  }
  // A new fixture on the same folder, built after the first is gone, so the balances can come only
  // from the file.
  SaveFixture fixture{dir.path()};
  CurrencyManager manager{{&coin, &sCoin}};
  int events = 0;
  auto sub = manager.OnCurrencyAmountUpdated.Subscribe([&](const ICurrencyType&, int) { ++events; });
  manager.Initialize();
  EXPECT_EQ(manager.GetAmount(coin), 70);
  EXPECT_EQ(manager.GetAmount(sCoin), 4);
  EXPECT_EQ(events, 0);  // loading reports nothing
  manager.Gain(coin, 5, -1, -1);
  manager.Initialize();  // a second call keeps the balances
  EXPECT_EQ(manager.GetAmount(coin), 75);
  EXPECT_EQ(events, 1);
}

TEST(CurrencyContent, TheGameDefinesCoinAndSkinCoin) {
  engine::ContentLoader::SetRoot("");
  auto assets = CurrencyAssets::Load();
  ASSERT_EQ(assets->Types().size(), 2u);
  EXPECT_EQ(assets->Get("coin").CurrencyName(), "coin");
  EXPECT_EQ(assets->Get("s_coin").CurrencyName(), "s_coin");
  EXPECT_EQ(assets->Manager().CurrencyTypes().size(), 2u);
}

// A broken definition must throw a ContentError that begins with the file and, where there is one,
// the path of the field. A duplicate is reported at the second entry, index 1.
TEST(CurrencyContent, ErrorsNameTheFileAndTheField) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"currencies": [{"name": "Coin"}]})", "content/test.json: currencies[0].currencyName: missing"},
      {R"({"currencies": [{"currencyName": "coin"}, {"currencyName": "coin"}]})",
       "content/test.json: currencies[1].currencyName: duplicate currency \"coin\""},
      {R"({"currencies": [{"currencyName": 3}]})", "content/test.json: currencies[0].currencyName"},
      {R"({"currency": []})", "content/test.json: "},
  };
  for (const auto& c : cases) {
    try {
      CurrencyAssets::FromContent(engine::ContentLoader::ParseJson(c.text, "content/test.json"));
      // Reached when the content was accepted without an exception.
      ADD_FAILURE() << c.text;
    } catch (const engine::ContentError& e) {
      // rfind with position 0 tests for a prefix, so a case may give just the start of the
      // message.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

}  // namespace
