// The home's start requests: which interstitial precedes which game, and that the
// request always goes on to the game switch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/gameflow/GameTemplate.h"
#include "tests/support/FakeInGameConfig.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "home/screen/GameStartController.h"
#include "shell/ads/AdsManager.h"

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
