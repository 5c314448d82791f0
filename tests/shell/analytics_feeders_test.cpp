// The analytics feeders and the client id: currency changes as asset events, the
// network state on its 10-second check, and the installation's id.
#include <gtest/gtest.h>

#include <variant>
#include <string>
#include <vector>

#include "core/events/EconomyEvents.h"
#include "core/events/EventBroadcaster.h"
#include "core/records/PlayCounter.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/settings/SettingsStore.h"
#include "framework/economy/currency/CurrencyManager.h"
#include "framework/economy/currency/CurrencyType.h"
#include "framework/save/SaveManager.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/Reachability.h"
#include "shell_base/analytics/CUIDGenerator.h"
#include "shell/analytics/game/CurrencyEventBroadcaster.h"
#include "shell/analytics/game/NetworkStateTracker.h"
#include "tests/engine/TestSupport.h"

namespace {

using Korvi::Currency::CurrencyManager;
using Korvi::Currency::CurrencyType;
using zolt::AssetEvent;

// Flat copy of the event fields the tests compare, so a whole run of events can be checked with
// one EXPECT_EQ. The asset id is left out because OnAsset checks it itself. Both OnAsset and the
// expected rows fill it by position, so the member order must match theirs.
struct Asset {
  std::string name;
  AssetEvent::State inOut;
  int amount, pre, balance, actionId, itemId;
  bool operator==(const Asset&) const = default;
};

// Two currencies share one manager, and each has its own feeder turning balance changes into
// AssetEvents. The fixture subscribes to those events and keeps them in order in seen, so a test
// acts on the manager and then reads seen.
class CurrencyFeederTest : public ::testing::Test {
 protected:
  // The body runs after the members below are built, so the feeders are already attached when the
  // manager is initialized.
  CurrencyFeederTest() {
    Korvi::Save::SaveManager::Initialize();
    manager.Initialize();
    zolt::EventBroadcaster::Subscribe(this, &CurrencyFeederTest::OnAsset);
  }
  // Unsubscribes while seen still exists, then waits for the writes: the backend and the temporary
  // folder are destroyed only after this body returns.
  ~CurrencyFeederTest() override {
    zolt::EventBroadcaster::Unsubscribe(this, &CurrencyFeederTest::OnAsset);
    Korvi::Save::SaveManager::WaitForPendingWrites();
  }
  void OnAsset(const AssetEvent& e) {
    EXPECT_EQ(e.AssetId, 1);
    seen.push_back({e.Name, e.InOutState, e.Amount, e.PreBalance, e.Balance, e.ActionId, e.ItemId});
  }

  // Declaration order matters from here on: the backend needs the folder's path, the manager the
  // addresses of both currencies, and the feeders the manager. Destruction runs the other way, so
  // the feeders go before the manager they listen to.
  testsupport::TempDir dir;
  engine::HeadlessBackend backend{{dir.path(), 1}};
  CurrencyType coin{"Coin", "coin"};
  CurrencyType sCoin{"SkinCoin", "s_coin"};
  CurrencyManager manager{{&coin, &sCoin}};
  std::unique_ptr<zolt::CurrencyEventBroadcaster> coinFeed = zolt::CurrencyEventBroadcaster::Build(manager, coin, "coin");
  std::unique_ptr<zolt::CurrencyEventBroadcaster> sCoinFeed =
      zolt::CurrencyEventBroadcaster::Build(manager, sCoin, "s_coin");
  std::vector<Asset> seen;
};

TEST_F(CurrencyFeederTest, GainsGoOutPositiveUsesNegativeAndSilentGrantsNotAtAll) {
  manager.Gain(coin, 1000, 10001, 0);
  ASSERT_TRUE(manager.TryUse(coin, 400, 10004, 0));
  // The action id -1 is what makes the grant silent; the amount of 50 is ordinary, yet no expected
  // row matches it.
  manager.Gain(coin, 50, -1, 0);  // a silent grant
  manager.Gain(coin, 0, 10001, 0);  // nothing changed
  manager.Gain(sCoin, 5000, 20009, 0);
  ASSERT_TRUE(manager.TryUse(sCoin, 3000, 20012, 117));  // a product bought with the skin currency
  // In each row the previous balance plus the signed amount gives the balance: 1000 - 400 = 600
  // and 5000 - 3000 = 2000. TryUse is given a positive 400, and the event carries -400.
  const std::vector<Asset> expected = {
      {"coin", AssetEvent::State::in, 1000, 0, 1000, 10001, 0},
      {"coin", AssetEvent::State::out, -400, 1000, 600, 10004, 0},
      {"s_coin", AssetEvent::State::in, 5000, 0, 5000, 20009, 0},
      {"s_coin", AssetEvent::State::out, -3000, 5000, 2000, 20012, 117},
  };
  EXPECT_EQ(seen, expected);
}

TEST_F(CurrencyFeederTest, TheListenersEndWithTheBroadcaster) {
  // The manager lives on, so a listener left behind would be called on a destroyed feeder by the
  // next coin gain.
  coinFeed.reset();
  manager.Gain(coin, 10, 10001, 0);
  manager.Gain(sCoin, 10, 20009, 0);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].name, "s_coin");
}

class NetworkTrackerTest : public ::testing::Test {
 protected:
  // The counter is initialized again after 12 is stored, so that it takes up that value; States
  // then shows it as the play count.
  NetworkTrackerTest() {
    platform::Analytics::ClearRecorded();
    zolt::PlayCounter::Initialize();
    engine::Settings::SetInt("play_counter", 12);
    zolt::PlayCounter::Initialize();
  }
  // Reachability is static state and would otherwise carry over into the next test.
  ~NetworkTrackerTest() override { platform::Reachability::Reset(); }

  void StartTracker() {
    backend.engine().PersistentScene().CreateObject("NetworkStateTracker").AddComponent<zolt::NetworkStateTracker>();
    backend.Step(0);
  }
  // Seconds of real time, a frame each.
  void Run(int seconds) {
    for (int i = 0; i < seconds; ++i) backend.Step(1000);
  }
  // Turns each network event into text such as "on 12", state first and play count second, and
  // skips events of other names.
  std::vector<std::string> States() {
    std::vector<std::string> out;
    for (const auto& e : platform::Analytics::RecentEvents()) {
      if (e.name != "network_state_changed") continue;
      EXPECT_EQ(e.parameters.size(), 2u);
      const auto& state = e.parameters.at(0);
      const auto& plays = e.parameters.at(1);
      EXPECT_EQ(state.name, "state");
      EXPECT_EQ(plays.name, "play_count");
      out.push_back(std::get<std::string>(state.value) + " " + std::to_string(std::get<int64_t>(plays.value)));
    }
    return out;
  }

  engine::HeadlessBackend backend{{"", 1, false}};
};

// Checks fall every 10 seconds from the start. The link comes up at 25 and is logged at 30; it
// drops at 35 and is back at 38, which the check at 40 cannot see; it drops at 58 and is logged at
// 60. Carrier and local network both count as "on", so moving between them logs nothing.
TEST_F(NetworkTrackerTest, ChangesAreLoggedAtTheNextCheckAndAQuickFlickerNotAtAll) {
  platform::Reachability::Set(platform::NetworkReachability::NotReachable);
  StartTracker();
  Run(25);
  EXPECT_TRUE(States().empty());  // the check at start never logs
  platform::Reachability::Set(platform::NetworkReachability::ReachableViaCarrierDataNetwork);
  Run(10);
  ASSERT_EQ(States().size(), 1u);
  // Off and back on between two checks.
  platform::Reachability::Set(platform::NetworkReachability::NotReachable);
  Run(3);
  platform::Reachability::Set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  Run(20);
  platform::Reachability::Set(platform::NetworkReachability::NotReachable);
  Run(10);
  EXPECT_EQ(States(), (std::vector<std::string>{"on 12", "off 12"}));
}

TEST_F(NetworkTrackerTest, TheChecksEndWithTheComponent) {
  platform::Reachability::Set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  auto& go = backend.engine().PersistentScene().CreateObject("NetworkStateTracker");
  go.AddComponent<zolt::NetworkStateTracker>();
  backend.Step(0);
  // The Step(0) that follows gives the engine a frame to finish the destruction before the network
  // changes. The 30 seconds after it would hold three checks if the tracker still ran.
  backend.engine().Destroy(go);
  backend.Step(0);
  platform::Reachability::Set(platform::NetworkReachability::NotReachable);
  Run(30);
  EXPECT_TRUE(States().empty());
}

// Lower-case 8-4-4-4-12 hex digits, version 4, variant 10xx.
bool IsLowerCaseGuid(const std::string& s) {
  // Has to come first: the fixed positions read at the end are valid only for a full-length
  // string.
  if (s.size() != 36) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    const char c = s[i];
    // One comparison rejects both a dash in the wrong place and another character where a dash
    // belongs.
    if (dash != (c == '-')) return false;
    if (!dash && !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  // Position 14 opens the third group and holds the version; position 19 opens the fourth and
  // holds the variant, where binary 10xx gives 8, 9, a or b.
  return s[14] == '4' && (s[19] == '8' || s[19] == '9' || s[19] == 'a' || s[19] == 'b');
}

TEST(CUIDGeneratorTest, TheIdIsMadeOnceAndKept) {
  engine::HeadlessBackend backend{{"", 1, false}};
  EXPECT_FALSE(engine::Settings::HasKey("user_cuid"));
  const std::string first = zolt::CUIDGenerator::GetCUID();
  EXPECT_TRUE(IsLowerCaseGuid(first)) << first;
  EXPECT_EQ(engine::Settings::GetString("user_cuid"), first);
  EXPECT_EQ(zolt::CUIDGenerator::GetCUID(), first);
  // With the settings wiped a different id must come back, so no copy kept in memory may outlive
  // the stored one.
  engine::Settings::DeleteAll();
  EXPECT_NE(zolt::CUIDGenerator::GetCUID(), first);
}

}  // namespace
