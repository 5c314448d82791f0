// The home's start requests: which interstitial precedes which game, and that the
// request always goes on to the game switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gameflow/GameTemplate.h"
#include "tests/support/FakeInGameConfig.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "home/screen/GameStartController.h"
#include "home/screen/OutgameInitializer.h"
#include "core/environment/GamePlacementStack.h"
#include "core/environment/LoadingSystem.h"
#include "engine/scene/Scene.h"
#include "shell_base/ads/AdsManager.h"

namespace {

using Config = testsupport::FakeInGameConfig;

TEST(GameStartController, TheModeChoosesTheInterstitialAndTheRequestAlwaysGoesOn) {
  struct Case {
    bool adsEnabled;
    zolt::GameMode mode;
    std::string ad;  // the placement asked for, empty: none
  };
  const std::vector<Case> cases = {
      {false, zolt::GameMode::Normal, ""},
      {true, zolt::GameMode::Normal, "new_game"},
      {true, zolt::GameMode::Number, "challenge_play"},
      {true, zolt::GameMode::Timer, ""},
  };
  engine::HeadlessBackend backend({"", 1, false});
  for (const Case& c : cases) {
    SCOPED_TRACE(zolt::GameModeName(c.mode) + (c.adsEnabled ? " with ads" : " without ads"));
    Config config;
    config.adsEnabled = c.adsEnabled;
    zolt::AdsManager ads;  // no ad network: every ad answers NotLoaded
    zolt::GameStartController controller(&config, &ads);
    std::vector<std::string> seen;
    auto adSub = ads.OnInterstitialFail.Subscribe([&](const zolt::AdsPlacement* p) { seen.push_back(p->Name); });
    auto startSub = controller.OnStartGame.Subscribe([&](const zolt::GameTemplate& t, bool newGame) {
      seen.push_back("start " + zolt::GameModeName(t.gameMode) + (newGame ? " new" : " continue"));
    });
    zolt::GameTemplate t;
    t.gameMode = c.mode;
    controller.StartGame(t, false);
    std::vector<std::string> expected;
    if (!c.ad.empty()) expected.push_back(c.ad);
    expected.push_back("start " + zolt::GameModeName(c.mode) + " continue");
    EXPECT_EQ(seen, expected);
  }
}

}  // namespace

namespace {

// The out-game initializer: two calls while the scene loads and one after it load
// the scene once, push HOME once, and leave the loading screen released.
TEST(SimpleOutGameInitializer, LoadsTheHomeSceneOnceBehindTheLoadingScreen) {
  engine::HeadlessBackend backend({"", 1, false});
  zolt::GamePlacementStack::Clear();
  int builds = 0;
  backend.engine().RegisterScene("OutGameTest", [&](engine::Scene&) { ++builds; });
  zolt::LoadingSystem loading;
  zolt::SimpleOutGameInitializer initializer("OutGameTest", &loading);
  engine::Task<> first = initializer.Initialize();
  engine::Task<> second = initializer.Initialize();
  EXPECT_EQ(loading.LoadingCount().Value(), 1);
  backend.RunFrames(5);
  ASSERT_TRUE(first.IsDone() && second.IsDone());
  engine::Task<> third = initializer.Initialize();
  EXPECT_TRUE(third.IsDone());
  EXPECT_TRUE(initializer.Initialized());
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(zolt::GamePlacementStack::Depth(), 1u);
  EXPECT_EQ(zolt::GamePlacementStack::Current(), zolt::GamePlacementStack::Placement::HOME);
  EXPECT_EQ(loading.LoadingCount().Value(), 0);
  zolt::GamePlacementStack::Clear();
}

}  // namespace
