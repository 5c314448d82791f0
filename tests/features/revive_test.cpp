// The revive at game over: when it is offered, what its popup shows, and a game
// over that runs the revive, then the item offer, then the game's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/records/RemoteConfigFetcher.h"
#include "engine/settings/SettingsStore.h"
#include "engine/text/LocalizedText.h"
#include "features/ui/ItemButton.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/widgets/ImageEmphasizer.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "tests/features/rescue_support.h"

namespace {

using rescuetest::RescueGame;
using BestType = zolt::ReviveHandler::BestType;
using Placement = zolt::GamePlacementStack::Placement;

// Records what the game announces. Each game over adds one entry, so the length of the list also
// tells how many there were.
struct Seen {
  int revives = 0;
  std::vector<bool> revivedResults;
  void OnRevive(const zolt::ReviveEvent&) { ++revives; }
  void OnOver(const zolt::GameOverEvent& e) { revivedResults.push_back(e.Payload.revived); }
};

class Revive : public RescueGame {
 protected:
  void SetUp() override {
    RescueGame::SetUp();
    // The broadcaster is reached through static calls and is given a pointer to seen. TearDown
    // therefore has to unsubscribe with the same object and methods before the fixture goes.
    zolt::EventBroadcaster::Subscribe<zolt::ReviveEvent>(&seen, &Seen::OnRevive);
    zolt::EventBroadcaster::Subscribe<zolt::GameOverEvent>(&seen, &Seen::OnOver);
  }
  void TearDown() override {
    zolt::EventBroadcaster::Unsubscribe<zolt::ReviveEvent>(&seen, &Seen::OnRevive);
    zolt::EventBroadcaster::Unsubscribe<zolt::GameOverEvent>(&seen, &Seen::OnOver);
    RescueGame::TearDown();
    // A test may replace the remote defaults, which live outside the fixture, so they are set
    // again for whatever runs next.
    zolt::RemoteConfigFetcher::SetDefaults();
  }
  Seen seen;
};

TEST_F(Revive, IsOfferedOnlyBelowTheBestAndCloseToItOrAfterAnItemWasBought) {
  // Boots and opens in separate steps, unlike OpenWithRescues, so that the setting is in place
  // before the game scene is built.
  BootWithRescues();
  engine::Settings::SetInt("have_used_reroll", 1);  // the next reroll is paid with coins
  Open(true);
  items = zolt::ItemSceneExtension::Find(*engine().GetScene(zolt::NormalGameScene::kSceneName));
  rescues = zolt::RescueSceneExtension::Find(*engine().GetScene(zolt::NormalGameScene::kSceneName));
  Frames(2);
  struct Row {
    const char* what;
    int best, score;
    bool buyItemFirst, offered;
  };
  // The limit is half the best, inclusive: of 1000, 500 is offered and 499 is not. The order of
  // the rows matters, as the item bought in the seventh is still counted in the last, which buys
  // none itself.
  const Row rows[] = {
      {"no best yet: nothing is below 0", 0, 0, false, false},
      {"equal to the best", 1000, 1000, false, false},
      {"just below the best", 1000, 999, false, true},
      {"just below a best of 2", 2, 1, false, true},
      {"exactly half the best", 1000, 500, false, true},
      {"below half the best", 1000, 499, false, false},
      {"below half, after an item bought with coins", 1000, 499, true, true},
      {"above the best, after an item bought", 1000, 1001, false, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    if (row.buyItemFirst) {
      GiveCoins(400);
      items.reroll->TryUseItem();
      ASSERT_EQ(items.group->TotalItemCount().Value(), 1);
      // The reroll has to play out before the scores are set for the question below.
      ASSERT_TRUE(RunUntilWaiting());
    }
    Best(row.best);
    Score(row.score);
    // Only the question is asked and no popup opens, so one game can serve every row.
    EXPECT_EQ(rescues.revive->ShouldInterrupt(), row.offered);
  }
}

TEST_F(Revive, IsNeverOfferedWhenTheRemoteValueIsNotExactlyOne) {
  BootWithRescues();
  // Set after the boot, so that nothing done while booting replaces it, and before the scene
  // opens.
  platform::RemoteConfig::Instance().SetDefaults({{"revive", platform::ConfigValue("2")}});
  Open(true);
  rescues = zolt::RescueSceneExtension::Find(*engine().GetScene(zolt::NormalGameScene::kSceneName));
  // 999 of 1000 is offered in the table above, so a refusal here comes from the remote value.
  Best(1000);
  Score(999);
  EXPECT_FALSE(rescues.revive->ShouldInterrupt());
}

TEST_F(Revive, ThePopupShowsTheDailyBestAboveTheDefaultElseTheWeeklyOrTheOverallBest) {
  OpenWithRescues(true);
  struct Row {
    const char* what;
    int recordFirst;  // a finished game's score recorded today, 0 for none
    int current;
    BestType best;
    int bestScore;
  };
  // A fresh player: every best is the default 100.
  const Row rows[] = {
      {"daily best exactly 100, below the weekly best", 0, 50, BestType::Weekly, 100},
      {"daily best exactly 100, at the weekly best", 0, 100, BestType::Best, 100},
      {"daily best 101, not passed", 101, 50, BestType::Daily, 101},
      {"daily best 101, passed in this game", 0, 200, BestType::Best, 101},
  };
  // The rows build on each other: the 101 recorded in the third is still today's best in the
  // fourth. There a score of 200 has passed it, so the type turns from Daily to Best while the
  // number stays 101.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    if (row.recordFirst) highScores().RecordHighScore(row.recordFirst, row.recordFirst);
    p.score->SetCurrentScore(row.current);
    UIPropertiesPtr bag = rescues.revive->BuildPopupProperties();
    EXPECT_EQ(bag->GetInt(zolt::RevivePopup::kCurrentScore), row.current);
    EXPECT_EQ(bag->Get<BestType>(zolt::RevivePopup::kBest), row.best);
    EXPECT_EQ(bag->GetInt(zolt::RevivePopup::kBestScore), row.bestScore);
  }
}

TEST_F(Revive, ThePopupLabelsTheBestAndCheersByHowFarTheScoreIsFromIt) {
  OpenWithRescues(true);
  struct Row {
    int best;
    BestType type;
    const char* label;
    const char* cheer;
  };
  // With the score at 1000 the bests lie 1000, 500 and 499 points ahead, so the last two rows
  // stand on either side of a change of cheer.
  const Row rows[] = {
      {2000, BestType::Daily, "revive_daily_best", "revive_cheer_up_0"},
      {1500, BestType::Weekly, "revive_weekly_best", "revive_cheer_up_1"},
      {1499, BestType::Best, "revive_best", "revive_cheer_up_2"},
  };
  UIFrame& frame = rescues.uiFrame->Frame();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.best);
    // Filled by hand instead of by BuildPopupProperties, so that a row can pair its type and best
    // freely without records to match.
    UIPropertiesPtr bag = UIProperties::Get();
    bag->Set(zolt::RevivePopup::kCurrentScore, 1000);
    bag->Set(zolt::RevivePopup::kBest, row.type);
    bag->Set(zolt::RevivePopup::kBestScore, row.best);
    auto* popup = dynamic_cast<zolt::RevivePopup*>(frame.ShowPopup(zolt::RevivePopup::kId, bag));
    ASSERT_NE(popup, nullptr);
    const zolt::RevivePopup::Parts& parts = popup->parts();
    EXPECT_EQ(parts.bestLocalizedText->key(), row.label);
    EXPECT_EQ(parts.messageLocalizedText->key(), row.cheer);
    EXPECT_EQ(parts.bestScoreText->text(), std::to_string(row.best));
    EXPECT_EQ(parts.currentScoreText->text(), "1000");
    // The daily best has a colour of its own, while the weekly and the overall best share one.
    const engine::Color colour = row.type == BestType::Daily ? parts.dailyBestColor : parts.globalBestColor;
    EXPECT_EQ(parts.bestText->color(), colour);
    EXPECT_EQ(parts.bestScoreText->color(), colour);
    // As in Refuse, a frame has to pass before the close button is bound.
    Step();
    parts.closeButton->Click();
    // Closing counts as refusing, and the answer is stored as text, not as a bool.
    EXPECT_EQ(popup->Result()->Get<std::string>(zolt::RevivePopup::kResult), "false");
    Frames(30);  // the close animation, after which the instance is free again
  }
}

TEST_F(Revive, AGameOverRunsTheReviveThenTheItemCountdownThenEndsTheGame) {
  // A player past the first game, whose item buttons show: the offer has one to point at.
  OpenWithRescues(true, 11, 1);
  // Gives the item offer something to offer, while 900 of 1000 qualifies for the revive, so both
  // rescues get their turn.
  GiveStock("reroll", 1);
  Best(1000);
  Score(900);
  ASSERT_TRUE(RunUntilWaiting());
  p.pipeline->ForceGameOver();
  Refuse();
  // The offer points at the reroll: its button is emphasised until the offer ends.
  auto* emphasis = items.rerollButton->gameObject().GetComponentInChildren<ImageEmphasizer>(true);
  ASSERT_NE(emphasis, nullptr);
  ASSERT_TRUE(backend_->RunUntil([&] { return CounterShown(); }, 60));
  EXPECT_TRUE(emphasis->enabled());
  // And the hand points at it: its tip over the button's icon.
  engine::GameObject* pointer = nullptr;
  // The parent's name is compared too, so that another object called Pointer is not taken for the
  // offer's hand.
  for (auto* t : p.hud->gameObject().GetComponentsInChildren<engine::RectTransform>(true))
    if (t->gameObject().name() == "Pointer" && t->gameObject().parent()->name() == "OfferFinger") pointer = &t->gameObject();
  ASSERT_NE(pointer, nullptr);
  EXPECT_TRUE(pointer->activeInHierarchy());
  const engine::RectF icon = engine::RectTransform::Ensure(emphasis->gameObject()).WorldRect();
  const engine::Vec3 tip = pointer->transform().position();
  EXPECT_NEAR(tip.x, icon.x + icon.w / 2, 1);
  EXPECT_NEAR(tip.y, icon.y + icon.h / 2, 1);
  std::vector<std::string> watched;
  // Four seconds are up to 240 frames. Watch notes only changes, so each digit appears once
  // however long it stays, and a revive popup coming back would add an entry.
  Watch(4, watched);
  EXPECT_FALSE(emphasis->enabled());
  EXPECT_FALSE(pointer->activeInHierarchy());
  EXPECT_EQ(watched, (std::vector<std::string>{"count 3", "count 2", "count 1", "game over"}));
  EXPECT_FALSE(CounterShown());
  EXPECT_EQ(seen.revives, 0);
  // Exactly one game over was announced, for a game that was not revived.
  EXPECT_EQ(seen.revivedResults, std::vector<bool>{false});
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::RESULT);
}

TEST_F(Revive, ARevivedGameGoesOnWithAClearBoardAndContinuesRevivedWithItsItemCounts) {
  BootWithRescues();
  engine::Settings::SetInt("have_used_reroll", 1);
  Open(true);
  items = zolt::ItemSceneExtension::Find(*engine().GetScene(zolt::NormalGameScene::kSceneName));
  rescues = zolt::RescueSceneExtension::Find(*engine().GetScene(zolt::NormalGameScene::kSceneName));
  Frames(2);
  // An item bought before the revive lets its count be followed: still 1 in the continued game, 0
  // after the restart.
  GiveCoins(400);
  items.reroll->TryUseItem();
  ASSERT_EQ(items.group->TotalItemCount().Value(), 1);
  Play(2);
  // Fills cells before the game over, so that the ten empty rows expected below show the clearing.
  SetBoard({"##########", "#.#.#.#.#.", "##########"});
  Best(1000);
  Score(900);

  p.pipeline->ForceGameOver();
  WatchAd();
  ASSERT_TRUE(RunUntilWaiting(1200));
  EXPECT_EQ(seen.revives, 1);
  EXPECT_TRUE(rescues.revive->Revived());
  EXPECT_EQ(BoardRows(), std::vector<std::string>(10, ".........."));
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::INGAME);
  EXPECT_FALSE(rescues.revive->ShouldInterrupt()) << "once per game";

  // The revive saved the game: a new run continues it, still revived.
  Close();
  BootWithRescues();
  Open();
  // The earlier pointers belong to the closed scene, so both sets are looked up again.
  items = zolt::ItemSceneExtension::Find(*engine().GetScene(zolt::NormalGameScene::kSceneName));
  rescues = zolt::RescueSceneExtension::Find(*engine().GetScene(zolt::NormalGameScene::kSceneName));
  ASSERT_EQ(starts, std::vector<zolt::GameStartEvent::StartType>{zolt::GameStartEvent::StartType::CONTINUE});
  EXPECT_EQ(rescues.revive->ReviveCounter(), 1);
  EXPECT_EQ(items.group->TotalItemCount().Value(), 1);
  Best(1000);
  Score(900);
  // 900 of 1000 would qualify in a fresh game; the counter of 1 restored from the save is what
  // refuses it.
  EXPECT_FALSE(rescues.revive->ShouldInterrupt());
  p.pipeline->ForceGameOver();
  ASSERT_TRUE(backend_->RunUntil([&] { return p.hud->GameOverShown(); }, 600));
  // The list has one entry for two forced game overs: the one that the revive caught was not
  // announced as a game over.
  EXPECT_EQ(seen.revivedResults, std::vector<bool>{true});

  // A restart is a new game: it may be revived again.
  p.gameOverHandler->RestartGame().Forget();
  // Forget drops the restart's task, so the test runs frames until the new game waits for the
  // player.
  ASSERT_TRUE(RunUntilWaiting(2000));
  EXPECT_EQ(rescues.revive->ReviveCounter(), 0);
  EXPECT_EQ(items.group->TotalItemCount().Value(), 0);
}

TEST_F(Revive, ThePopupAnswersAgainAfterARestartInTheSameScene) {
  OpenWithRescues(true);
  // The second round meets whatever the first left behind in the popup and its bindings, since the
  // scene is not rebuilt.
  for (int game = 0; game < 2; ++game) {
    SCOPED_TRACE(game);
    Best(1000);
    Score(900);
    ASSERT_TRUE(RunUntilWaiting(2000));
    p.pipeline->ForceGameOver();
    Refuse();
    ASSERT_TRUE(backend_->RunUntil([&] { return p.hud->GameOverShown(); }, 600));
    // The popup must be gone by now, or Refuse in the next round could take the old one for a new
    // offer.
    EXPECT_EQ(Popup(), nullptr);
    p.gameOverHandler->RestartGame().Forget();
  }
}

TEST_F(Revive, AnOfferWhosePopupIsLeftOpenEndsCanceledWhenTheGameSceneGoes) {
  OpenWithRescues(true);
  // Called directly instead of through a game over, so that the test holds the task and can still
  // read it once the scene is gone.
  auto offer = rescues.revive->Interrupt();
  ASSERT_TRUE(backend_->RunUntil([&] { return Popup() != nullptr; }, 60));
  auto unload = engine().UnloadSceneAsync(zolt::NormalGameScene::kSceneName);
  ASSERT_TRUE(backend_->RunUntil([&] { return unload.IsDone(); }, 60));
  // The task has to end although no answer came, or whoever awaits it would never go on. Canceled
  // keeps this apart from a refusal.
  EXPECT_TRUE(offer.IsCanceled());
}

}  // namespace
