// The daily challenge calendar as shipped, drawn in the desktop window.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "core/environment/GamePlacementStack.h"
#include "core/records/DebugModeSettings.h"
#include "core/scene/NormalGameApp.h"
#include "core/scene/NormalGameServices.h"
#include "engine/assets/ContentLoader.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/text/Localization.h"
#include "framework/save/SaveManager.h"
#include "framework/time/KorviDateTime.h"
#include "framework/ui/calendar/Calender.h"
#include "framework/ui/frame/UIFrame.h"
#include "home/dailychallenge/DailyChallenge.h"
#include "home/dailychallenge/DailyChallengeDataDownloader.h"
#include "home/dailychallenge/DailyChallengeRecord.h"
#include "home/dailychallenge/DailyChallengeScreenBuilder.h"
#include "home/screen/GameStartController.h"
#include "home/screen/HomeScreen.h"
#include "tests/support/OffscreenShot.h"
#include "tests/support/ShotFolder.h"

namespace {

TEST(DailyChallengeShot, TheCalendarShowsTheMonthItsStarsAndTheTrophy) {
  testsupport::ShotFolder dir("zolt_dailyshot");
  zolt::DailyChallengeRecord::ResetInstance();
  zolt::DailyChallengeDataDownloader::Reset();
  // 14 December 2026, a month of the shipped bundle; the first ten days cleared.
  Korvi::KorviDateTime::OverrideToday(Korvi::DateTime(2026, 12, 14));
  {
    auto offscreen = testsupport::OffscreenBackend(dir.path());
    engine::SdlBackend& backend = *offscreen;
    ASSERT_TRUE(backend.ok());
    engine::Engine& e = backend.engine();
    zolt::DebugModeSettings::Bind(false);
    zolt::NormalGameApp::Register(e);
    zolt::NormalGameServices& services = zolt::NormalGameApp::Prepare();
    for (int d = 1; d <= 10; ++d) zolt::DailyChallengeRecord::Instance().AddRecord(Korvi::DateTime(2026, 12, d));

    zolt::DailyChallengeDataDownloader::Config c;
    c.address = "file://" + std::filesystem::absolute(engine::ContentLoader::FullPath("dailychallenge")).string() + "/";
    c.download = {dir.path() + "/bundles", 3000, true};
    c.dealing = services.dealing.get();
    zolt::DailyChallengeDataDownloader::Configure(c);

    zolt::GameStartController start(nullptr, nullptr);
    zolt::DailyChallengeScreenConfig dc;
    dc.gameStart = &start;
    dc.loading = &services.loading;
    zolt::DailyChallengeScreenParts parts;
    auto config = std::make_shared<zolt::HomeScreen::Config>();
    config->gameStart = &start;
    config->playTemplate = zolt::NormalGameApp::FindTemplate(services, zolt::GameMode::Normal, std::nullopt);
    config->widgets.push_back([&](zolt::HomeScreen& h) { parts = zolt::BuildDailyChallenge(h, dc); });
    zolt::HomeScreen::Register(e, config);
    zolt::GamePlacementStack::Push(zolt::GamePlacementStack::Placement::HOME);
    e.LoadScene(zolt::HomeScreen::kSceneName);
    for (int i = 0; i < 3; ++i) backend.Frame(1.0 / 60);
    zolt::HomeScreen* home = zolt::HomeScreen::Find(e);
    ASSERT_NE(home, nullptr);
    home->Frame().ShowScreen(zolt::DailyChallenge::kScreenId);
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!parts.screen->IsInitialized() && std::chrono::steady_clock::now() < end) {
      backend.Frame(1.0 / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(parts.screen->IsInitialized());
    for (int i = 0; i < 60; ++i) backend.Frame(1.0 / 60);  // the play button has popped in
    EXPECT_EQ(parts.screen->gameObject().GetComponentInChildren<Calender>()->SelectedDate(), Korvi::DateTime(2026, 12, 14));

    const testsupport::Shot shot(backend, "daily_challenge.png");
    ASSERT_TRUE(shot.ok());
    auto at = [&](float cx, float cy) { return shot.At(cx, cy); };
    // Calendar cells: 146 apart, the first row 140 below the centre; 1 December 2026
    // is a Tuesday (third column).
    auto cell = [&](int day) {
      const int i = day - 1 + 2;
      return at((static_cast<float>(i % 7) - 3) * 146, -140 - 112 * static_cast<float>(i / 7));
    };
    // A star on a cleared day, none on an open one.
    for (int day : {1, 5, 10}) {
      SCOPED_TRACE(day);
      const uint8_t* star = cell(day);
      EXPECT_GT(star[0], 200);
      EXPECT_GT(star[1], 150);
      EXPECT_LT(star[2], 110);
    }
    const uint8_t* open = cell(12);
    EXPECT_LT(open[0], 150);
    // December's trophy: bronze for ten days.
    const uint8_t* medal = at(0, 425);
    EXPECT_GT(medal[0], 170);
    EXPECT_GT(medal[0], medal[1] + 40);
    EXPECT_GT(medal[1], medal[2] + 30);
    // The green play button.
    const uint8_t* play = at(-220, -855);
    EXPECT_GT(play[1], 150);
    EXPECT_LT(play[0], 100);
    e.NotifyQuit();
    Korvi::Save::SaveManager::WaitForPendingWrites();
  }
  zolt::DailyChallengeDataDownloader::Reset();
  zolt::DailyChallengeRecord::ResetInstance();
  zolt::DebugModeSettings::Shutdown();
  Korvi::KorviDateTime::ClearOverrideForTests();
}

}  // namespace
