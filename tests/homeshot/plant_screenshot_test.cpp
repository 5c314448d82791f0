// The plant screen drawn in the desktop window: sky, pot, a flowering plant and
// the water button, and the button offering a growth reward.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <memory>
#include <vector>

#include "engine/backends/sdl/SdlBackend.h"
#include "engine/settings/SettingsStore.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "framework/save/SaveManager.h"
#include "framework/time/DeviceClock.h"
#include "framework/ui/frame/UIFrame.h"
#include "home/plant/DailyPlantManager.h"
#include "home/plant/DailyPlantScreen.h"
#include "home/plant/PlantScreenBuilder.h"
#include "home/plant/WaterPlantButton.h"
#include "home/screen/HomeScreen.h"
#include "tests/support/FakeInGameConfig.h"
#include "tests/support/OffscreenShot.h"

namespace {

// The plant screen at noon over a fresh data folder, drawn offscreen; `arrange`
// shapes the plant before the screen opens and `look` gets the screen two seconds
// after.
void DrawPlant(const char* folder, const std::function<void(zolt::PlantController&)>& arrange,
               const std::function<void(engine::SdlBackend&, zolt::PlantScreenSet&)>& look) {
  const auto dir = std::filesystem::temp_directory_path() / (std::string(folder) + "_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  Korvi::DeviceClock::SetUtcOffset(Korvi::TimeSpan::FromHours(9));
  Korvi::DeviceClock::SetUtcNow(Korvi::DateTime(2026, 5, 4, 3, 0, 0, 0, Korvi::DateTimeKind::Utc));  // noon
  {
    auto offscreen = testsupport::OffscreenBackend(dir.string());
    engine::SdlBackend& backend = *offscreen;
    ASSERT_TRUE(backend.ok());
    engine::Engine& e = backend.engine();
    Korvi::Save::SaveManager::Initialize();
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
    arrange(controller);
    zolt::HomeScreen::Find(e)->Frame().ShowScreen(zolt::DailyPlantScreen::kScreenId);
    for (int i = 0; i < 120; ++i) backend.Frame(1.0 / 60);
    look(backend, set);
    Korvi::Save::SaveManager::WaitForPendingWrites();
  }
  Korvi::DeviceClock::Reset();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

TEST(PlantShot, ThePlantScreenShowsTheSkyThePotThePlantAndTheWaterButton) {
  DrawPlant(
      "zolt_plantshot", [](zolt::PlantController& controller) { controller.CurrentPlant()->GrowthLevel = 7; },
      [](engine::SdlBackend& backend, zolt::PlantScreenSet&) {
        const testsupport::Shot shot(backend, "plant.png");
        ASSERT_TRUE(shot.ok());
        auto at = [&](float cx, float cy) { return shot.At(cx, cy); };
        // The morning sky above the name, right of the back button's rounded corner.
        const uint8_t* sky = at(-300, 700);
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
      });
}

// A watering that gains a level: the coin lands in the button, which then offers
// the growth reward with a coin for its face.
TEST(PlantShot, TheWaterButtonOffersTheGrowthRewardOnceTheCoinLanded) {
  DrawPlant(
      "zolt_plantrewardshot",
      [](zolt::PlantController& controller) {
        controller.CurrentPlant()->GrowthLevel = 3;
        controller.CurrentPlant()->GrowthPoint = 23.5f;  // the next watering gains a level
        engine::Settings::SetInt("popup_shown_help_plant_water", 1);  // a returning player: no help page
      },
      [](engine::SdlBackend& backend, zolt::PlantScreenSet& set) {
        for (int i = 0; i < 120; ++i) backend.Frame(1.0 / 60);
        set.waterButton->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
        for (int i = 0; i < 600 && set.waterButton->CurrentState() != zolt::WaterPlantButton::Face::Reward; ++i)
          backend.Frame(1.0 / 60);
        ASSERT_EQ(set.waterButton->CurrentState(), zolt::WaterPlantButton::Face::Reward);
        EXPECT_GT(set.manager->GetPlantController()->CurrentPlant()->GrowthLevel, 3);
        for (int i = 0; i < 60; ++i) backend.Frame(1.0 / 60);
        const testsupport::Shot shot(backend, "plant_growth_reward.png");
        ASSERT_TRUE(shot.ok());
        // The coin face where the drop was.
        const uint8_t* coin = shot.At(0, -690);
        EXPECT_GT(coin[0], 200);
        EXPECT_GT(coin[1], 150);
        EXPECT_LT(coin[2], 120);
      });
}

}  // namespace
