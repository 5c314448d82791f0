// The game-over handlers of the three playable modes on the real play scenes: the
// order of their steps as seen from the events and records they write, the game's
// record with the features' sources registered, and how each mode ends.
#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/environment/GameEnvironment.h"
#include "core/gameflow/GameOverTimer.h"
#include "core/gameflow/GameResultSources.h"
#include "core/gameflow/GameTemplate.h"
#include "core/gameflow/InGameQuitController.h"
#include "core/gameflow/NumberGameOverHandler.h"
#include "core/gameflow/WinHandler.h"
#include "core/modes/NotImplementedException.h"
#include "core/records/HighScoreManager.h"
#include "core/records/PlayCounter.h"
#include "core/records/RankManager.h"
#include "core/scene/NormalGameHud.h"
#include "core/scoring/InGameLevelController.h"
#include "core/scoring/ScoreController.h"
#include "core/tray/ShapeObjectPanel.h"
#include <fmt/format.h>

#include "core/scene/GameHudDisplays.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Text.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/economy/currency/CurrencyManager.h"
#include "engine/scene/Scene.h"
#include "engine/settings/SettingsStore.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "shell_base/ads/AdsManager.h"
#include "shell_base/ads/FakeAdsSystem.h"
#include "shell_base/ads/NoAdsController.h"
#include "gameflow_support.h"
#include "records_support.h"

namespace {

using gameflowtest::GameFixture;
using zolt::GameMode;

// Stand-ins for what the in-game features will register.
struct FakeFeatures : zolt::IItemUseCountSource,
                      zolt::IReviveStateSource,
                      zolt::IMissionCompletionSource,
                      zolt::ICoinBlockCountSource {
  // The five counts in this struct all differ and none is zero, so a record field that was swapped
  // or left out shows up in the comparison.
  int RerollCountUsedThisGame() const override { return 2; }
  int RotationCountUsedThisGame() const override { return 1; }
  bool Revived() const override { return true; }
  std::deque<std::shared_ptr<zolt::IMission>> CheckAndGetCompletedMissions() override {
    // Notes the game-over count at the moment the handler asks, which shows whether the missions
    // are checked before or after the count goes up.
    journal->push_back("missions, game overs " + std::to_string(zolt::PlayCounter::GameOverCount()));
    // Two empty entries are enough, as the tests look only at how many missions reach the record.
    return {nullptr, nullptr};
  }
  int CoinBlockGenerated() const override { return 5; }
  int CoinBlockRemoved() const override { return 4; }
  int CoinBlockJustRemoved() const override { return 3; }

  // One object is registered under four types, because the environment is asked for each source by
  // its own interface.
  void RegisterIn(zolt::GameEnvironment& env) {
    env.Register<zolt::IItemUseCountSource>(*this);
    env.Register<zolt::IReviveStateSource>(*this);
    env.Register<zolt::IMissionCompletionSource>(*this);
    env.Register<zolt::ICoinBlockCountSource>(*this);
  }
  std::vector<std::string>* journal = nullptr;
};

// Writes down the handler's visible steps, with the records as each step sees them.
class GameOverFixture : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    features.journal = &journal;
    zolt::EventBroadcaster::Subscribe<zolt::GameOverEvent>(this, &GameOverFixture::OnOver);
  }
  void TearDown() override {
    // Unsubscribes before the base class closes the game: OnOver reads p and the current services,
    // and neither can be used after Close.
    zolt::EventBroadcaster::Unsubscribe<zolt::GameOverEvent>(this, &GameOverFixture::OnOver);
    GameFixture::TearDown();
  }

  // Takes the starting values that the journal is measured against. Call it once the game is open
  // and the scores are set, but before the game ends, as it subscribes to this game's own handler.
  void Watch() {
    auto& services = *zolt::NormalGameServices::Current();
    const auto* coin = services.currencies->Find("coin");
    zolt::RankManager* rank = services.rank.get();
    rankBefore = {rank->Rank(), rank->BlocksRemoved()};
    // Coin gains, and whether the game's blocks had reached the rank by then.
    coins = services.currencies->Manager().OnGainCurrency.Subscribe([this, coin, rank](const auto& c) {
      if (c.currencyType != coin) return;
      // Evaluated while the coins are being paid, so the entry tells whether the rank was changed
      // before that step. A change of either value counts as fed.
      const bool fed = std::make_pair(rank->Rank(), rank->BlocksRemoved()) != rankBefore;
      journal.push_back("gain " + std::to_string(c.amount) + " action " + std::to_string(c.actionId) + ", rank " +
                        (fed ? "fed" : "not fed"));
    });
    // The handler's own notice is separate from the broadcast GameOverEvent; writing both into one
    // journal shows their order.
    complete = p.environment->Get<zolt::GameOverHandler>().OnGameComplete.Subscribe(
        [this](const zolt::GameCompletePayload&) { journal.push_back("complete"); });
    playsBefore = zolt::PlayCounter::PlayCount().Value();
    overCountBefore = zolt::PlayCounter::GameOverCount();
  }
  void OnOver(const zolt::GameOverEvent& e) {
    records.push_back(e.Payload);
    auto* hs = zolt::NormalGameServices::Current()->highScores.get();
    // The counts are written as differences from Watch, so earlier games in the same data folder
    // do not matter. Count and save file are read during the broadcast, since both may change
    // right after it.
    journal.push_back("over, plays " + std::to_string(zolt::PlayCounter::PlayCount().Value() - playsBefore) +
                      ", game overs " + std::to_string(zolt::PlayCounter::GameOverCount() - overCountBefore) +
                      ", saved " + (p.environment->HaveSaveFile() ? "yes" : "no") + ", best " +
                      std::to_string(hs->GlobalHighScore().Value()));
  }
  // Ends the turns as the countdown and the debug tools do, and waits for the notice.
  void EndGame() {
    p.pipeline->ForceGameOver();
    ASSERT_TRUE(backend_->RunUntil([&] { return p.hud->GameOverShown(); }, 600));
  }
  zolt::InGameLevelController& Level() { return p.environment->Get<zolt::InGameLevelController>(); }

  FakeFeatures features;
  std::vector<std::string> journal;
  std::vector<zolt::GameCompletePayload> records;
  engine::Subscription coins, complete;
  int playsBefore = 0, overCountBefore = 0;
  std::pair<int16_t, uint32_t> rankBefore;
};

TEST_F(GameOverFixture, ANormalGameOverRunsItsStepsInOrderAndFillsTheRecord) {
  BootAndOpen(true);
  features.RegisterIn(*p.environment);
  Play(3);
  // Makes sure there is a save file, so that the journal can show it still present at the
  // broadcast and the check below can show it deleted.
  p.environment->Save();
  // Fixes the values the record is computed from. Level 4 leads to the 280 coins below, which is
  // 70 for each level, the same rate the Timer test expects.
  Level().ForceSetLevel(4);
  p.score->SetCurrentScore(1234);
  p.score->SetBlockCleared(30);
  Watch();
  EndGame();

  // Coins and missions before the game over is counted; the high score recorded,
  // the game over counted and the save still there when the record goes out; the
  // play counted and the save deleted after it.
  EXPECT_EQ(journal, (std::vector<std::string>{
                         "gain 280 action 10001, rank fed",
                         "missions, game overs " + std::to_string(overCountBefore),
                         "complete",
                         "over, plays 0, game overs 1, saved yes, best 1234",
                     }));
  // The journal saw a difference of 0 during the broadcast, so this increase must have come after
  // it.
  EXPECT_EQ(zolt::PlayCounter::PlayCount().Value(), playsBefore + 1);
  EXPECT_FALSE(p.environment->HaveSaveFile());

  ASSERT_EQ(records.size(), 1u);
  const zolt::GameCompletePayload& r = records[0];
  EXPECT_EQ(r.gameMode, GameMode::Normal);
  EXPECT_EQ(r.score, 1234);
  EXPECT_EQ(r.level, 4);
  EXPECT_EQ(r.coin, 280);
  // A Normal game has no target, so it reports a clear of 1 but is not Clearable. A Number game
  // reports 0 or 100 instead.
  EXPECT_EQ(r.clear, 1);
  EXPECT_FALSE(r.Clearable());
  EXPECT_EQ(r.step, 3);
  // The two counts are taken at different moments: the play is added only after the record is
  // sent, while the game over is already included.
  EXPECT_EQ(r.playCount, playsBefore);
  EXPECT_EQ(r.gameOverCount, overCountBefore + 1);
  EXPECT_TRUE(r.revived);
  ASSERT_TRUE(r.missionsCompleted.has_value());
  EXPECT_EQ(r.missionsCompleted->size(), 2u);
  EXPECT_EQ(r.rerollCount, 2);
  EXPECT_EQ(r.rotationCount, 1);
  EXPECT_EQ(r.coinBlockGenerated, 5);
  EXPECT_EQ(r.coinBlockRemoved, 4);
  EXPECT_EQ(r.coinBlockJustRemoved, 3);
  EXPECT_TRUE(r.bonusPercentDatas.has_value());
  EXPECT_EQ(r.blockCleared, 30);
  EXPECT_EQ(r.rankResult.blocksGet, 30u);
}

TEST_F(GameOverFixture, ARestartFromThePauseMenuSendsAReducedRecordAndCountsOnlyThePlay) {
  BootAndOpen(true);
  features.RegisterIn(*p.environment);
  Play(2);
  p.environment->Save();
  Watch();
  // Called directly and checked without running a frame, so the whole restart record has to be
  // sent before the call returns.
  p.environment->Get<zolt::GameOverHandler>().HandleRestartOver();

  // A single entry also means that no coins were paid, no missions were asked for and
  // OnGameComplete was not raised.
  EXPECT_EQ(journal, (std::vector<std::string>{"over, plays 0, game overs 0, saved yes, best " +
                                               std::to_string(zolt::NormalGameServices::Current()
                                                                  ->highScores->GlobalHighScore()
                                                                  .Value())}));
  EXPECT_EQ(zolt::PlayCounter::PlayCount().Value(), playsBefore + 1);
  EXPECT_FALSE(p.environment->HaveSaveFile());
  ASSERT_EQ(records.size(), 1u);
  const zolt::GameCompletePayload& r = records[0];
  EXPECT_EQ(r.type, zolt::GameOverType::RESTART);
  EXPECT_EQ(r.coin, 0);
  EXPECT_EQ(r.step, 2);
  EXPECT_TRUE(r.revived);  // filled in a restart too
  EXPECT_FALSE(r.missionsCompleted.has_value());
  EXPECT_FALSE(r.bonusPercentDatas.has_value());
  // The sources would answer 2, 1, 5, 4 and 3, so reading even one of them would make the sum
  // differ from 0.
  EXPECT_EQ(r.rerollCount + r.rotationCount + r.coinBlockGenerated + r.coinBlockRemoved + r.coinBlockJustRemoved, 0);
  EXPECT_EQ(r.rankResult.blocksGet, 0u);
}

// One point below the target, on it, and far above it.
struct NumberCase {
  int belowTarget;  // the final score is target - belowTarget
  bool cleared;
};

TEST_F(GameOverFixture, ANumberGamePaysAndRanksOnlyWhenItsTargetIsReached) {
  // The final scores are target - 1, target and target + 500, which shows that landing exactly on
  // the target counts as reaching it.
  for (const NumberCase c : {NumberCase{1, false}, NumberCase{0, true}, NumberCase{-500, true}}) {
    SCOPED_TRACE(c.belowTarget);
    // The three games share one fixture, so the notes of the game before have to go.
    journal.clear();
    records.clear();
    // Every case is a new run on the same data folder. Records of the earlier games are still
    // there, which is why the checks compare with the values taken by Watch.
    Boot();
    OpenMode(GameMode::Number);
    const int target = p.environment->Get<zolt::GameTemplate>().targetScore;
    ASSERT_GT(target, 0);
    features.RegisterIn(*p.environment);
    Play(2);
    p.environment->Save();
    p.score->SetCurrentScore(target - c.belowTarget);
    p.score->SetBlockCleared(20);
    Watch();
    auto* rank = zolt::NormalGameServices::Current()->rank.get();
    EndGame();

    // The best score is read after the end and not fixed in advance, so this line checks the steps
    // and the counts but no particular high score.
    const std::string over = "over, plays 0, game overs 1, saved yes, best " +
                             std::to_string(zolt::NormalGameServices::Current()->highScores->GlobalHighScore().Value());
    // Here the coins come before the blocks reach the rank, the reverse of a Normal game. The 20
    // blocks are credited all the same, as blocksGet shows further down.
    if (c.cleared)
      EXPECT_EQ(journal, (std::vector<std::string>{"gain 350 action 10002, rank not fed", "complete", over}));
    else
      EXPECT_EQ(journal, (std::vector<std::string>{"complete", over}));
    EXPECT_EQ(zolt::PlayCounter::PlayCount().Value(), playsBefore + 1);
    EXPECT_FALSE(p.environment->HaveSaveFile());

    ASSERT_EQ(records.size(), 1u);
    const zolt::GameCompletePayload& r = records[0];
    EXPECT_EQ(r.gameMode, GameMode::Number);
    EXPECT_EQ(r.clear, c.cleared ? 100 : 0);
    EXPECT_EQ(r.Clear(), c.cleared);
    EXPECT_TRUE(r.Clearable());
    EXPECT_EQ(r.coin, c.cleared ? 350 : 0);
    EXPECT_EQ(r.rankResult.blocksGet, c.cleared ? 20u : 0u);
    // A missed target must leave the player's rank itself untouched, not just the figures in the
    // record.
    if (!c.cleared) {
      EXPECT_EQ(std::make_pair(rank->Rank(), rank->BlocksRemoved()), rankBefore);
    }
    // What a target game never fills, even with the features there.
    EXPECT_FALSE(r.revived);
    EXPECT_FALSE(r.missionsCompleted.has_value() || r.bonusPercentDatas.has_value());
    EXPECT_EQ(r.rerollCount + r.rotationCount + r.coinBlockGenerated, 0);
    // Casting to a reference throws if another handler is registered, which fails the test.
    auto& handler = dynamic_cast<zolt::NumberGameOverHandler&>(p.environment->Get<zolt::GameOverHandler>());
    EXPECT_EQ(handler.TargetScore, target);
    EXPECT_EQ(handler.CurrentScore, target - c.belowTarget);
    // Ends the run inside the loop, so the next Boot does not build a second backend beside this
    // one.
    Close();
  }
}

TEST_F(GameOverFixture, ANumberRestartFromThePauseMenuKeepsTheRotationCount) {
  Boot();
  OpenMode(GameMode::Number);
  features.RegisterIn(*p.environment);
  Play(1);
  Watch();
  p.environment->Get<zolt::GameOverHandler>().HandleRestartOver();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].type, zolt::GameOverType::RESTART);
  EXPECT_EQ(records[0].clear, 0);
  // Only the rotation count is taken over on this path. The reroll count and the revive stay
  // unset, although the fake sources offer 2 and true.
  EXPECT_EQ(records[0].rotationCount, 1);
  EXPECT_EQ(records[0].rerollCount, 0);
  EXPECT_FALSE(records[0].revived);
  EXPECT_EQ(zolt::PlayCounter::GameOverCount(), overCountBefore);
}

TEST_F(GameOverFixture, ANumberGamePlayedToItsTargetEndsByItselfAndIsCleared) {
  // The fixed seed keeps the run repeatable; the deals it gives and the driver's moves must reach
  // the target within the 200 turns allowed below.
  Boot(7);
  OpenMode(GameMode::Number);
  const int target = p.environment->Get<zolt::GameTemplate>().targetScore;
  // Play cannot be used here, because it insists on reaching the wait again. The placement that
  // reaches the target ends the game instead, so the loop also watches for the notice, and after a
  // timeout it leaves the failure to the check that follows.
  for (int i = 0; i < 200 && !p.hud->GameOverShown(); ++i) {
    if (!backend_->RunUntil([&] { return Waiting() || p.hud->GameOverShown(); }, 600)) break;
    if (p.hud->GameOverShown()) break;
    auto m = driver::ChooseMove(p);
    ASSERT_TRUE(m.has_value());
    driver::DragAndDrop(*backend_, p, *m, [&] { Step(); });
  }
  ASSERT_TRUE(backend_->RunUntil([&] { return p.hud->GameOverShown(); }, 600));
  ASSERT_EQ(records.size(), 1u);
  // The last placement may score past the target, so the final score need not match it exactly.
  EXPECT_GE(records[0].score, target);
  EXPECT_TRUE(records[0].Clear());
  EXPECT_EQ(zolt::GamePlacementStack::Current(), zolt::GamePlacementStack::Placement::RESULT);
  // The notice says it was won.
  engine::GameObject* notice = p.hud->gameObject().FindChild("GameOverText");
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->GetComponent<engine::LocalizedText>()->key(), zolt::NormalGameHud::kClearKey);
}

TEST_F(GameOverFixture, ATimerGameEndsWhenTheCountdownOfItsSetRunsOut) {
  Boot();
  OpenMode(GameMode::Timer);
  features.RegisterIn(*p.environment);
  ASSERT_TRUE(RunUntilWaiting());
  // The countdown and the displays belong to this mode's scene and are reached through its own
  // parts, not through the common ones in p.
  auto* scene = zolt::TimerGameScene::Find(engine());
  ASSERT_NE(scene, nullptr);
  zolt::GameOverTimer& timer = *scene->parts().gameOverTimer;
  EXPECT_TRUE(timer.Running());
  // The first set's limit, less the half second the opening waits after the start.
  EXPECT_LE(timer.Timer(), 9.9f);
  // With about half a second gone from 9.9, some 9.4 seconds should be left, well inside the two
  // bounds.
  EXPECT_GT(timer.Timer(), 9.0f);
  Watch();

  auto* countdown = scene->parts().displays->gameObject().FindChild("CountdownLabel")->GetComponent<engine::Text>();
  // One frame lets the label catch up with the timer before the two are compared.
  Step();
  EXPECT_EQ(countdown->text(), fmt::format("{:.2f}", timer.Timer()));
  EXPECT_EQ(countdown->color(), engine::Color::White());

  // The player does nothing: the game goes on until the limit, then ends.
  const float left = timer.Timer();
  // Stops about a tenth of a second early: with 9.4 seconds left this runs 9.3 x 60 = 558 frames.
  // Some six frames then remain, and the wait below allows 30.
  Frames(static_cast<int>((left - 0.1f) * 60));
  EXPECT_TRUE(records.empty());
  EXPECT_NE(countdown->color(), engine::Color::White());  // red from 3 s down
  EXPECT_EQ(State(), &p.pipeline->WaitPlayerActionState());
  ASSERT_TRUE(backend_->RunUntil([&] { return !records.empty(); }, 30));
  EXPECT_FALSE(timer.Running());
  // The timer itself runs past zero. Only the label holds at 0.00, which the last check of this
  // test covers.
  EXPECT_LT(timer.Timer(), 0);

  const zolt::GameCompletePayload& r = records[0];
  EXPECT_EQ(r.gameMode, GameMode::Timer);
  EXPECT_EQ(r.coin, 70 * r.level);
  EXPECT_EQ(r.clear, 1);
  EXPECT_FALSE(r.revived);  // the Timer mode has no revive, whatever is registered
  EXPECT_GT(r.playTime, 9.0f);  // counted in this mode too
  EXPECT_EQ(journal.front(), "gain 70 action 10001, rank not fed");  // no blocks cleared
  ASSERT_TRUE(backend_->RunUntil([&] { return p.hud->GameOverShown(); }, 600));
  EXPECT_EQ(countdown->text(), "0.00");  // not below zero
}

TEST_F(GameOverFixture, ATargetGameWithoutATargetIsNeverCleared) {
  Boot();
  OpenMode(GameMode::Number);
  // The template library refuses such a template; the handler must not pay for one.
  p.environment->Get<zolt::GameTemplate>().targetScore = 0;
  // A plain comparison of the score with the target would call this game cleared, since 50 is
  // above 0. A target of 0 therefore has to be ruled out on its own.
  p.score->SetCurrentScore(50);
  Watch();
  EndGame();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].clear, 0);
  EXPECT_EQ(records[0].coin, 0);
  EXPECT_EQ(journal.size(), 2u);  // complete, over: no coins
}

TEST_F(GameOverFixture, TheTimerLimitShrinksPerSetAndARestartGivesTheFullTimeBack) {
  Boot();
  OpenMode(GameMode::Timer);
  ASSERT_TRUE(RunUntilWaiting());
  zolt::GameOverTimer& timer = *zolt::TimerGameScene::Find(engine())->parts().gameOverTimer;
  EXPECT_EQ(timer.TimerLevel(), 1);  // one set dealt
  struct Row {
    int sets;
    float limit;
  };
  // The limit is 10 seconds less a tenth for each set, down to 3: one set gives 9.9, 69 sets give
  // 3.1, 70 reach 3.0 and 120 stay there.
  for (const Row row : {Row{1, 9.9f}, Row{2, 9.8f}, Row{69, 3.1f}, Row{70, 3.0f}, Row{120, 3.0f}}) {
    // Starts each row from level 0; otherwise the sets of the rows before would add up.
    timer.ResetTimer();
    for (int i = 0; i < row.sets; ++i) timer.IncreaseTimerLevel();
    EXPECT_NEAR(timer.Timer(), row.limit, 1e-4f) << row.sets << " sets";
  }

  EndGame();
  EXPECT_FALSE(timer.Running());
  // No frame is run between this call and the next two checks, so the reset has to happen before
  // the restart first waits for anything.
  zolt::PlayScenes::RestartGame(engine()).Forget();
  // The registry reset gives 10 s back before the first deal.
  EXPECT_EQ(timer.TimerLevel(), 0);
  EXPECT_FLOAT_EQ(timer.Timer(), 10.0f);
  ASSERT_TRUE(RunUntilWaiting());
  EXPECT_EQ(timer.TimerLevel(), 1);
  EXPECT_TRUE(timer.Running());
  EXPECT_LE(timer.Timer(), 9.9f);
  EXPECT_GT(timer.Timer(), 9.0f);
}

// The result screen's restart shows an interstitial first: in a Normal game from
// the player's second play on, in a Number game always. The game restarts after it.
TEST_F(GameOverFixture, TheRestartShowsAnInterstitialFirstFromTheSecondNormalPlayAndAlwaysInANumberGame) {
  struct NoAdsOff : zolt::NoAdsController {
    bool NoAdsOn() const override { return false; }
  };
  struct Case {
    GameMode mode;
    int playsBefore;  // games played before this one
    int ads;
  } cases[] = {{GameMode::Normal, 0, 0}, {GameMode::Normal, 1, 1}, {GameMode::Number, 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(fmt::format("{0} after {1} plays", zolt::GameModeName(c.mode), c.playsBefore));
    Boot();
    // The earlier cases leave their own counts in the shared data folder, so each case writes its
    // starting value and then has the counter read it again. This needs the engine that Boot has
    // just made.
    engine::Settings::SetInt("play_counter", c.playsBefore);
    zolt::PlayCounter::Initialize();
    zolt::AdsManager::AdsBlocked = false;
    // The ads system and the game-over handler are given pointers to these two locals. Close at
    // the end of the loop body destroys both users before the locals go.
    zolt::AdsManager manager;
    const zolt::AdsPlacement placement{2003, "result_restart"};
    // The object is placed in the persistent scene so that it outlives the loading of the play
    // scene that follows.
    engine::GameObject& adsGo = engine().PersistentScene().CreateObject("Ads");
    auto& system = adsGo.AddComponent<zolt::FakeAdsSystem>();
    system.SetParts(&manager, &adsGo.AddComponent<NoAdsOff>());
    // No loading delay and a scripted completed showing, so the restart neither finds the ad still
    // loading nor depends on a random outcome.
    system.network().SetLatency(platform::AdFormat::Interstitial, 0);
    system.network().ScriptShow(platform::AdFormat::Interstitial, {platform::AdShowOutcome::Completed, 100, ""});
    OpenMode(c.mode);
    ASSERT_TRUE(RunUntilWaiting());
    // The handler is part of the opened game, so the ads can be set only after OpenMode.
    p.environment->Get<zolt::GameOverHandler>().SetRestartAds(&manager, &placement);
    EndGame();
    starts.clear();
    engine::Task<> restart = zolt::PlayScenes::RestartGame(engine());
    ASSERT_TRUE(backend_->RunUntil([&] { return restart.IsDone(); }, 600));
    const auto& calls = system.network().Calls();
    // The case without an ad matters as well: the restart must still finish and send its one start
    // event.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "show interstitial"), c.ads);
    EXPECT_EQ(starts, std::vector<zolt::GameStartEvent::StartType>{zolt::GameStartEvent::StartType::RESTART_GAMEOVER});
    Close();
  }
}

TEST_F(GameOverFixture, ATimerGameSavedFromItsTimeoutCountsDownAgain) {
  Boot();
  OpenMode(GameMode::Timer);
  ASSERT_TRUE(RunUntilWaiting());
  zolt::GameOverTimer& timer = *zolt::TimerGameScene::Find(engine())->parts().gameOverTimer;
  // Stops in the frame in which the countdown ends. Running on would let the loop end the game,
  // and the revive would come too late.
  ASSERT_TRUE(backend_->RunUntil([&] { return !timer.Running(); }, 2000));
  // The rescue comes before the game's end: the countdown runs on from a full limit.
  zolt::EventBroadcaster::Broadcast(zolt::ReviveEvent{});
  EXPECT_TRUE(timer.Running());
  // One set has been dealt, so the full limit is 9.9 and not 10. No frame has passed since the
  // broadcast, hence the narrow tolerance.
  EXPECT_NEAR(timer.Timer(), 9.9f, 1e-4f);
  // After the game ended, neither a revive nor an item use starts it again.
  EndGame();
  EXPECT_FALSE(timer.Running());
  zolt::EventBroadcaster::Broadcast(zolt::ReviveEvent{});
  zolt::EventBroadcaster::Broadcast(zolt::PlayerActInGame(zolt::PlayerActInGame::Type::UseItem));
  EXPECT_FALSE(timer.Running());
}

}  // namespace

namespace {

// The win of a target game without a turn loop, on a bare registry.
class WinHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The builder runs when the scene is loaded and sets env and handler; both are null before
    // that.
    run.backend().engine().RegisterScene("Win", [this](engine::Scene& scene) {
      engine::GameObject& root = scene.CreateObject("Game");
      env = &root.AddComponent<zolt::GameEnvironment>();
      env->GameSerial = "triple0";
      handler = &root.AddChild("Win").AddComponent<zolt::WinHandler>(nullptr, &zolt::InGameQuitController::Instance());
    });
    run.backend().engine().LoadScene("Win");
    run.backend().Step();
    // The quit controller is one instance for the whole process, so the test counts its notices
    // through a subscription of its own.
    done = zolt::InGameQuitController::Instance().OnGameDone.Subscribe([this] { ++gameDone; });
    complete = handler->OnGameComplete.Subscribe([this](const zolt::GameCompletePayload& p) { payloads.push_back(p); });
    zolt::EventBroadcaster::Subscribe(this, &WinHandlerTest::OnOver);
  }
  void TearDown() override { zolt::EventBroadcaster::Unsubscribe(this, &WinHandlerTest::OnOver); }
  void OnOver(const zolt::GameOverEvent&) { ++overs; }

  // Declared first and so destroyed last: the subscriptions below go while the engine and the
  // handler still exist.
  recordstest::Run run;
  zolt::GameEnvironment* env = nullptr;
  zolt::WinHandler* handler = nullptr;
  engine::Subscription done, complete;
  std::vector<zolt::GameCompletePayload> payloads;
  int gameDone = 0, overs = 0;
};

TEST_F(WinHandlerTest, AWinWaitsThenSendsAnEmptyRecordOnceAndEndsOnTheHomeButton) {
  env->Save();
  ASSERT_TRUE(env->HaveSaveFile());
  // Must be ignored as no win is being shown; the check that gameDone is still 0 further down
  // covers this call.
  handler->ReturnToHome();  // nothing is up yet
  handler->Handle();
  run.backend().RunFrames(41);  // 683 ms
  EXPECT_TRUE(payloads.empty());
  // Two more frames bring the total to 43, about 717 ms. The record arrives by then only if this
  // call has not started the delay afresh.
  handler->Handle();  // a second win on its way changes nothing
  run.backend().RunFrames(2);
  ASSERT_EQ(payloads.size(), 1u);
  EXPECT_EQ(payloads[0].score, 0);
  EXPECT_EQ(payloads[0].clear, 0);
  EXPECT_FALSE(payloads[0].missionsCompleted.has_value());
  EXPECT_FALSE(env->HaveSaveFile());
  EXPECT_TRUE(handler->Handling());
  handler->Handle();
  // A full second is longer than the delay, so a record caused by the third call would have been
  // sent by now.
  run.backend().RunFrames(60);
  EXPECT_EQ(payloads.size(), 1u);
  EXPECT_EQ(overs, 0);  // no coins, no counts, no GameOverEvent
  EXPECT_EQ(gameDone, 0);

  handler->ReturnToHome();
  // The second press must not report the end of the game again.
  handler->ReturnToHome();
  EXPECT_EQ(gameDone, 1);
  EXPECT_THROW(handler->HandleRestartOver(), zolt::NotImplementedException);
}

}  // namespace
