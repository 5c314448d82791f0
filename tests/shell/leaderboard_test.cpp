// Leaderboard reports: a game's new best once, ranks, and the button's roads.
#include <gtest/gtest.h>

#include <fstream>

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/records/DebugModeSettings.h"
#include "core/records/HighScoreManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "platform/leaderboard/Leaderboard.h"
#include "shell/leaderboard/LeaderBoardButton.h"
#include "shell/leaderboard/LeaderBoardController.h"
#include "shell/leaderboard/LeaderBoardReporter.h"
#include "tests/shell/analytics_test_support.h"

namespace {

using platform::Leaderboard;
using zolt::LeaderBoardController;

// Checks which game events reach the leaderboard and how the button signs in, waits and opens the
// board. The fixture puts a reporter and a button on one persistent object, both reading the same
// high score manager. Tests script the sign-in's outcome and delay, broadcast game events or press
// the button, and run frames so that the answers can arrive. Results are read from static
// Leaderboard counters and score lists, which is why the fixture resets them before and after a
// test.
class Boards : public ::testing::Test {
 protected:
  Boards() {
    Leaderboard::ResetForTests();
    engine::GameObject& go = backend.engine().PersistentScene().CreateObject("Leaderboard");
    go.AddComponent<zolt::LeaderBoardReporter>().SetHighScoreManager(&highScores);
    button = &go.AddComponent<zolt::LeaderBoardButton>();
    button->SetParts(nullptr, &highScores, nullptr, nullptr);
    backend.RunFrames(1);
  }
  ~Boards() override {
    Leaderboard::ResetForTests();
    zolt::DebugModeSettings::Shutdown();
  }
  // A failed ASSERT returns from this helper alone, so the calling test would carry on after it
  // with the failure recorded.
  void SignIn() {
    LeaderBoardController::Authenticate({});
    backend.RunFrames(2);
    ASSERT_TRUE(LeaderBoardController::Authenticated());
  }
  void GameOver(int score, bool globalBest, bool dailyBest) {
    // The score goes into the manager before the event is broadcast, so a listener that consults
    // the manager already finds it. The best flags are passed separately and are not derived from
    // the score.
    highScores.RecordHighScore(score, score / 7);
    zolt::GameCompletePayload p;
    p.score = score;
    p.globalBestBroken = globalBest;
    p.dailyBestBroken = dailyBest;
    zolt::EventBroadcaster::Broadcast(zolt::GameOverEvent::Build(p));
    backend.RunFrames(2);
  }

  // Declared ahead of the backend because the backend's initialiser reads its path; members are
  // destroyed in reverse, so the folder also outlives the backend.
  analyticstest::DataFolder folder;
  engine::HeadlessBackend backend{{folder.dir.string(), 1, false}};
  zolt::HighScoreManager highScores;
  zolt::LeaderBoardButton* button = nullptr;
};

TEST_F(Boards, AGamesHighScoreIsReportedOnce) {
  SignIn();
  GameOver(900, true, true);
  GameOver(500, false, true);  // only the day's best
  // The 500 broke just the daily best, so the list still holds 900 alone and the report count
  // stays at 1.
  EXPECT_EQ(Leaderboard::Scores(LeaderBoardController::HighScoreBoardId), (std::vector<long long>{900}));
  EXPECT_EQ(Leaderboard::ReportCount(), 1);

  zolt::EventBroadcaster::Broadcast(zolt::RankUpEvent(3));
  zolt::EventBroadcaster::Broadcast(zolt::RankUpEvent(4));
  backend.RunFrames(2);
  EXPECT_EQ(Leaderboard::Scores(LeaderBoardController::RankBoardId), (std::vector<long long>{4, 3}));
}

TEST_F(Boards, SignedOutOrInDebugModeNothingIsReported) {
  GameOver(900, true, true);
  zolt::EventBroadcaster::Broadcast(zolt::RankUpEvent(3));
  EXPECT_EQ(Leaderboard::ReportCount(), 0);

  SignIn();
  // The player is signed in by now, so debug mode is what holds back the 1200. The count of 0
  // afterwards also shows that the earlier 900 was dropped, not queued until the sign-in.
  zolt::DebugModeSettings::Bind(true);
  GameOver(1200, true, true);
  EXPECT_EQ(Leaderboard::ReportCount(), 0);
}

TEST_F(Boards, TheButtonSignsInReportsBothAndOpensTheBoard) {
  zolt::DebugModeSettings::Bind(true);  // the button works in debug mode too
  highScores.RecordHighScore(700, 100);
  auto open = button->Open();
  backend.RunUntil([&] { return open.IsDone(); }, 60);
  backend.RunFrames(4);
  EXPECT_FALSE(button->Waiting());
  // The two reports are the high score and the rank, sent once the sign-in succeeds.
  EXPECT_EQ(Leaderboard::ReportCount(), 2);
  EXPECT_EQ(Leaderboard::ShowCount(), 1);

  // Signed in: straight to the board, nothing reported.
  auto again = button->Open();
  backend.RunFrames(2);
  EXPECT_EQ(Leaderboard::ReportCount(), 2);
  EXPECT_EQ(Leaderboard::ShowCount(), 2);
}

TEST_F(Boards, AFailedSignInEndsTheWaitAndTheNextClickTriesAgain) {
  Leaderboard::ScriptAuthentication(false);
  auto open = button->Open();
  backend.RunFrames(20);
  EXPECT_FALSE(button->Waiting());
  EXPECT_EQ(button->NoticesShown(), 1);
  EXPECT_EQ(Leaderboard::ReportCount(), 0);
  EXPECT_EQ(Leaderboard::ShowCount(), 0);

  // The script changes from failure to success between the clicks, so the board can open just when
  // the second click starts a new sign-in.
  Leaderboard::ScriptAuthentication(true);
  auto again = button->Open();
  backend.RunFrames(20);
  EXPECT_EQ(Leaderboard::ShowCount(), 1);
}

TEST_F(Boards, ASignInThatTimesOutAndThenFailsTellsThePlayerOnce) {
  // The failure is scripted for 100 frames past the button's own limit. The first run stops 20
  // frames past it, with the time-out's notice shown; the next 200 frames take in the late
  // failure, which must not add a second notice.
  Leaderboard::ScriptAuthentication(false, zolt::LeaderBoardButton::kFailureFrames + 100);
  auto open = button->Open();
  backend.RunFrames(zolt::LeaderBoardButton::kFailureFrames + 20);
  EXPECT_FALSE(button->Waiting());
  EXPECT_EQ(button->NoticesShown(), 1);
  backend.RunFrames(200);
  EXPECT_EQ(button->NoticesShown(), 1);
}

TEST_F(Boards, TheWaitingOverlayStandsUntilTheAnswerAndMayGoFirst) {
  engine::Scene& scene = backend.engine().ActiveScene();
  button->SetWaitingUiPrefab(engine::Prefab("Waiting", [](engine::GameObject&) {}));
  // The answer comes after 30 frames: at frame 15 the overlay must be up, and by frame 75 it must
  // be gone.
  Leaderboard::ScriptAuthentication(true, 30);
  auto open = button->Open();
  backend.RunFrames(15);
  ASSERT_NE(scene.Find("Waiting"), nullptr);
  backend.RunFrames(60);
  EXPECT_EQ(scene.Find("Waiting"), nullptr);
  EXPECT_EQ(Leaderboard::ShowCount(), 1);

  // An overlay that goes with its scene before the answer leaves the button sound.
  Leaderboard::ResetForTests();
  // The reset before this line signs the player out and clears the counters, so Open has to wait
  // again and the final show count is 1, not 2.
  Leaderboard::ScriptAuthentication(true, 30);
  auto again = button->Open();
  backend.RunFrames(15);
  engine::GameObject* overlay = scene.Find("Waiting");
  ASSERT_NE(overlay, nullptr);
  // Destroys the overlay about halfway through the wait, so the button must cope with its overlay
  // being gone when the answer arrives.
  backend.engine().Destroy(*overlay);
  backend.RunFrames(60);
  EXPECT_FALSE(button->Waiting());
  EXPECT_EQ(Leaderboard::ShowCount(), 1);
}

TEST_F(Boards, ABadScoresFileStartsEmpty) {
  {
    // The braces close the stream, so the broken text is on disk before the scores are first asked
    // for.
    std::ofstream out(Leaderboard::FilePath());
    out << "{ not json";
  }
  EXPECT_TRUE(Leaderboard::Scores("any").empty());
  SignIn();
  GameOver(300, true, true);
  // After the unreadable file, reporting still works and the list holds the new score alone.
  EXPECT_EQ(Leaderboard::Scores(LeaderBoardController::HighScoreBoardId), (std::vector<long long>{300}));
}

}  // namespace
