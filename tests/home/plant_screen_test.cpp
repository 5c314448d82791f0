// The plant screen on the home frame, headless: the water button's faces, the
// watering animation carried by the falling drop's collision, naming a new plant
// with typed text, and the plant's home button with its unlock.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "framework/economy/currency/ICurrencyManager.h"
#include "framework/economy/currency/ICurrencyType.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UnmaskHole.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "framework/dirtymark/DirtyMarkManager.h"
#include "framework/ui/frame/UIFrame.h"
#include "home/plant/DailyPlantBackground.h"
#include "home/plant/DailyPlantButton.h"
#include "home/plant/DailyPlantManager.h"
#include "home/plant/DailyPlantScreen.h"
#include "home/plant/DailyPlantSnail.h"
#include "engine/settings/SettingsStore.h"
#include "home/plant/NewPlantSequencePlayer.h"
#include "home/plant/PlantScreenBuilder.h"
#include "home/plant/PlantTimeText.h"
#include "home/plant/PlantViewer.h"
#include "home/plant/PlantWitherIndex.h"
#include "home/plant/WaterPlantButton.h"
#include "home/screen/FeatureUnlockInterrupters.h"
#include "home/screen/HomeScreen.h"
#include "platform/notifications/LocalNotifications.h"
#include "shell/notifications/NotificationManager.h"
#include "framework/ui/popup/PopupLayer.h"
#include "framework/ui/popup/UIPopup.h"
#include "shell/debug/GameInitializer.h"
#include "shell_base/analytics/UserActivityEventLogger.h"
#include "tests/home/plant_support.h"
#include "tests/support/FakeInGameConfig.h"
#include "tests/support/LastActivity.h"

namespace {

using Face = zolt::WaterPlantButton::Face;
using Korvi::TimeSpan;
using plantsupport::Local;
using State = zolt::PlantState;
using zolt::PlantController;

// Zero still gives both fields, 00:00, and 59:59 stays without an hours field.
TEST(PlantTimeText, HoursShowFromOneHourOnElseMinutes) {
  EXPECT_EQ(zolt::FormatPlantTime(TimeSpan(2, 5, 0)), "02:05:00");
  EXPECT_EQ(zolt::FormatPlantTime(TimeSpan(0, 59, 59)), "59:59");
  EXPECT_EQ(zolt::FormatPlantTime(TimeSpan(3, 0, 0)), "03:00:00");
  EXPECT_EQ(zolt::FormatPlantTime(TimeSpan(0, 0, 0)), "00:00");
}

// Counts the coins paid to the player.
struct Coins : Korvi::Currency::ICurrencyManager {
  int gained = 0;
  int GetAmount(const Korvi::Currency::ICurrencyType&) override { return gained; }
  bool HaveGreaterOrEqual(const Korvi::Currency::ICurrencyType&, int) override { return true; }
  // Spending is refused although HaveGreaterOrEqual says yes, so `gained` can only be changed by
  // Gain.
  bool TryUse(const Korvi::Currency::ICurrencyType&, int, int, int) override { return false; }
  void Gain(const Korvi::Currency::ICurrencyType&, int amount, int, int) override { gained += amount; }
};
struct Coin : Korvi::Currency::ICurrencyType {
  std::string n = "coin";
  const std::string& CurrencyName() const override { return n; }
};

class PlantScreenTest : public ::testing::Test, public plantsupport::PlantClockFixture {
 protected:
  // Loading the home scene runs the widget builder, which fills `set` with pointers to the plant's
  // parts, so nothing in `set` may be used before this call. A test that wants the feature open
  // from the start sets config.dailyPlant first. The function returns void because gtest's ASSERT
  // macros leave with a plain return; they end this helper and not the calling test.
  void BuildHome() {
    auto homeConfig = std::make_shared<zolt::HomeScreen::Config>();
    zolt::PlantScreenConfig c;
    c.inGameConfig = &config;
    c.currencyManager = &coins;
    c.coin = &coin;
    homeConfig->widgets.push_back(zolt::PlantWidgetsBuilder(c, &set));
    zolt::HomeScreen::Register(backend.engine(), homeConfig);
    backend.engine().LoadScene(zolt::HomeScreen::kSceneName);
    backend.Step();
    home = zolt::HomeScreen::Find(backend.engine());
    ASSERT_NE(home, nullptr);
    ASSERT_NE(set.screen, nullptr);
  }
  // Needs BuildHome first, as set.manager is filled there.
  PlantController& Controller() { return *set.manager->GetPlantController(); }
  void OpenPlant() {
    home->Frame().ShowScreen(zolt::DailyPlantScreen::kScreenId);
    // One step lets the opening take effect; animations need the longer Frames calls in the tests.
    backend.Step();
  }
  // A frame lasts 1000 / 60 ms, so 60 frames are one second and the 240 used after many openings
  // are four.
  void Frames(int n) { backend.RunFrames(n, 1000.0 / 60); }

  // A plant that gains level 1 at its next watering, thirsty, on its screen.
  void OpenPlantOneWateringFromALevel() {
    SetLocal(Local(2026, 5, 1, 9));
    Controller().RegisterNewPlant("Fern");
    // The points are written directly and the level stays 0. A thirsty watering gives 2, and 2.5 +
    // 2 = 4.5 passes the bound of level 1 at about 3. At noon on the 2nd the plant is 27 hours
    // past its registration, hence Thirsty.
    Controller().CurrentPlant()->GrowthPoint = 2.5f;
    SetLocal(Local(2026, 5, 2, 12));
    Controller().ProcessPlantState();
    OpenPlant();
    Frames(240);
  }
  engine::Button& WaterButton() { return *set.waterButton->gameObject().GetComponent<engine::Button>(); }

  testsupport::FakeInGameConfig config;
  Coins coins;
  Coin coin;
  // Filled by the widget builder during BuildHome.
  zolt::PlantScreenSet set;
  zolt::HomeScreen* home = nullptr;
};

// The face follows the model and the screen's reward flag every frame.
TEST_F(PlantScreenTest, TheWaterButtonsFaceTable) {
  config.dailyPlant = true;
  BuildHome();
  Controller().RegisterNewPlant("Fern");
  OpenPlant();
  // The cases below build on one another: each `arrange` changes the plant left by the case
  // before, so their order matters. A dry plant needs the watered one first, and the recovering
  // cases need the dry one.
  zolt::Plant& plant = *Controller().CurrentPlant();
  struct Case {
    const char* name;
    std::function<void()> arrange;
    bool reward;
    Face face;
  } cases[] = {
      {"new plant, waterable", [] {}, false, Face::Water},
      {"reward buffered", [] {}, true, Face::Reward},
      {"just watered", [&] { Controller().Water(); }, false, Face::WaterCooldown},
      {"cooldown over", [&] { SetLocal(Now() + TimeSpan::FromHours(3)); Controller().ProcessPlantState(); }, false, Face::Water},
      {"dry at level 4", [&] { plant.GrowthLevel = 4; SetLocal(Now() + TimeSpan::FromDays(4)); Controller().ProcessPlantState(); }, false, Face::Recover},
      {"dry at level 5", [&] { plant.GrowthLevel = 5; }, false, Face::RecoverWithAd},
      {"recovering", [&] { Controller().Recover(); }, false, Face::Recovering},
      {"recovering with a reward", [] {}, true, Face::Reward},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    EXPECT_EQ(zolt::WaterPlantButton::Choose(&Controller(), c.reward), c.face);
  }
  // Without a controller there is no face, even with the reward flag set. With one, the flag wins
  // over both Water and Recovering in the table.
  EXPECT_EQ(zolt::WaterPlantButton::Choose(nullptr, true), Face::None);
}

TEST_F(PlantScreenTest, ClicksFollowTheFaceAndTheCooldownCountsDown) {
  config.dailyPlant = true;
  BuildHome();
  Controller().RegisterNewPlant("Fern");
  OpenPlant();
  // The button picks its face during a frame, so CurrentState is read after some have run.
  Frames(2);
  ASSERT_EQ(set.waterButton->CurrentState(), Face::Water);
  int clicks = 0;
  auto sub = set.waterButton->OnClickWater.Subscribe([&] { ++clicks; });
  auto* button = set.waterButton->gameObject().GetComponent<engine::Button>();
  button->onClick.Invoke();
  EXPECT_EQ(clicks, 1);
  // The model changes within the click itself, while the face follows one frame later.
  EXPECT_EQ(Controller().CurrentPlant()->CurrentState, State::Happy);
  Frames(1);
  EXPECT_EQ(set.waterButton->CurrentState(), Face::WaterCooldown);
  button->onClick.Invoke();  // the cooldown takes no clicks
  EXPECT_EQ(clicks, 1);
  auto* time = set.waterButton->gameObject().FindChild("WaterCooldown")->FindChild("Time")->GetComponent<engine::Text>();
  EXPECT_EQ(time->text(), "03:00:00");
  // 55 minutes off 3 hours leave 02:05:00. The fill shows the elapsed share, 55 / 180 = 0.306,
  // which is inside the tolerance around 0.31.
  RunClock(TimeSpan::FromMinutes(55), TimeSpan::FromSeconds(1));
  EXPECT_EQ(time->text(), "02:05:00");
  auto* fill = set.waterButton->gameObject().FindChild("WaterCooldown")->FindChild("Fill")->GetComponent<engine::Image>();
  EXPECT_NEAR(fill->fillAmount(), 0.31f, 0.01f);
}

// A game hides the home's root; leaving the app from the game still leaves the
// reminder, and coming back cancels it.
TEST_F(PlantScreenTest, LeavingTheAppFromAGameLeavesTheReminder) {
  platform::LocalNotifications service((std::filesystem::path(dir.path()) / "notifications.json").string(), nullptr);
  backend.engine().PersistentScene().CreateObject("Notifications").AddComponent<zolt::NotificationManager>(service);
  config.dailyPlant = true;
  // Noon puts the end of the cooldown at 15:00, inside the reminder's window of 09:00 to midnight;
  // a late evening start would leave nothing to check.
  SetLocal(Local(2026, 5, 4, 12));
  BuildHome();
  Controller().RegisterNewPlant("Fern");
  Controller().Water();
  // Hiding the root is what a game does, so whatever listens for the focus change must keep
  // working while the home's own objects are inactive.
  home->parts().root->SetActive(false);
  backend.Step();
  backend.engine().NotifyFocus(false);
  ASSERT_EQ(service.Pending().size(), 1u);
  EXPECT_EQ(service.Pending().front().title, "Time to water Fern");
  backend.engine().NotifyFocus(true);
  EXPECT_TRUE(service.Pending().empty());
}

// The drop falls, hits the soil, and only then the splash plays and the growth
// and mood changes queued behind it run.
TEST_F(PlantScreenTest, TheWaterAnimationCompletesFromTheDropsCollision) {
  config.dailyPlant = true;
  BuildHome();
  SetLocal(Local(2026, 5, 1, 9));
  Controller().RegisterNewPlant("Fern");
  zolt::Plant& plant = *Controller().CurrentPlant();
  plant.GrowthPoint = 2.5f;  // the next watering reaches level 1
  SetLocal(Local(2026, 5, 2, 12));  // thirsty
  Controller().ProcessPlantState();
  ASSERT_EQ(plant.CurrentState, State::Thirsty);
  OpenPlant();
  Frames(240);  // the wither tween of the opening
  int done = 0, grown = 0;
  auto d = set.viewer->OnWaterAnimationDone.AsObservable().Subscribe([&](engine::Unit) { ++done; });
  auto g = set.viewer->OnPlantGrowSequenceDone.AsObservable().Subscribe([&](engine::GameObject*) { ++grown; });
  int collisions = 0;
  // The drop's own handler is what carries the animation on, so it is moved aside and still called
  // from the counting one. Without that call the splash would never start and the queue would
  // never run.
  auto previous = std::move(set.waterDrop->onParticleCollision);
  set.waterDrop->onParticleCollision = [&](const engine::ParticleSystem::Particle& p) {
    ++collisions;
    if (previous) previous(p);
  };

  // The model is updated at once: it is already at level 1 and Happy. The viewer goes on showing
  // level 0 until the queued sequences have run.
  Controller().Water();
  EXPECT_TRUE(set.viewer->isWaterAnimationPlaying());
  EXPECT_EQ(set.viewer->queuedSequences(), 2u) << "growth, then the mood";
  EXPECT_EQ(set.waterDrop->particleCount(), 1u);
  EXPECT_EQ(set.viewer->shownData().growthLevel, 0);
  // On impact the falling part is over, so isWaterAnimationPlaying turns false, but `done` is
  // still 0 because the splash follows. The frame limits, 600 for the fall and 120 for the splash,
  // make a stuck animation fail the test instead of hanging it.
  ASSERT_TRUE(backend.RunUntil([&] { return collisions > 0; }, 600));
  EXPECT_FALSE(set.viewer->isWaterAnimationPlaying());
  EXPECT_EQ(done, 0);
  ASSERT_TRUE(backend.RunUntil([&] { return done == 1; }, 120));
  // The queue is already empty when the splash is done, though the growth itself takes further
  // frames to finish.
  EXPECT_EQ(set.viewer->queuedSequences(), 0u);
  ASSERT_TRUE(backend.RunUntil([&] { return grown == 1; }, 240));
  EXPECT_EQ(set.viewer->shownData().growthLevel, 1);
  EXPECT_EQ(set.viewer->shownData().state, State::Happy);
  // The counting handler refers to locals of this test, so the original is put back before they
  // go.
  set.waterDrop->onParticleCollision = std::move(previous);
}

// A new level is offered only once its coin has landed in the button, and pays
// 500 once however many levels were gained.
TEST_F(PlantScreenTest, TheRewardIsOfferedWhenTheCoinLandsAndPaysOnce) {
  config.dailyPlant = true;
  BuildHome();
  OpenPlantOneWateringFromALevel();
  set.waterButton->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
  // The model has the reward buffered straight away, whereas the button waits for the screen's own
  // flag, which is raised when the coin lands. The two must not be mixed up when reading the face
  // below.
  ASSERT_TRUE(Controller().GrowthRewardBuffered());
  Frames(2);
  EXPECT_EQ(set.waterButton->CurrentState(), Face::WaterCooldown) << "the coin has not landed yet";
  ASSERT_TRUE(backend.RunUntil([&] { return set.waterButton->CurrentState() == Face::Reward; }, 600));
  auto* button = set.waterButton->gameObject().GetComponent<engine::Button>();
  button->onClick.Invoke();
  // This second click comes in the same frame, before the face can change, so the guard against
  // paying twice can't rest on the face alone.
  button->onClick.Invoke();
  EXPECT_EQ(coins.gained, 500);
  Frames(1);
  // The watering that gave the level also started the cooldown, so that is the face left once the
  // reward is taken.
  EXPECT_EQ(set.waterButton->CurrentState(), Face::WaterCooldown);
}

// Leaving before the coin has flown loses no reward: the next opening offers it,
// and the next level cannot be watered for until it is claimed, so each level pays.
TEST_F(PlantScreenTest, ALevelGainedJustBeforeLeavingIsOfferedAtTheNextOpening) {
  config.dailyPlant = true;
  BuildHome();
  // The two cases leave at different stages: 2 frames after the click the drop is in the air, and
  // 90 frames, one and a half seconds, reach into the growth.
  struct Case {
    const char* name;
    int framesBeforeLeaving;
  } cases[] = {
      {"the drop still falls", 2},
      {"the plant still grows", 90},
  };
  int paid = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The first pass has no plant yet and takes it to level 1. The second reuses that plant: 5.5 +
    // 2 = 7.5 points reach level 2, and one day after the last watering is exactly the 24 hours at
    // which it turns Thirsty.
    if (!Controller().HavePlant()) {
      OpenPlantOneWateringFromALevel();
    } else {
      Controller().CurrentPlant()->GrowthPoint = 5.5f;  // the next watering reaches level 2
      SetLocal(Now() + TimeSpan::FromDays(1));  // thirsty again
      Controller().ProcessPlantState();
      OpenPlant();
      Frames(240);
    }
    ASSERT_EQ(set.waterButton->CurrentState(), Face::Water);
    WaterButton().onClick.Invoke();
    ASSERT_TRUE(Controller().GrowthRewardBuffered());
    Frames(c.framesBeforeLeaving);
    home->Frame().ShowScreen(zolt::HomeScreen::kScreenId);
    // Five seconds on the home give a leftover animation time to do harm, if one were still
    // running.
    Frames(300);
    OpenPlant();
    // A single frame is enough here: the reopened screen offers the buffered reward at once,
    // without waiting for a coin to fly.
    Frames(1);
    EXPECT_EQ(set.waterButton->CurrentState(), Face::Reward);
    WaterButton().onClick.Invoke();
    // A running total, so the second pass expects 1000; a reward lost in either pass would show up
    // here.
    paid += 500;
    EXPECT_EQ(coins.gained, paid);
    home->Frame().ShowScreen(zolt::HomeScreen::kScreenId);
    Frames(2);
  }
}

// Closing the screen while the drop falls must not leave the mood and growth
// changes queued behind a drop that never lands.
TEST_F(PlantScreenTest, LeavingWhileTheDropFallsLeavesNothingQueued) {
  config.dailyPlant = true;
  BuildHome();
  Controller().RegisterNewPlant("Fern");
  OpenPlant();
  Frames(10);
  Controller().Water();
  ASSERT_TRUE(set.viewer->isWaterAnimationPlaying());
  home->Frame().ShowScreen(zolt::HomeScreen::kScreenId);
  // Closing must drop both the falling animation and the sequences queued behind it.
  Frames(2);
  EXPECT_FALSE(set.viewer->isWaterAnimationPlaying());
  EXPECT_EQ(set.viewer->queuedSequences(), 0u);
  // 3 hours turn the Happy plant Perfect while its screen is closed. The opening must show that
  // mood from the model and not the one last drawn.
  SetLocal(Now() + TimeSpan::FromHours(3));
  Controller().ProcessPlantState();
  OpenPlant();
  EXPECT_EQ(set.viewer->shownData().state, State::Perfect);
  int done = 0;
  auto d = set.viewer->OnWaterAnimationDone.AsObservable().Subscribe([&](engine::Unit) { ++done; });
  // A full watering after the interrupted one proves that the viewer can still animate, that is,
  // that no state from the cut-off drop blocks it.
  Controller().Water();
  ASSERT_TRUE(backend.RunUntil([&] { return done == 1; }, 600));
  EXPECT_EQ(set.viewer->shownData().state, State::Happy);
}

// The plant world is at night from 18:00 to 06:59 by the game clock, checked at
// each opening.
TEST_F(PlantScreenTest, TheWorldIsAtNightFromSixInTheEveningToSevenInTheMorning) {
  config.dailyPlant = true;
  BuildHome();
  Controller().RegisterNewPlant("Fern");
  auto* background = set.screen->gameObject().GetComponentInChildren<zolt::DailyPlantBackground>(true);
  ASSERT_NE(background, nullptr);
  auto* sky = set.screen->gameObject().FindChild("Backdrop")->FindChild("Sky")->GetComponent<engine::Image>();
  struct Case {
    int hour, minute;
    bool night;
  } cases[] = {{17, 59, false}, {18, 0, true}, {23, 30, true}, {6, 59, true}, {7, 0, false}, {12, 0, false}};
  // Night is decided at an opening, so each pass sets the clock first, then opens, and closes
  // again for the next. 18:00 is the first minute of night and 07:00 the first of day.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    SetLocal(Local(2026, 5, 4, c.hour, c.minute));
    OpenPlant();
    EXPECT_EQ(background->night(), c.night);
    EXPECT_EQ(sky->color(), zolt::DailyPlantBackground::Sky(c.night));
    home->Frame().ShowScreen(zolt::HomeScreen::kScreenId);
    Frames(2);
  }
  // Were the two skies equal, the colour check in the loop would pass for either answer.
  EXPECT_NE(zolt::DailyPlantBackground::Sky(true), zolt::DailyPlantBackground::Sky(false));
}

// The flower label slides in when the plant is at its top level: at an opening,
// and when the plant grows to it on the screen; below it the label stays hidden.
TEST_F(PlantScreenTest, TheFlowerLabelSlidesInAtTheTopLevel) {
  config.dailyPlant = true;
  BuildHome();
  SetLocal(Local(2026, 5, 1, 9));
  Controller().RegisterNewPlant("Fern");
  zolt::Plant& plant = *Controller().CurrentPlant();
  auto& label = engine::RectTransform::Ensure(*set.screen->gameObject().FindChild("Controls")->FindChild("FlowerText"));
  // Read before the screen opens, while the label is still at its resting place; after that it may
  // be anywhere along its slide.
  const float rest = label.anchoredPosition().x;
  // Level and points are set together because writing the points does not raise the level. The
  // thirsty watering then takes 60.5 past the cap, to 62 and the top level.
  plant.GrowthLevel = 8;
  plant.GrowthPoint = 60.5f;  // the next watering reaches the top level
  SetLocal(Local(2026, 5, 2, 12));  // thirsty
  Controller().ProcessPlantState();
  OpenPlant();
  EXPECT_FALSE(set.screen->flowerTextShown());
  Controller().Water();
  ASSERT_TRUE(plant.IsGrowthLevelMax());
  // The label is switched on within the Water call, with no frame run in between, so its starting
  // offset can still be seen.
  EXPECT_TRUE(set.screen->flowerTextShown());
  EXPECT_GT(label.anchoredPosition().x, rest) << "it starts beside the screen";
  // 70 frames, a little over a second, cover the slide, which must end exactly at rest.
  Frames(70);
  EXPECT_FLOAT_EQ(label.anchoredPosition().x, rest);

  // The plant is at its top level already, so this opening has to start the slide over from beside
  // the screen.
  home->Frame().ShowScreen(zolt::HomeScreen::kScreenId);
  Frames(2);
  OpenPlant();
  EXPECT_TRUE(set.screen->flowerTextShown());
  EXPECT_GT(label.anchoredPosition().x, rest);
  Frames(70);
  EXPECT_FLOAT_EQ(label.anchoredPosition().x, rest);
}

TEST_F(PlantScreenTest, AThirstyPlantLooksWitheredAndADryOneFully) {
  config.dailyPlant = true;
  BuildHome();
  SetLocal(Local(2026, 5, 1, 9));
  Controller().RegisterNewPlant("Fern");
  SetLocal(Local(2026, 5, 2, 12));
  Controller().ProcessPlantState();
  OpenPlant();
  Frames(240);
  ASSERT_NE(set.viewer->witherIndex(), nullptr);
  // Thirsty is a quarter withered, Dry fully and Recovering half. The value is reached by a tween,
  // so it is read after 240 frames.
  EXPECT_FLOAT_EQ(set.viewer->witherIndex()->wither, 0.25f);
  // The leaves droop with it.
  engine::GameObject* leaf = set.viewer->witherIndex()->gameObject().FindChild("Body")->FindChild("Leaf");
  ASSERT_NE(leaf, nullptr);
  // At a wither of 0.25 the leaf loses 2.5% of its width and 10% of its height, so it droops much
  // more than it narrows.
  EXPECT_NEAR(leaf->transform().localScale().x, 0.975f, 1e-4);
  EXPECT_NEAR(leaf->transform().localScale().y, 0.9f, 1e-4);
  // The screen stays open this time: the viewer has to follow the change from Thirsty to Dry by
  // itself, without a new opening.
  SetLocal(Local(2026, 5, 5, 12));
  Controller().ProcessPlantState();
  Frames(240);
  EXPECT_FLOAT_EQ(set.viewer->witherIndex()->wither, 1.0f);
  // Recovering: half withered, with its sparkles.
  auto* sparkles = set.screen->gameObject().FindChild("PlantWorld")->FindChild("Viewer")->FindChild("RecoveringSparkles");
  EXPECT_FALSE(sparkles->activeSelf());
  Controller().Recover();
  Frames(240);
  EXPECT_FLOAT_EQ(set.viewer->witherIndex()->wither, 0.5f);
  EXPECT_TRUE(sparkles->activeSelf());
}

// The first visit: the name typed into the field is the plant's.
TEST_F(PlantScreenTest, NamingKeepsTheTypedText) {
  config.dailyPlant = true;
  BuildHome();
  bool ready = false;
  auto r = set.sequence->OnNewPlantSequenceReady.AsObservable().Subscribe([&](engine::Unit) { ready = true; });
  // With no plant registered, this opening starts the naming sequence in place of the usual view.
  OpenPlant();
  ASSERT_TRUE(backend.RunUntil([&] { return ready; }, 300));
  // The sequence gives the field the focus itself, so typed text arrives without a click on it.
  EXPECT_TRUE(set.nameInput->isFocused());
  EXPECT_FALSE(set.confirmButton->interactable()) << "no name, no confirming";
  backend.TypeText("Basil");
  Frames(1);
  // Three UTF-8 bytes form this one character; it has to pass unbroken through the field, the
  // plant's name and the save.
  backend.TypeText("\xED\x95\x9C");  // and a Hangul syllable
  Frames(1);
  EXPECT_EQ(set.nameInput->text(), "Basil\xED\x95\x9C");
  EXPECT_TRUE(set.confirmButton->interactable());
  set.confirmButton->onClick.Invoke();
  // No frame has run since the click, so registration does not wait for the rest of the sequence.
  // Leaving during the eight seconds below would not cost the player the plant.
  ASSERT_TRUE(Controller().HavePlant()) << "registered at confirmation";
  EXPECT_EQ(Controller().CurrentPlant()->Name, "Basil\xED\x95\x9C");
  Frames(60 * 8);
  EXPECT_EQ(set.viewer->shownData().name, "Basil\xED\x95\x9C");
  // The first watering is pointed at: the screen darkens but for the water button,
  // which a press still reaches, and the hand points at it until it is pressed.
  auto* dark = set.screen->gameObject().FindChild("FirstWaterDark");
  auto* hole = dark->GetComponent<engine::UnmaskHole>();
  engine::GameObject& water = set.waterButton->gameObject();
  EXPECT_GT(dark->GetComponent<engine::CanvasGroup>()->alpha, 0.5f);
  EXPECT_EQ(hole->target(), &engine::RectTransform::Ensure(water));
  auto* hand = set.screen->gameObject().FindChild("FirstWaterFinger")->FindChild("Pointer");
  EXPECT_TRUE(hand->activeInHierarchy());
  const engine::RectF rect = engine::RectTransform::Ensure(water).WorldRect();
  // The darkening lies over the whole screen, so a ray at the button's centre would stop at it if
  // the hole did not let it through. The graphic hit may be a child of the button, hence the
  // search among its parents below.
  const engine::Graphic* hit = engine::EventSystem::Current()->Raycast({rect.x + rect.w / 2, rect.y + rect.h / 2});
  ASSERT_NE(hit, nullptr);
  EXPECT_EQ(hit->gameObject().GetComponentInParent<engine::Button>(), water.GetComponent<engine::Button>());
  water.GetComponent<engine::Button>()->onClick.Invoke();
  Frames(60);
  EXPECT_FLOAT_EQ(dark->GetComponent<engine::CanvasGroup>()->alpha, 0);
  EXPECT_FALSE(hand->activeInHierarchy());
  // The name must also reach the save, so a second controller loads it after the pending writes
  // are finished.
  Korvi::Save::SaveManager::WaitForPendingWrites();
  PlantController again(false);
  EXPECT_EQ(again.CurrentPlant()->Name, "Basil\xED\x95\x9C");
}

TEST_F(PlantScreenTest, TheHomeButtonIsLockedUntilTheUnlockPlays) {
  // Marks are kept in a static manager, so one left by an earlier test could satisfy the last
  // check here without the unlock.
  Korvi::DirtyMarkManager::Clean(zolt::DailyPlantButton::kMarkId);
  BuildHome();
  Frames(2);
  EXPECT_EQ(set.homeButton->CurrentState(), zolt::DailyPlantButton::State::Disabled);
  EXPECT_FALSE(set.homeButtonButton->interactable());
  config.UnlockDailyPlant();
  // The unlock plays when the home opens, so the test has to leave the home and come back after
  // the feature is unlocked.
  home->Frame().ShowScreen(zolt::DailyPlantScreen::kScreenId);
  Frames(2);
  home->Frame().ShowScreen(zolt::HomeScreen::kScreenId);  // the home opens again: the unlock plays
  Frames(120);
  EXPECT_TRUE(set.homeButtonButton->interactable());
  EXPECT_TRUE(Korvi::DirtyMarkManager::GetDirtyMark(zolt::DailyPlantButton::kMarkId).Value());
}

TEST_F(PlantScreenTest, TheHomeButtonAsksForWaterAndCountsDownAfterIt) {
  config.dailyPlant = true;
  BuildHome();
  Controller().RegisterNewPlant("Fern");
  // The button gets about a second to settle. A new plant can be watered at once, so it asks for
  // water and carries the mark.
  Frames(70);
  EXPECT_EQ(set.homeButton->CurrentState(), zolt::DailyPlantButton::State::Water);
  EXPECT_TRUE(Korvi::DirtyMarkManager::GetDirtyMark(zolt::DailyPlantButton::kMarkId).Value());
  Controller().Water();
  // State, mark and timer text change within the Water call, with no frame run in between.
  EXPECT_EQ(set.homeButton->CurrentState(), zolt::DailyPlantButton::State::WaitingWater);
  EXPECT_FALSE(Korvi::DirtyMarkManager::GetDirtyMark(zolt::DailyPlantButton::kMarkId).Value());
  auto* timer = set.homeButton->gameObject().FindChild("Timer")->GetComponent<engine::Text>();
  EXPECT_EQ(timer->text(), "03:00:00");
}

// Ten paid taps, then tears until the world opens again more than 5 min after
// the last paid one.
TEST_F(PlantScreenTest, TheSnailPaysTenTapsThenCriesUntilFiveMinutesPassed) {
  config.dailyPlant = true;
  BuildHome();
  Controller().RegisterNewPlant("Fern");
  OpenPlant();
  auto* snail = set.manager->gameObject().FindChild("Snail")->GetComponent<zolt::DailyPlantSnail>();
  ASSERT_NE(snail, nullptr);
  auto* crying = set.manager->gameObject().FindChild("Snail")->FindChild("Crying");
  for (int i = 0; i < 10; ++i) snail->Tap();
  EXPECT_EQ(snail->touchCount(), 10);
  // The default of -1 tells a missing key from a stored 0, so this proves that the count was
  // saved.
  EXPECT_EQ(engine::Settings::GetInt("snail_touch_counter", -1), 10);
  snail->Tap();
  Frames(30);
  EXPECT_EQ(snail->touchCount(), 10);
  EXPECT_GT(crying->transform().localScale().x, 0.5f) << "the 11th tap cries";
  // Both times count from the same moment, and the 4 minute case has to come first, because the
  // other one resets the count. It also shows that opening the world early doesn't restart the
  // wait: the reset still comes at 5:01.
  struct Case {
    TimeSpan after;
    int count;
  } cases[] = {{TimeSpan(0, 4, 0), 10}, {TimeSpan(0, 5, 1), 0}};
  const auto tapped = Now();
  for (const Case& c : cases) {
    // The count is looked at when the world opens, so the screen is closed before the clock moves
    // and opened after it.
    home->Frame().ShowScreen(zolt::HomeScreen::kScreenId);
    Frames(1);
    SetLocal(tapped + c.after);
    OpenPlant();
    EXPECT_EQ(snail->touchCount(), c.count);
  }
  EXPECT_FLOAT_EQ(zolt::DailyPlantSnail::WalkPhase(600), 1.0f);
  EXPECT_FLOAT_EQ(zolt::DailyPlantSnail::WalkPhase(1500), 0.5f);
}

TEST_F(PlantScreenTest, EachHelpPageShowsOnceUntilThePlantWipe) {
  config.dailyPlant = true;
  BuildHome();
  SetLocal(Local(2026, 5, 1, 9));
  Controller().RegisterNewPlant("Fern");
  SetLocal(Local(2026, 5, 5, 9));
  Controller().ProcessPlantState();  // dry
  // Gives an empty string when there is no layer or nothing is open, so the checks below need no
  // null test of their own.
  auto topPopupId = [&]() -> std::string {
    PopupLayer* layer = home->Frame().GetPopupLayer();
    return layer && layer->OpenCount() > 0 ? layer->GetTopPopup().Id() : std::string();
  };
  auto seeThePlant = [&] {
    home->Frame().ShowScreen(zolt::HomeScreen::kScreenId);
    Frames(2);
    OpenPlant();
    Frames(240);
  };
  seeThePlant();
  EXPECT_EQ(topPopupId(), zolt::DailyPlantHelpPopupOpener::kDryHelp);
  EXPECT_EQ(engine::Settings::GetInt("popup_shown_help_plant_dry", 0), 1);
  // Only the page that was shown gets its marker; the watering page can still appear later.
  EXPECT_EQ(engine::Settings::GetInt("popup_shown_help_plant_water", 0), 0);
  // Seen again later: the marker keeps it away.
  home->Frame().CloseTopPopup();
  seeThePlant();
  EXPECT_EQ(topPopupId(), "");
  // The debug wipe of the plant takes the markers, so the page comes back.
  backend.engine().CreateObject("Debug").AddComponent<zolt::GameInitializer>().InitializeDailyPlant();
  EXPECT_FALSE(zolt::DailyPlantHelpPopupOpener::GetPopupShown(zolt::DailyPlantHelpPopupOpener::kDryHelp));
  seeThePlant();
  EXPECT_EQ(topPopupId(), zolt::DailyPlantHelpPopupOpener::kDryHelp);
}

}  // namespace

namespace {

// The unlock interrupters are due only for an unlock that happens while the app
// runs, and once.
TEST(FeatureUnlockInterrupters, DueOnlyForAnUnlockOfThisRunAndOnce) {
  // Declared before the backend, which works in this folder, and so destroyed after it.
  testsupport::TempDir dir;
  engine::HeadlessBackend backend{{dir.path(), 1}};
  struct Case {
    const char* name;
    bool unlockedAtStart;
    int otherUpdates;
    bool unlockNow;
    bool due;
  } cases[] = {
      {"unlocked in an earlier run", true, 0, false, false},
      {"an update that leaves it locked", false, 2, false, false},
      {"unlocked now", false, 1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::FakeInGameConfig config;
    config.footer = c.unlockedAtStart;
    int played = 0;
    auto& go = backend.engine().PersistentScene().CreateObject("Footer");
    // The component is added after the config has its starting value, and it compares later
    // updates with that: an update that leaves the feature locked is not due, nor is an unlock
    // that was there from the start.
    auto& footer = go.AddComponent<zolt::FooterPanelUnlocked>(config, [&played]() -> engine::Task<> {
      ++played;
      co_return;
    });
    for (int i = 0; i < c.otherUpdates; ++i) config.InvokeOnUpdated();
    if (c.unlockNow) config.UnlockFooterPanel();
    EXPECT_EQ(footer.ShouldInterrupt(), c.due);
    if (c.due) {
      // Forget lets the task run without a caller awaiting it, and the step after it gives it a
      // frame before `played` is read.
      footer.Interrupt().Forget();
      backend.Step();
      EXPECT_EQ(played, 1);
      EXPECT_FALSE(footer.ShouldInterrupt()) << "shown once per run";
    }
    // The component was built with this pass's `config` and `played`, so it is destroyed, with a
    // step to complete that, before they go out of scope.
    backend.engine().Destroy(go);
    backend.Step();
  }
}

// The plant's user activities: its screen opening and closing, and the taps that
// carry the plant's growth level + 1.
TEST_F(PlantScreenTest, ItsActivitiesAreReportedWithTheGrowthLevel) {
  // The logger's record outlives a single test, so it is reset here and again at the end. The
  // logger is added before the screen opens, or the opening's own report would be missed.
  zolt::UserActivityEventLogger::ResetForTests();
  backend.engine().CreateObject("loggers").AddComponent<zolt::UserActivityEventLogger>();
  config.dailyPlant = true;
  BuildHome();
  Controller().RegisterNewPlant("Fern");
  // The level is set directly, so the two water button reports below must carry 3 + 1 = 4. Opening
  // and closing carry 0 whatever the level.
  Controller().CurrentPlant()->GrowthLevel = 3;
  using testsupport::Activity;
  auto last = testsupport::LastActivity;
  OpenPlant();
  EXPECT_EQ(last(), (Activity{5001, 0}));
  // Raised on the event itself and not through the button's click, so the report is tested apart
  // from the face the button happens to show.
  set.waterButton->OnClickWater.Invoke();
  EXPECT_EQ(last(), (Activity{5003, 4}));
  set.waterButton->OnEnterRecoveringState.Invoke();
  EXPECT_EQ(last(), (Activity{5004, 4}));
  auto* snail = set.screen->gameObject().GetComponentInChildren<zolt::DailyPlantSnail>(true);
  ASSERT_NE(snail, nullptr);
  Controller().CurrentPlant()->GrowthLevel = 5;  // read at the tap
  snail->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(last(), (Activity{5005, 6}));
  home->Frame().ShowScreen(zolt::HomeScreen::kScreenId);
  backend.Step();
  EXPECT_EQ(last(), (Activity{5002, 0}));
  zolt::UserActivityEventLogger::ResetForTests();
}

}  // namespace
