// The analytics file after a seeded headless game, a purchase and an ad: each
// event with its parameters in order, as the analytics service receives them.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "core/events/EconomyEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "core/scene/NormalGameHud.h"
#include "platform/analytics/Analytics.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/economy/currency/CurrencyManager.h"
#include "shell_base/analytics/ActionIdTable.h"
#include "shell/analytics/game/AdsEventLogger.h"
#include "shell/analytics/game/CurrencyEventBroadcaster.h"
#include "shell/analytics/game/CloudAnalyticsEventLogger.h"
#include "shell/analytics/game/GameEventLogger.h"
#include "tests/core/gameflow_support.h"

namespace {

// Recorded events, the action table and the logger's state are static and outlive a test, so both
// ends of the fixture clear them. Clearing after the base set-up also drops whatever was recorded
// until then.
class LoggedGame : public gameflowtest::GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    platform::Analytics::ClearRecorded();
    zolt::ActionIdTable::Initialize();
    zolt::CloudAnalyticsEventLogger::ResetForTests();
  }
  void TearDown() override {
    GameFixture::TearDown();
    zolt::AdsEventLogger::Shutdown();
    zolt::CloudAnalyticsEventLogger::ResetForTests();
    platform::Analytics::ClearRecorded();
  }
  void AddLoggers() {
    zolt::NormalGameServices& services = zolt::NormalGameServices::Boot();
    engine::GameObject& go = engine().PersistentScene().CreateObject("Loggers");
    // Inactive while it is put together, so the loggers have their parts before the object goes
    // active. The equipment is fetched through a callback when asked for; the high scores are a
    // plain pointer taken now and must outlive the logger.
    go.SetActive(false);
    go.AddComponent<zolt::CloudAnalyticsEventLogger>();
    go.AddComponent<zolt::GameEventLogger>().SetParts([&services] { return services.equipment; },
                                                      services.highScores.get());
    go.SetActive(true);
    Frames(1);
  }
  // Each event's name and parameter names as the file holds them.
  std::vector<std::pair<std::string, std::vector<std::string>>> FileEvents() {
    // Reads the file line by line, one JSON object a line, and skips objects without an "event"
    // key. A missing file gives an empty list, which the null checks in the test then report.
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    std::ifstream in(dir_ / "analytics.jsonl");
    std::string line;
    while (std::getline(in, line)) {
      const auto j = nlohmann::json::parse(line);
      if (!j.contains("event")) continue;
      std::vector<std::string> names;
      for (const auto& p : j["params"]) names.push_back(p["name"].get<std::string>());
      out.emplace_back(j["event"].get<std::string>(), names);
    }
    return out;
  }
};

TEST_F(LoggedGame, AGameAPurchaseAndAnAdAreInTheFile) {
  Boot(7);
  // Comes before Open so that the loggers are listening when the game starts; play_start would
  // otherwise be missed.
  AddLoggers();
  Open(true);
  Play(3);
  p.pipeline->ForceGameOver();
  ASSERT_TRUE(backend_->RunUntil([&] { return p.hud->GameOverShown(); }, 600));
  // A reroll bought with coins, through the currency feeder, and a rewarded offer shown.
  zolt::NormalGameServices& services = zolt::NormalGameServices::Boot();
  Korvi::Currency::CurrencyAssets& currencies = *services.currencies;
  const auto* coin = currencies.Find("coin");
  ASSERT_NE(coin, nullptr);
  // Has to exist before the coins move, and is held in a local so that it lives through both the
  // gain and the spend.
  auto feeder = zolt::CurrencyEventBroadcaster::Build(currencies.Manager(), *coin, "coin");
  // Gives the balance the purchase needs. The spend comes second, which makes it the last "asset"
  // event.
  currencies.Manager().Gain(*coin, 1000, 10001, 0);
  ASSERT_TRUE(currencies.Manager().TryUse(*coin, 400, 10004, 0));
  const zolt::AdsPlacement revive{2, "revive"};
  zolt::AdsEventLogger::LogRewardAdsButtonViewed(&revive);

  const auto events = FileEvents();
  // Returns the first event of that name, as a pointer into events, so the list must not change
  // while the pointers are in use. LastEvent further down takes the latest instead: for "asset",
  // the names are checked on the first record and the values on the spend.
  auto find = [&](const std::string& name) -> const std::vector<std::string>* {
    for (const auto& [n, params] : events)
      if (n == name) return &params;
    return nullptr;
  };
  const auto* start = find("play_start");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(*start, (std::vector<std::string>{"start_date", "play_count", "mode_id", "mode_name"}));
  const auto* end = find("play_end");
  ASSERT_NE(end, nullptr);
  // The length is pinned first, so the positions read below exist. The front, index 8 and the back
  // (index 39) then catch a parameter that was inserted or moved.
  ASSERT_EQ(end->size(), 40u);
  EXPECT_EQ(end->front(), "start_date");
  EXPECT_EQ((*end)[8], "skin");
  EXPECT_EQ(end->back(), "coin_block_removed_just");
  const auto* asset = find("asset");
  ASSERT_NE(asset, nullptr);
  EXPECT_EQ(*asset, (std::vector<std::string>{"asset_id", "asset_name", "gubun", "var", "pre_var", "curr_var",
                                               "action_id", "action_name", "item_id", "item_name"}));
  const auto* ads = find("ads");
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(*ads, (std::vector<std::string>{"gubun", "state", "network", "placement_id", "placement_name",
                                             "play_count", "acc_count"}));
  auto spend = platform::Analytics::LastEvent("asset");
  ASSERT_TRUE(spend);
  // Index 3 is "var" in the list above, a signed change: using 400 coins is logged as -400. Index
  // 7 is "action_name", the text logged for action 10004. std::get also pins the stored types,
  // int64_t and string.
  EXPECT_EQ(std::get<int64_t>(spend->parameters[3].value), -400);
  EXPECT_EQ(std::get<std::string>(spend->parameters[7].value), "buy_reroll");
  auto e = platform::Analytics::LastEvent("play_end");
  ASSERT_TRUE(e);
  EXPECT_EQ(std::get<std::string>(e->parameters[15].value), "메인모드");
  EXPECT_EQ(std::get<std::string>(e->parameters[13].value), "normal");
}

}  // namespace
