// The login bonus popup drawn in the desktop window on cycle day 3: the past days
// shaded, today's slot marked, the rewards and the two buttons.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "engine/assets/ContentLoader.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/frame/ScreenLayer.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/PopupLayer.h"
#include "framework/ui/popup/UIPopupTable.h"
#include "home/dailybonus/DailyBonusData.h"
#include "home/dailybonus/DailyPopupTemplates.h"
#include "tests/support/OffscreenShot.h"
#include "tests/support/ShotFolder.h"

namespace {

TEST(DailyBonusShot, DayThreeShowsThePastShadedAndTodayMarked) {
  testsupport::ShotFolder dir("zolt_dailybonusshot");
  {
    auto offscreen = testsupport::OffscreenBackend(dir.path());
    engine::SdlBackend& backend = *offscreen;
    ASSERT_TRUE(backend.ok());
    engine::Engine& e = backend.engine();
    Korvi::Save::SaveManager::Initialize();
    auto currencies = Korvi::Currency::CurrencyAssets::Load();
    const zolt::DailyBonusData data =
        zolt::DailyBonusData::Load(engine::ContentLoader::LoadJson(zolt::DailyBonusData::kContentFile));
    const std::vector<zolt::AdsPlacement> placements(7);

    UIPopupTable table;
    table.Add("daily_bonus", engine::Prefab("DailyBonus", [&](engine::GameObject& go) {
                zolt::BuildDailyBonusPopup(go, data, placements, *currencies, nullptr);
              }));
    engine::GameObject& root = e.CreateObject("UI");
    root.AddComponent<engine::Canvas>();
    engine::RectTransform::Ensure(root).SetSizeDelta({1080, 1920});
    auto& frame = root.AddComponent<UIFrame>();
    engine::GameObject& popups = root.AddChild("Popups");
    engine::RectTransform::Ensure(popups).StretchToParent();
    auto& layer = popups.AddComponent<PopupLayer>();
    engine::GameObject& pool = root.AddChild("Pool");
    engine::RectTransform::Ensure(pool).StretchToParent();
    layer.SetPoolParent(&pool);
    layer.SetPopupTable(&table);
    frame.SetPopupLayer(&layer);
    backend.Frame(1.0 / 60);
    UIPropertiesPtr bag = UIProperties::Get();
    bag->Set("day", 3);
    ASSERT_NE(frame.ShowPopup("daily_bonus", bag), nullptr);
    for (int i = 0; i < 60; ++i) backend.Frame(1.0 / 60);

    const testsupport::Shot shot(backend, "daily_bonus.png");
    ASSERT_TRUE(shot.ok());
    auto at = [&](float cx, float cy) { return shot.At(cx, cy); };
    // Slots of the first row at x = -330, -110, 110, 330 and y = 280: the orange
    // today band tops slot 3; the past slots are darker than the ones to come.
    const uint8_t* todayBand = at(110, 395);
    EXPECT_GT(todayBand[0], 200);
    EXPECT_LT(todayBand[2], 100);
    const uint8_t* past = at(-330, 200);
    const uint8_t* future = at(330, 200);
    EXPECT_LT(past[2] + 20, future[2]);
    // The green claim button (the style's primary) and the blue ad button.
    const uint8_t* claim = at(-350, -470);
    EXPECT_GT(claim[1], 110);
    EXPECT_LT(claim[0], 60);
    const uint8_t* ad = at(350, -470);
    EXPECT_GT(ad[2], ad[0] + 40);
    // Coins and the skin currency have their own colour: yellow on day 4, violet on day 6.
    const uint8_t* coin = at(330 - 60, 280 - 20 + 45);
    EXPECT_GT(coin[0], 200);
    EXPECT_LT(coin[2], 120);
    const uint8_t* sCoin = at(0 - 60, -60 - 20 + 45);
    EXPECT_GT(sCoin[2], 180);
    EXPECT_LT(sCoin[1], 150);
    e.NotifyQuit();
    Korvi::Save::SaveManager::WaitForPendingWrites();
  }
}

}  // namespace
