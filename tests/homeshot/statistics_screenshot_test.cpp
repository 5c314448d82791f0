// The statistics screen drawn in the desktop window: the week's bars in their
// states, the month line and the texts above.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/backends/sdl/SdlBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/save/SaveManager.h"
#include "framework/time/KorviDateTime.h"
#include "framework/ui/frame/ScreenLayer.h"
#include "framework/ui/frame/UIFrame.h"
#include "home/statistics/StatisticsScreenTemplate.h"
#include "home/statistics/StatisticsUIScreen.h"
#include "tests/support/OffscreenShot.h"
#include "tests/support/ShotFolder.h"

namespace {

TEST(StatisticsShot, TheScreenShowsTheWeeksBarsWithTheBestAndToday) {
  testsupport::ShotFolder dir("zolt_statisticsshot");
  {
    auto offscreen = testsupport::OffscreenBackend(dir.path());
    engine::SdlBackend& backend = *offscreen;
    ASSERT_TRUE(backend.ok());
    engine::Engine& e = backend.engine();
    // 25 February to 3 March: 400 on 1 March, 250 today, nothing on the other days.
    const Korvi::DateTime today(2026, 3, 3);
    Korvi::KorviDateTime::OverrideToday(today);
    std::map<int, int> bests = {{2, 400}, {0, 250}};

    engine::GameObject& root = e.CreateObject("UI");
    root.AddComponent<engine::Canvas>();
    engine::RectTransform::Ensure(root).SetSizeDelta({1080, 1920});
    auto& frame = root.AddComponent<UIFrame>();
    engine::GameObject& screens = root.AddChild("Screens");
    engine::RectTransform::Ensure(screens).StretchToParent();
    auto& layer = screens.AddComponent<ScreenLayer>();
    frame.SetScreenLayer(&layer);
    zolt::StatisticsUIScreen& screen = zolt::BuildStatisticsScreen(screens, [&](const Korvi::DateTime& d) {
      const int ago = static_cast<int>((today - d).TotalDays());
      return bests.count(ago) ? bests[ago] : 100;
    });
    layer.AddScreen(screen);
    backend.Frame(1.0 / 60);
    frame.ShowScreen(zolt::StatisticsUIScreen::kScreenId);
    for (int i = 0; i < 60; ++i) backend.Frame(1.0 / 60);
    ASSERT_TRUE(frame.IsCurrentScreen(zolt::StatisticsUIScreen::kScreenId));
    const engine::GameObject* month = screen.gameObject().FindChild("graph_panel")->FindChild("month");
    EXPECT_EQ(month->GetComponent<engine::Text>()->text(), "FEB / MAR");

    const testsupport::Shot shot(backend, "statistics.png");
    ASSERT_TRUE(shot.ok());
    auto at = [&](float cx, float cy) { return shot.At(cx, cy); };
    // The style's gold for the best, its blue block for today, its secondary for the rest.
    auto orange = [](const uint8_t* q) { return q[0] > 200 && q[1] > 160 && q[1] < 215 && q[2] < 100; };
    auto cyan = [](const uint8_t* q) { return q[2] > 200 && q[1] > 115 && q[1] < 175 && q[0] < 120; };
    auto plainBar = [](const uint8_t* q) { return q[2] > 110 && q[2] < 160 && q[0] > 40 && q[0] < 80; };
    // The graph's area: its bottom at -380, 620 high; bar i stands at x = (i - 3) x 130.
    // The best day (1 March, bar 4) reaches the top; today (bar 6) about half of it.
    EXPECT_TRUE(orange(at(130, 200)));
    EXPECT_TRUE(orange(at(130, -360)));
    EXPECT_TRUE(cyan(at(390, -100)));
    EXPECT_FALSE(cyan(at(390, 100)));
    // A day without a best is a tenth of the height.
    EXPECT_TRUE(plainBar(at(-390, -360)));
    EXPECT_FALSE(plainBar(at(-390, -250)));
    // The month line between 28 February and 1 March.
    int lineInk = 0;
    for (float x = 55; x <= 75; x += 1) {
      const uint8_t* q = at(x, 0);
      if (q[0] > 140 && q[2] > 180) ++lineInk;
    }
    EXPECT_GT(lineInk, 0);
    // Text ink in the weekly-best band.
    int ink = 0;
    for (float y = 580; y <= 620; y += 4)
      for (float x = -300; x <= 300; x += 4)
        if (orange(at(x, y))) ++ink;
    EXPECT_GT(ink, 10);
    e.NotifyQuit();
    Korvi::Save::SaveManager::WaitForPendingWrites();
  }
  Korvi::KorviDateTime::ClearOverrideForTests();
}

}  // namespace
