// Home to game and back: the location stack, the hidden and shown home, the saved
// game that the play button continues, and the first run's automatic game.
#include "tests/home/road_support.h"

#include "core/gameflow/NormalGameOverHandler.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIScreen.h"

namespace roadtest {
namespace {

using Road = RoadFixture;

TEST_F(Road, HomeGameHomeGameKeepsTheLocationStackAndTheSavedGame) {
  Boot({});
  EXPECT_EQ(zolt::GamePlacementStack::Depth(), 2u);  // LOADING, HOME
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::HOME);
  ASSERT_TRUE(HomeShown());
  EXPECT_TRUE(Home()->Frame().IsCurrentScreen(zolt::HomeScreen::kScreenId));

  Play();
  EXPECT_EQ(zolt::GamePlacementStack::Depth(), 3u);
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::INGAME);
  EXPECT_FALSE(HomeShown());
  Place(3);
  const auto rows = BoardRows();
  const int score = p.score->CurrentScore().Value();

  // Home through the pause menu: the game is saved on the way.
  zolt::InGamePauseMenu* menu = OpenPause();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::PAUSE);
  menu->LeaveGame();
  EXPECT_TRUE(Korvi::Save::SaveManager::HaveSaveFile("env_normal0"));
  WaitForHome();
  EXPECT_TRUE(Korvi::Save::SaveManager::HaveSaveFile("env_normal0"));
  EXPECT_EQ(zolt::GamePlacementStack::Depth(), 2u);
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::HOME);
  EXPECT_EQ(engine().GetScene(zolt::NormalGameScene::kSceneName), nullptr);
  EXPECT_TRUE(HomeShown());

  // Play continues that game.
  Play();
  EXPECT_EQ(zolt::GamePlacementStack::Depth(), 3u);
  EXPECT_EQ(BoardRows(), rows);
  EXPECT_EQ(p.score->CurrentScore().Value(), score);

  // After a game over the result's way home leads home; the next game is new.
  p.pipeline->ForceGameOver();
  ASSERT_TRUE(backend_->RunUntil([&] { return zolt::GamePlacementStack::Current() == Placement::RESULT; }, 900));
  p.gameOverHandler->ReturnToHome();
  WaitForHome();
  EXPECT_EQ(zolt::GamePlacementStack::Depth(), 2u);
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::HOME);
  Play();
  EXPECT_EQ(zolt::GamePlacementStack::Depth(), 3u);
  EXPECT_EQ(p.score->CurrentScore().Value(), 0);
}

TEST_F(Road, BothWaysOutOfOneGameCloseItOnce) {
  Boot({});
  Play();
  // The return-home and the game-done channels both raised for the same game: the
  // second must not pop the home off the stack.
  zolt::InGameQuitController::Instance().ReturnToHome();
  zolt::InGameQuitController::Instance().CompleteGame();
  zolt::InGameQuitController::Instance().ReturnToHome();
  WaitForHome();
  EXPECT_EQ(zolt::GamePlacementStack::Depth(), 2u);
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::HOME);
  // The home still starts games.
  Play();
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::INGAME);
}

TEST_F(Road, AStartRequestAwayFromHomeIsDropped) {
  Boot({});
  Home()->parts().playButton->onClick.Invoke();
  Home()->parts().playButton->onClick.Invoke();  // a second tap at once
  WaitForGame();
  EXPECT_EQ(zolt::GamePlacementStack::Depth(), 3u);
  gameStart->StartGame(*normal, true);  // while the game runs
  backend_->RunFrames(60);
  EXPECT_EQ(zolt::GamePlacementStack::Depth(), 3u);
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::INGAME);
}

TEST_F(Road, TheFirstRunGoesStraightIntoANewGameOutOfDebugMode) {
  struct Case {
    bool tutorialDone, debug, autoGame;
  };
  for (const Case c : {Case{false, false, true}, Case{false, true, false}, Case{true, false, false}}) {
    SCOPED_TRACE(::testing::Message() << "tutorial done " << c.tutorialDone << ", debug " << c.debug);
    Boot({.tutorialDone = c.tutorialDone, .debug = c.debug});
    backend_->RunFrames(10);
    EXPECT_EQ(controller->GameOpen(), c.autoGame);
    EXPECT_EQ(zolt::GamePlacementStack::Current(), c.autoGame ? Placement::INGAME : Placement::HOME);
    EXPECT_EQ(HomeShown(), !c.autoGame);
    Reset();
  }
}

TEST_F(Road, TheOutGameSceneLoadsOnce) {
  Boot({});
  engine::Task<> again = controller->InitializeOutgame();
  backend_->RunFrames(5);
  EXPECT_TRUE(again.IsDone());
  EXPECT_EQ(zolt::GamePlacementStack::Depth(), 2u);
  int homes = 0;
  for (engine::Scene* s : engine().LoadedScenes()) homes += s->name() == zolt::HomeScreen::kSceneName;
  EXPECT_EQ(homes, 1);
}

}  // namespace
}  // namespace roadtest
