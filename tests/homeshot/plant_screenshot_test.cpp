// The plant screen drawn in the desktop window: sky, pot, a flowering plant and
// the water button.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/backends/sdl/SdlBackend.h"
#include "engine/text/Localization.h"
#include "framework/save/SaveManager.h"
#include "framework/time/DeviceClock.h"
#include "framework/ui/frame/UIFrame.h"
#include "home/plant/DailyPlantManager.h"
#include "home/plant/DailyPlantScreen.h"
#include "home/plant/PlantScreenBuilder.h"
#include "home/screen/HomeScreen.h"
#include "tests/support/FakeInGameConfig.h"

namespace {

TEST(PlantShot, ThePlantScreenShowsTheSkyThePotThePlantAndTheWaterButton) {
  const auto dir = std::filesystem::temp_directory_path() / ("zolt_plantshot_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  Korvi::DeviceClock::SetUtcOffset(Korvi::TimeSpan::FromHours(9));
  Korvi::DeviceClock::SetUtcNow(Korvi::DateTime(2026, 5, 4, 3, 0, 0, 0, Korvi::DateTimeKind::Utc));  // noon
  {
    engine::SdlOptions o;
    o.offscreen = true;
    engine::SdlBackend backend({dir.string(), 5, false}, o);
    ASSERT_TRUE(backend.ok());
    engine::Engine& e = backend.engine();
    Korvi::Save::SaveManager::Initialize();
    e.Extension<engine::Localization>().Load();
    e.Extension<engine::Localization>().SelectLocale("en");
    testsupport::FakeInGameConfig config;
    config.dailyPlant = true;
    zolt::PlantScreenSet set;
    auto homeConfig = std::make_shared<zolt::HomeScreen::Config>();
    zolt::PlantScreenConfig c;
    c.inGameConfig = &config;
    homeConfig->widgets.push_back(zolt::PlantWidgetsBuilder(c, &set));
    zolt::HomeScreen::Register(e, homeConfig);
    e.LoadScene(zolt::HomeScreen::kSceneName);
    backend.Frame(1.0 / 60);
    zolt::PlantController& controller = *set.manager->GetPlantController();
    controller.RegisterNewPlant("Fern");
    controller.CurrentPlant()->GrowthLevel = 7;
    zolt::HomeScreen::Find(e)->Frame().ShowScreen(zolt::DailyPlantScreen::kScreenId);
    for (int i = 0; i < 120; ++i) backend.Frame(1.0 / 60);

    int w = 0, h = 0;
    std::vector<uint8_t> px;
    ASSERT_TRUE(backend.Capture(w, h, px));
    if (const char* out = std::getenv("ZOLT_SHOT_DIR"))
      backend.SaveScreenshot((std::filesystem::path(out) / "plant.png").string());
    const float s = static_cast<float>(w) / 1080.0f;
    auto at = [&](float cx, float cy) {
      const int x = static_cast<int>(static_cast<float>(w) / 2 + cx * s);
      const int y = static_cast<int>(static_cast<float>(h) / 2 - cy * s);
      return &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
    };
    // The morning sky above the name.
    const uint8_t* sky = at(-450, 700);
    EXPECT_GT(sky[2], 200);
    EXPECT_GT(sky[1], 170);
    EXPECT_LT(sky[0], 190);
    // The clay pot.
    const uint8_t* pot = at(-120, -380);
    EXPECT_GT(pot[0], 150);
    EXPECT_LT(pot[2], 110);
    // Green stem and leaves above the pot.
    int green = 0;
    for (float x = -80; x <= 80; x += 4)
      for (float y = -150; y <= 150; y += 4)
        if (const uint8_t* p = at(x, y); p[1] > p[0] + 30 && p[1] > p[2] + 30) ++green;
    EXPECT_GT(green, 60);
    // The water button's drop.
    const uint8_t* drop = at(0, -690);
    EXPECT_GT(drop[2], 200);
    EXPECT_LT(drop[0], 120);
    Korvi::Save::SaveManager::WaitForPendingWrites();
  }
  Korvi::DeviceClock::Reset();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
