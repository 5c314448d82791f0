// The home's daily quest drawn in the desktop window: the widget with today's task
// near the top, then the reward box open over the home.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/environment/GamePlacementStack.h"
#include "core/scene/NormalGameApp.h"
#include "core/scene/NormalGameServices.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/text/Localization.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Text.h"
#include "framework/economy/currency/CurrencyType.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/PopupLayer.h"
#include "home/dailyquest/DailyQuestBoxAnimation.h"
#include "home/dailyquest/DailyQuestHome.h"
#include "home/dailyquest/DailyQuestManager.h"
#include "home/dailyquest/DailyQuestUI.h"
#include "home/screen/GameStartController.h"
#include "tests/support/OffscreenShot.h"
#include "tests/support/ShotFolder.h"

namespace {

// Builds a home whose only widget is the daily quest, checks its text and marker, then opens the
// reward box over it and checks the panel's colour. Quest manager, start controller and widget
// builder are wired into the config before the scene loads, since the home is made from that
// config. Frames are stepped by hand, and each picture is taken only after enough of them for the
// animations to move on.
TEST(HomeShot, TheQuestWidgetShowsTodaysTaskAndTheBoxOpensOverTheHome) {
  testsupport::ShotFolder dir("zolt_questshot");
  {
    auto offscreen = testsupport::OffscreenBackend(dir.path());
    engine::SdlBackend& backend = *offscreen;
    ASSERT_TRUE(backend.ok());
    engine::Engine& e = backend.engine();
    zolt::NormalGameApp::Register(e);
    zolt::NormalGameApp::Prepare();
    // Both the quest manager and the popup's bag are given this object's address, so it is
    // declared ahead of them and outlives them.
    Korvi::Currency::CurrencyType coin("SkinCoin", "s_coin");
    zolt::DailyQuestManager::Parts parts;
    parts.skinCurrency = &coin;
    zolt::DailyQuestManager quests(parts);
    quests.Initialize();
    // The checks below expect the normal quest's key and text, so the beginners' quest is passed
    // over first.
    quests.SkipBeginnersQuest();
    zolt::GameStartController start(nullptr, nullptr);
    auto config = std::make_shared<zolt::HomeScreen::Config>();
    config->gameStart = &start;
    config->widgets.push_back(zolt::DailyQuestHomeBuilder({&quests, nullptr, nullptr, nullptr}));
    zolt::HomeScreen::Register(e, config);
    zolt::GamePlacementStack::Push(zolt::GamePlacementStack::Placement::HOME);
    e.LoadScene(zolt::HomeScreen::kSceneName);
    for (int i = 0; i < 60; ++i) backend.Frame(1.0 / 60);
    zolt::HomeScreen* home = zolt::HomeScreen::Find(e);
    ASSERT_NE(home, nullptr);
    auto* widget = home->WidgetRoot().GetComponentInChildren<zolt::DailyQuestUI>();
    ASSERT_NE(widget, nullptr);
    auto* name = widget->gameObject().GetComponentInChildren<engine::LocalizedText>();
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->key(), "daily_quest_name_normal");
    EXPECT_EQ(name->gameObject().GetComponent<engine::Text>()->text(), "Daily quest: play 2 games");

    const testsupport::Shot widgetShot(backend, "home_quest.png");
    ASSERT_TRUE(widgetShot.ok());
    // The progress marker, green, at the start of the bar.
    const uint8_t* walker = widgetShot.At(-350, -640);
    EXPECT_GT(walker[1], 100);
    // Green must also lead red by more than 60: a light grey of 200, 200, 200 passes the line
    // above but fails here.
    EXPECT_GT(walker[1], walker[0] + 60);

    auto bag = UIProperties::Get();
    bag->Set(zolt::DailyQuestBoxAnimation::kCurrency, static_cast<const Korvi::Currency::CurrencyType*>(&coin));
    bag->Set(zolt::DailyQuestBoxAnimation::kCurrencyAmount, 1);
    bag->Set(zolt::DailyQuestBoxAnimation::kType, zolt::DailyQuest::Type::Normal);
    // The cast yields null both when no popup opens and when one of another class does, so the
    // assert below covers either case.
    auto* box = dynamic_cast<zolt::DailyQuestBoxAnimation*>(home->Frame().ShowPopup("daily_box", bag));
    ASSERT_NE(box, nullptr);
    // Stops as soon as the reward shows, or after 150 frames, 2.5 s at 60 a second. The check
    // after the loop tells the two endings apart.
    for (int i = 0; i < 150 && !box->RewardShown(); ++i) backend.Frame(1.0 / 60);
    EXPECT_TRUE(box->RewardShown());
    for (int i = 0; i < 40; ++i) backend.Frame(1.0 / 60);
    const testsupport::Shot boxShot(backend, "home_quest_box.png");
    ASSERT_TRUE(boxShot.ok());
    // The box's panel, in the style's surface colour, over the dimmed home.
    const uint8_t* card = boxShot.At(-380, 300);
    // Red and blue are each held between two bounds, so neither a black dimmer nor a bright widget
    // would pass for the panel.
    EXPECT_GT(card[0], 20);
    EXPECT_LT(card[0], 45);
    EXPECT_GT(card[2], 60);
    EXPECT_LT(card[2], 90);
    // Saves must be finished before the folder, declared outside this block, goes away.
    Korvi::Save::SaveManager::WaitForPendingWrites();
  }
  // Called after the block, when the backend, the quest manager and the home's config pointer are
  // already gone, so the services outlast them.
  zolt::NormalGameServices::Shutdown();
}

}  // namespace
