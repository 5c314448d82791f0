// The pause menu of a running game: the restart's order, with and without the
// interstitial, the pause button that works only while the game runs, the back key
// that continues, and the events of leaving the app mid-game.
#include <string>
#include <vector>

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "tests/support/FakeInGameConfig.h"
#include "shell_base/ads/AdsManager.h"
#include "features/tutorial/InGameTutorialHandler.h"
#include "shell/widgets/BackButtonManager.h"
#include "tests/home/road_support.h"

namespace roadtest {
namespace {

class AdsOnConfig : public testsupport::FakeInGameConfig {
 public:
  AdsOnConfig() { adsEnabled = true; }
};

// Collects the events of a restart as short texts in one list, so a test can compare their order
// across three sources: the broadcaster, the placement stack and the ads.
class PauseMenu : public RoadFixture {
 protected:
  // Drops earlier subscriptions first, so that calling it twice does not record each event twice.
  // The list is cleared last, which also removes whatever a subscription may report at the moment
  // it is made.
  void Record() {
    Unrecord();
    zolt::EventBroadcaster::Subscribe<zolt::GameOverEvent>(this, &PauseMenu::OnOver);
    zolt::EventBroadcaster::Subscribe<zolt::GameStartEvent>(this, &PauseMenu::OnStart);
    where = zolt::GamePlacementStack::CurrentReactive().Subscribe([this](Placement at) {
      if (at == Placement::INGAME) order.push_back("at INGAME");
    });
    // No ad can be shown here: the failure event is what marks the place where the interstitial
    // was tried.
    adFail = ads.OnInterstitialFail.Subscribe([this](const zolt::AdsPlacement*) { order.push_back("ad"); });
    order.clear();
  }
  // Assigning an empty subscription lets go of the old one. Every handler added in Record() needs
  // its counterpart here.
  void Unrecord() {
    zolt::EventBroadcaster::Unsubscribe<zolt::GameOverEvent>(this, &PauseMenu::OnOver);
    zolt::EventBroadcaster::Unsubscribe<zolt::GameStartEvent>(this, &PauseMenu::OnStart);
    where = {};
    adFail = {};
  }
  // Runs even when an assertion ended the test early, and before the base tears the game down, so
  // no event reaches a fixture that is going away.
  void TearDown() override {
    Unrecord();
    RoadFixture::TearDown();
  }
  void OnOver(const zolt::GameOverEvent& e) {
    // Any type other than RESTART reads as "over NORMAL"; the text does not prove the type was
    // NORMAL.
    order.push_back(e.Payload.type == zolt::GameOverType::RESTART ? "over RESTART" : "over NORMAL");
  }
  void OnStart(const zolt::GameStartEvent& e) {
    order.push_back(e.Type == zolt::GameStartEvent::StartType::RESTART_PAUSE ? "start RESTART_PAUSE" : "start other");
  }

  AdsOnConfig config;
  zolt::AdsManager ads;
  std::vector<std::string> order;
  engine::Subscription where, adFail;
};

// The old game has to be over before the menu closes, and the new one may start only once the game
// is the current placement again. An interstitial comes before all of that.
TEST_F(PauseMenu, RestartEndsTheGameThenClosesThenLaysTheBoardOutAgain) {
  for (bool adsEnabled : {true, false}) {
    SCOPED_TRACE(adsEnabled ? "ads enabled" : "ads not enabled yet");
    config.adsEnabled = adsEnabled;
    Boot({.pauseConfig = &config, .pauseAds = &ads});
    Play();
    // Puts pieces on the board, so that the empty rows at the end can only come from a new layout.
    Place(2);
    zolt::InGamePauseMenu* menu = OpenPause();
    ASSERT_NE(menu, nullptr);
    // Starts after the menu is open, leaving the events of starting and pausing the game out of
    // the list.
    Record();
    engine::Task<> restart = menu->RestartGame();
    ASSERT_TRUE(backend_->RunUntil([&] { return restart.IsDone(); }, 600));
    std::vector<std::string> expected = {"over RESTART", "at INGAME", "start RESTART_PAUSE"};
    if (adsEnabled) expected.insert(expected.begin(), "ad");
    EXPECT_EQ(order, expected);
    // If the restart put another game entry on the stack instead of returning to the existing one,
    // the current placement would look right but the depth would be greater.
    EXPECT_EQ(zolt::GamePlacementStack::Depth(), 3u);
    EXPECT_FALSE(menu->IsOpened());
    EXPECT_EQ(BoardRows(), std::vector<std::string>(10, ".........."));
    // Both turns share one fixture: recording stops before the reset, and the next Boot() starts
    // from a fresh state.
    Unrecord();
    Reset();
  }
}

// Follows the button through the running game, the pause, the continued game and the result
// screen; it may be pressed only in the first and third.
TEST_F(PauseMenu, ThePauseButtonWorksOnlyWhileTheGameRuns) {
  Boot({});
  Play();
  engine::Button* button = nullptr;
  // The button is found by its object name, inactive children included, as the scene has no direct
  // accessor used here.
  for (auto& root : engine().GetScene(zolt::NormalGameScene::kSceneName)->roots())
    for (auto* b : root->GetComponentsInChildren<engine::Button>(true))
      if (b->gameObject().name() == zolt::PauseMenuSceneExtension::kPauseButtonName) button = b;
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(button->interactable());
  zolt::InGamePauseMenu* menu = OpenPause();
  ASSERT_NE(menu, nullptr);
  EXPECT_FALSE(button->interactable());
  menu->Continue();
  backend_->RunFrames(30);
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::INGAME);
  EXPECT_TRUE(button->interactable());
  p.pipeline->ForceGameOver();
  // The result does not come at once after the forced end, so the test waits up to 900 frames for
  // the placement to change.
  ASSERT_TRUE(backend_->RunUntil([&] { return zolt::GamePlacementStack::Current() == Placement::RESULT; }, 900));
  EXPECT_FALSE(button->interactable());
}

TEST_F(PauseMenu, TheBackKeyContinuesFromThePauseMenu) {
  Boot({});
  // Placed in the persistent scene before the game starts, so that it is still there after the
  // scene change.
  engine().PersistentScene().CreateObject("BackKeys").AddComponent<zolt::BackButtonManager>();
  Play();
  zolt::InGamePauseMenu* menu = OpenPause();
  ASSERT_NE(menu, nullptr);
  backend_->PressKey(engine::Key::Escape);
  backend_->RunFrames(30);
  EXPECT_FALSE(menu->IsOpened());
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::INGAME);
}

// Listens to the quit and continue events for the whole test and writes each with its step number,
// so both the count and the carried step can be compared.
class QuitTracking : public RoadFixture {
 protected:
  void SetUp() override {
    RoadFixture::SetUp();
    zolt::EventBroadcaster::Subscribe<zolt::GameQuitEvent>(this, &QuitTracking::OnQuit);
    zolt::EventBroadcaster::Subscribe<zolt::GameContinueEvent>(this, &QuitTracking::OnContinue);
  }
  // Undoes SetUp() in reverse: the handlers go first, while the base fixture is still up.
  void TearDown() override {
    zolt::EventBroadcaster::Unsubscribe<zolt::GameQuitEvent>(this, &QuitTracking::OnQuit);
    zolt::EventBroadcaster::Unsubscribe<zolt::GameContinueEvent>(this, &QuitTracking::OnContinue);
    RoadFixture::TearDown();
  }
  void OnQuit(const zolt::GameQuitEvent& e) { seen.push_back("quit step " + std::to_string(e.step)); }
  void OnContinue(const zolt::GameContinueEvent& e) {
    seen.push_back("continue step " + std::to_string(e.stepCounter));
  }
  // Focus goes and comes back without a frame between, so both events have to be sent from within
  // the notifications.
  void Blur() {
    engine().NotifyFocus(false);
    engine().NotifyFocus(true);
  }
  std::vector<std::string> seen;
};

TEST_F(QuitTracking, LeavingTheAppMidGameIsToldOnceEachWayAndNotFromHome) {
  Boot({});
  // The list is not cleared after this, so the exact comparison further down also proves that this
  // one added nothing.
  Blur();  // at home: nothing
  Play();
  Place(2);
  zolt::InGamePauseMenu* menu = OpenPause();
  ASSERT_NE(menu, nullptr);
  Blur();  // paused counts as in the game
  EXPECT_EQ(seen, (std::vector<std::string>{"quit step 2", "continue step 2"}));
  menu->LeaveGame();
  WaitForHome();
  // Cleared only once home is reached, so whatever leaving the game itself reported does not count
  // against the last check.
  seen.clear();
  Blur();
  EXPECT_TRUE(seen.empty());
}

TEST_F(QuitTracking, LeavingTheAppDuringTheTutorialIsNotTold) {
  Boot({.tutorialDone = false, .withTutorial = true});
  zolt::InGameTutorialHandler* tutorial = nullptr;
  ASSERT_TRUE(backend_->RunUntil(
      [&] {
        // The scene and its handler may not exist in the first frames, so both are looked up anew
        // on each poll, and a null simply means waiting on.
        auto* s = zolt::NormalGameScene::Find(engine());
        tutorial = s ? s->gameObject().GetComponentInChildren<zolt::InGameTutorialHandler>(true) : nullptr;
        return tutorial && tutorial->DuringTutorial();
      },
      900));
  // The game is already running at this point, so it is the tutorial that keeps the events back.
  Blur();
  EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace roadtest
