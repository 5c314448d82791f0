// The daily challenge calendar as shipped, drawn in the desktop window: its stars
// and trophy, and the shipped decorations with the skin a decorated day lends.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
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
#include "home/dailychallenge/DailyChallengeDecoratorManager.h"
#include "home/dailychallenge/DailyChallengeRecord.h"
#include "home/dailychallenge/DailyChallengeScreenBuilder.h"
#include "home/screen/GameStartController.h"
#include "home/screen/HomeScreen.h"
#include "skin_model/loading/SkinContentLoader.h"
#include "skin_model/model/IntegratedSkin.h"
#include "tests/support/OffscreenShot.h"
#include "tests/support/ShotFolder.h"

namespace {

// The skins of the catalogue by id, as the app lends them.
std::shared_ptr<zolt::EquippableItem> CatalogueSkin(int id) {
  static std::map<int, std::shared_ptr<zolt::IntegratedSkin>> skins;
  if (skins.empty())
    for (const engine::ContentNode& info : engine::ContentLoader::LoadJson("skins/skin_info_table.json")["skinInfos"].Elements()) {
      auto skin = zolt::SkinContentLoader::Load(info["skin"].AsString());
      skins[skin->Id()] = skin;
    }
  auto found = skins.find(id);
  return found == skins.end() ? nullptr : found->second;
}

// The calendar as shipped on `today`, with `cleared` days of its month won, drawn
// offscreen; `look` gets the screen once the play button has popped in.
void DrawCalendar(const Korvi::DateTime& today, int cleared, bool decorated,
                  const std::function<void(engine::SdlBackend&, zolt::DailyChallengeScreenParts&)>& look) {
  testsupport::ShotFolder dir("zolt_dailyshot");
  zolt::DailyChallengeRecord::ResetInstance();
  zolt::DailyChallengeDataDownloader::Reset();
  Korvi::KorviDateTime::OverrideToday(today);
  {
    auto offscreen = testsupport::OffscreenBackend(dir.path());
    engine::SdlBackend& backend = *offscreen;
    ASSERT_TRUE(backend.ok());
    engine::Engine& e = backend.engine();
    zolt::DebugModeSettings::Bind(false);
    zolt::NormalGameApp::Register(e);
    zolt::NormalGameServices& services = zolt::NormalGameApp::Prepare();
    for (int d = 1; d <= cleared; ++d)
      zolt::DailyChallengeRecord::Instance().AddRecord(Korvi::DateTime(today.Year(), today.Month(), d));

    zolt::DailyChallengeDataDownloader::Config c;
    c.address = "file://" + std::filesystem::absolute(engine::ContentLoader::FullPath("dailychallenge")).string() + "/";
    c.download = {dir.path() + "/bundles", 3000, true};
    c.dealing = services.dealing.get();
    zolt::DailyChallengeDataDownloader::Configure(c);

    zolt::GameStartController start(nullptr, nullptr);
    zolt::DailyChallengeScreenConfig dc;
    dc.gameStart = &start;
    dc.loading = &services.loading;
    if (decorated)
      dc.decorators = zolt::DailyChallengeDecoratorManager::LoadDecoratorDatas(
          engine::ContentLoader::LoadJson("dailychallenge/decorations.json"), &CatalogueSkin);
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
    look(backend, parts);
    e.NotifyQuit();
    Korvi::Save::SaveManager::WaitForPendingWrites();
  }
  zolt::DailyChallengeDataDownloader::Reset();
  zolt::DailyChallengeRecord::ResetInstance();
  zolt::DebugModeSettings::Shutdown();
  Korvi::KorviDateTime::ClearOverrideForTests();
}

// Calendar cells of December 2026: 146 apart, the first row 110 below the centre;
// the 1st is a Tuesday (third column). dx, dy move within the cell.
const uint8_t* DecemberCell(const testsupport::Shot& shot, int day, float dy = 0, float dx = 0) {
  const int i = day - 1 + 2;
  return shot.At((static_cast<float>(i % 7) - 3) * 146 + dx, -110 - 112 * static_cast<float>(i / 7) + dy);
}

TEST(DailyChallengeShot, TheCalendarShowsTheMonthItsStarsAndTheTrophy) {
  // 14 December 2026, a month of the shipped bundle; the first ten days cleared.
  DrawCalendar(Korvi::DateTime(2026, 12, 14), 10, false, [](engine::SdlBackend& backend, zolt::DailyChallengeScreenParts& parts) {
    EXPECT_EQ(parts.screen->gameObject().GetComponentInChildren<Calender>()->SelectedDate(), Korvi::DateTime(2026, 12, 14));
    const testsupport::Shot shot(backend, "daily_challenge.png");
    ASSERT_TRUE(shot.ok());
    // A star in the corner of a cleared day, none on an open one.
    for (int day : {1, 5, 10}) {
      SCOPED_TRACE(day);
      const uint8_t* star = DecemberCell(shot, day, 22, 42);
      EXPECT_GT(star[0], 200);
      EXPECT_GT(star[1], 150);
      EXPECT_LT(star[2], 110);
    }
    const uint8_t* open = DecemberCell(shot, 12, 22, 42);
    EXPECT_LT(open[0], 150);
    // December's trophy: bronze for ten days.
    const uint8_t* medal = shot.At(0, 425);
    EXPECT_GT(medal[0], 170);
    EXPECT_GT(medal[0], medal[1] + 40);
    EXPECT_GT(medal[1], medal[2] + 30);
    // The green play button.
    const uint8_t* play = shot.At(220, -870);
    EXPECT_GT(play[1], 110);
    EXPECT_GT(play[1], play[0] + 60);
  });
}

// The shipped decorations of late December: their days carry the decoration's
// blue, and the decorated day selected shows the Ocean skin it lends beside the
// play button over a brighter background.
TEST(DailyChallengeShot, ADecoratedDayShowsItsColourAndTheSkinItLends) {
  DrawCalendar(Korvi::DateTime(2026, 12, 30), 20, true, [](engine::SdlBackend& backend, zolt::DailyChallengeScreenParts& parts) {
    const testsupport::Shot plainShot(backend, "daily_challenge_plain_day.png");
    ASSERT_TRUE(plainShot.ok());
    const uint8_t* plainBackground = plainShot.At(-500, 100);
    const int plainLight = plainBackground[0] + plainBackground[1] + plainBackground[2];
    parts.screen->gameObject().GetComponentInChildren<Calender>()->SelectDate(Korvi::DateTime(2026, 12, 25));
    for (int i = 0; i < 60; ++i) backend.Frame(1.0 / 60);
    const testsupport::Shot shot(backend, "daily_challenge_decorated.png");
    ASSERT_TRUE(shot.ok());
    // The decoration's stripe along the bottom of its days, none on a plain day.
    for (int day : {24, 25, 31}) {
      SCOPED_TRACE(day);
      const uint8_t* stripe = DecemberCell(shot, day, -40);
      EXPECT_GT(stripe[2], 200);
      EXPECT_GT(stripe[1], 170);
    }
    const uint8_t* plain = DecemberCell(shot, 23, -40);
    EXPECT_LT(plain[2], 200);
    // Ocean's thumbnail beside the play button.
    auto blue = [](const uint8_t* p) { return p[2] > p[0] + 40 && p[2] > p[1] + 20; };
    EXPECT_GT(shot.Count(410, -820, 60, 60, blue), 40);
    // The background is dressed: brighter than on a plain day.
    const uint8_t* background = shot.At(-500, 100);
    EXPECT_GT(background[0] + background[1] + background[2], plainLight + 30);
  });
}

}  // namespace
