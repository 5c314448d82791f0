// The rank-up step of the home: which games make it due, what its popup is handed,
// and when the footer comes in for the reward's flights.
#include <gtest/gtest.h>

#include <vector>

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "framework/ui/frame/UIPanel.h"
#include "framework/ui/frame/UIProperties.h"
#include "framework/ui/popup/UIPopup.h"
#include "home/rank/UpdateRank.h"
#include "home/rank/UpdateRankPopup.h"
#include "skin_model/model/ItemLockManager.h"
#include "tests/home/daily_support.h"
#include "tests/support/FakeInGameConfig.h"

namespace {

using zolt::GameMode;
using zolt::RemovedBlocksSumResult;

// Keeps what the step hands over; closes when the test says.
class StubRankPopup : public UIPopup {
 public:
  RemovedBlocksSumResult result{};
  // Holds the queue itself and not its contents, which lets a test compare its address with the
  // step's own.
  zolt::UnlockedSkinQueue queue;
  std::vector<int> shownRanks;  // unlockRank of each skin listed at opening

 protected:
  // The property names must match those the step fills in. The ranks are copied at opening because
  // the shared queue is emptied by the time the step is over.
  void OpenImpl(const UIPropertiesPtr& bag) override {
    result = bag->Get<RemovedBlocksSumResult>("result");
    queue = bag->Get<zolt::UnlockedSkinQueue>("unlocked_skins");
    shownRanks.clear();
    for (const zolt::LockInfo& l : *queue) shownRanks.push_back(l.unlockRank);
  }
};

// The fixture registers the popup under the step's id and starts with the footer hidden, so a
// footer that shows later was brought in by the step.
class UpdateRankTest : public ::testing::Test, protected dailytest::FrameRig {
 protected:
  UpdateRankTest() {
    // Runs when the popup is created, so the pointer is null until the step has opened it for the
    // first time.
    AddPopup(zolt::UpdateRankPopup::kId, [this](engine::GameObject& go) { popup = &go.AddComponent<StubRankPopup>(); });
    auto& footerGo = Child("Footer");
    footer = &footerGo.AddComponent<UIPanel>();
    footer->SetId("footer");
    frame->GetPanelLayer()->AddPanel(*footer);
    Step();
    frame->HidePanel("footer");
    Step();
  }
  zolt::UpdateRank& Create(bool hideAfter) {
    zolt::UpdateRank::Parts p;
    p.uiFrame = frame;
    p.targetGameMode = GameMode::Normal;
    p.itemLockManager = &locks;
    p.inGameConfig = &config;
    p.hidePanelAfterInterrupt = hideAfter;
    step = &root->AddChild("UpdateRank").AddComponent<zolt::UpdateRank>(p);
    // Gives the new step a frame before a test broadcasts its first game over.
    Step();
    return *step;
  }
  static void GameOver(GameMode mode, RemovedBlocksSumResult r) {
    zolt::GameCompletePayload payload;
    payload.gameMode = mode;
    payload.rankResult = r;
    zolt::EventBroadcaster::Broadcast(zolt::GameOverEvent::Build(payload));
  }
  // A lock lifted with unlockRank standing for the skin.
  void Unlock(int unlockRank) {
    // Raises the manager's event directly; no lock in the manager changes, only the listeners hear
    // of it.
    zolt::LockInfo info;
    info.unlockRank = unlockRank;
    locks.OnItemUnlocked.Invoke(info);
  }

  testsupport::FakeInGameConfig config;
  zolt::ItemLockManager locks;
  UIPanel* footer = nullptr;
  StubRankPopup* popup = nullptr;
  zolt::UpdateRank* step = nullptr;
};

// Due means that the blocks or the rank moved in a Normal game. The second row needs the rank
// check: its gauge reads 100 before and after, while the rank went from 3 to 4.
TEST_F(UpdateRankTest, OnlyARankChangingGameOfItsModeMakesItDue) {
  struct Row {
    const char* what;
    GameMode mode;
    RemovedBlocksSumResult result;
    bool due;
  };
  // blocksGet, prevRank, currRank, prevBlock, currBlock, coinGet
  const std::vector<Row> table = {
      {"blocks added", GameMode::Normal, {150, 3, 3, 100, 250, 0}, true},
      {"rank gained, gauge back where it was", GameMode::Normal, {650, 3, 4, 100, 100, 1}, true},
      {"nothing moved", GameMode::Normal, {0, 3, 3, 100, 100, 0}, false},
      {"another mode's rank-up", GameMode::Number, {900, 3, 5, 600, 120, 2}, false},
  };
  for (const Row& r : table) {
    SCOPED_TRACE(r.what);
    // A new step for each row, since a step that became due would stay so for the next one.
    zolt::UpdateRank& rank = Create(false);
    GameOver(r.mode, r.result);
    EXPECT_EQ(rank.ShouldInterrupt(), r.due);
    // Removed so that it does not hear the next row's broadcast.
    run.backend().engine().Destroy(rank.gameObject());
    Step();
  }
}

// The result and the skins follow different rules: the result is that of the last Normal game
// alone, while skins gather over all games, also those of another mode, until a showing has listed
// them.
TEST_F(UpdateRankTest, ThePopupGetsTheLastResultAndEverySkinUnlockedSinceTheLastShowing) {
  zolt::UpdateRank& rank = Create(false);
  GameOver(GameMode::Number, {900, 3, 5, 600, 120, 2});  // not due, but its skin is listed
  Unlock(4);
  GameOver(GameMode::Normal, {150, 5, 5, 120, 270, 0});
  Unlock(6);
  GameOver(GameMode::Normal, {300, 5, 6, 270, 20, 1});
  ASSERT_TRUE(rank.ShouldInterrupt());

  engine::Task<> task = rank.Interrupt();
  Step();
  ASSERT_NE(popup, nullptr);
  // 270 and rank 6 are from the third game; the second started at 120 and ended in rank 5.
  EXPECT_EQ(popup->result.prevBlock, 270u);
  EXPECT_EQ(popup->result.currRank, 6);
  EXPECT_EQ(popup->shownRanks, (std::vector<int>{4, 6}));
  // The popup takes from the step's own queue, not a copy.
  EXPECT_EQ(popup->queue.get(), &rank.UnlockedSkins());
  EXPECT_FALSE(task.IsDone());

  popup->CloseSelf();
  Step(30);
  EXPECT_TRUE(task.IsDone());
  EXPECT_FALSE(rank.ShouldInterrupt());
  // The popup here takes nothing out of the queue, so it is the step that clears it once the popup
  // has closed.
  EXPECT_TRUE(rank.UnlockedSkins().empty());
}

// The footer is needed as the target of the coins' flight, so it comes in only if there are coins
// and the footer is unlocked; hideAfter then decides whether it leaves again.
TEST_F(UpdateRankTest, TheFooterComesInForCoinsOnlyWhenUnlockedAndHidden) {
  struct Row {
    const char* what;
    bool footerUnlocked;
    int coinGet;
    bool hideAfter;
    bool shownDuring, shownAfter;
  };
  const std::vector<Row> table = {
      {"coins, unlocked, hide after", true, 1, true, true, false},
      {"coins, unlocked, stays", true, 1, false, true, true},
      {"no coins", true, 0, true, false, false},
      {"footer still locked", false, 2, true, false, false},
  };
  for (const Row& r : table) {
    SCOPED_TRACE(r.what);
    config.footer = r.footerUnlocked;
    // The row that keeps the footer leaves it on screen, so each row hides it first and lets the
    // hiding finish.
    frame->HidePanel("footer");
    Step(30);
    zolt::UpdateRank& rank = Create(r.hideAfter);
    // One rank gained per coin: with coinGet 1 the rank goes from 3 to 4. The casts are needed
    // because braces do not allow an int to narrow to int16_t.
    GameOver(GameMode::Normal, {650, 3, static_cast<int16_t>(3 + r.coinGet), 100, 120, static_cast<int16_t>(r.coinGet)});
    engine::Task<> task = rank.Interrupt();
    Step();
    EXPECT_EQ(frame->IsPanelShowing("footer"), r.shownDuring);
    popup->CloseSelf();
    // The footer must outlast the popup for a while. It is still there 50 frames after the closing
    // and gone by 60, one second in, by which time the task has ended too.
    Step(50);  // 0.83 s: not yet hidden
    EXPECT_EQ(frame->IsPanelShowing("footer"), r.shownDuring);
    Step(10);
    EXPECT_EQ(frame->IsPanelShowing("footer"), r.shownAfter);
    EXPECT_TRUE(task.IsDone());
    run.backend().engine().Destroy(rank.gameObject());
    Step();
  }
}

}  // namespace
