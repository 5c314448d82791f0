// The home's daily quest on the headless backend: the widget catching up after
// games, the reward box that the box skeleton's events carry to its reward, the
// take-or-double choice with each box's own ad placement, a new quest day seen on
// the home and away from it, and a widget gone during its catch-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIScreen.h"
#include "framework/ui/popup/PopupLayer.h"
#include "home/dailyquest/DailyQuestBoxAnimation.h"
#include "home/dailyquest/DailyQuestHome.h"
#include "home/dailyquest/DailyQuestUI.h"
#include "home/dailyquest/QuestMarker.h"
#include "home/dailyquest/UpdateDailyQuestUI.h"
#include "home/screen/UIScreenInterruptController.h"
#include "shell_base/ads/AdsManager.h"
#include "shell_base/ads/RewardedAdButton.h"
#include "tests/engine/TestSupport.h"
#include "tests/home/daily_quest_support.h"
#include "tests/shell/ads_test_support.h"
#include "tests/support/HandAds.h"

namespace {

using Korvi::DateTime;
using Type = zolt::DailyQuest::Type;
using questtest::Grant;

// Rewarded ads whose readiness and answers the test gives by hand.
using testsupport::HandAds;

class DailyQuestHome : public ::testing::Test, protected questtest::QuestWorld {
 protected:
  DailyQuestHome() {
    Korvi::Save::SaveManager::Initialize();
    zolt::AdsManager::AdsBlocked = false;
    engine::GameObject& adsGo = engine().PersistentScene().CreateObject("Ads");
    ads = &adsGo.AddComponent<HandAds>();
    adsManager.Initialize(*ads, adsGo.AddComponent<adstest::SwitchNoAds>());
    quests = Boot();
  }
  ~DailyQuestHome() override { Korvi::Save::SaveManager::WaitForPendingWrites(); }

  engine::Engine& engine() { return backend.engine(); }
  void OpenHome() {
    auto config = std::make_shared<zolt::HomeScreen::Config>();
    config->widgets.push_back(zolt::DailyQuestHomeBuilder({quests.get(), &adsManager, &currencies, nullptr}));
    zolt::HomeScreen::Register(engine(), config);
    engine().LoadScene(zolt::HomeScreen::kSceneName);
    home = zolt::HomeScreen::Find(engine());
    ASSERT_NE(home, nullptr);
    widget = home->WidgetRoot().GetComponentInChildren<zolt::DailyQuestUI>();
    update = home->parts().root->GetComponent<zolt::UpdateDailyQuestUI>();
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(update, nullptr);
    Run(1);
  }
  void Run(float seconds) { backend.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }
  // A game away from home: the home goes off meanwhile and comes back on its screen.
  void PlayAway(int games) {
    home->parts().root->SetActive(false);
    Games(games);
    home->parts().root->SetActive(true);
    home->Frame().ShowScreen(zolt::HomeScreen::kScreenId);
  }
  zolt::DailyQuestBoxAnimation* Box() {
    PopupLayer* layer = home->Frame().GetPopupLayer();
    if (!layer || layer->OpenCount() == 0) return nullptr;
    return dynamic_cast<zolt::DailyQuestBoxAnimation*>(&layer->GetTopPopup());
  }
  engine::Button* ButtonNamed(const std::string& name) {
    for (auto* b : Box()->gameObject().GetComponentsInChildren<engine::Button>(true))
      if (b->gameObject().name() == name) return b;
    return nullptr;
  }
  // Runs until the box shows its reward (at most ten seconds).
  void UntilReward() {
    backend.RunUntil([&] { return Box() && Box()->RewardShown(); }, 600);
    ASSERT_NE(Box(), nullptr);
    ASSERT_TRUE(Box()->RewardShown());
    Run(0.5f);
  }
  float WalkerX() {
    for (auto* rt : widget->gameObject().GetComponentsInChildren<engine::RectTransform>(true))
      if (rt->gameObject().name() == "progress_marker") return rt->anchoredPosition().x;
    return -1;
  }
  std::vector<bool> Stars() {
    std::vector<bool> lit;
    for (auto* m : widget->gameObject().GetComponentsInChildren<zolt::QuestMarker>(true))
      if (m->gameObject().activeSelf()) lit.push_back(m->StarShown());
    return lit;
  }
  std::string Shown() {
    auto q = widget->QuestShowing();
    return q ? std::string(zolt::ToString(q->QuestType)) + " " + std::to_string(q->Current) + "/" +
                   std::to_string(q->Objective)
             : "none";
  }

  testsupport::TempDir dir;
  // Made after the engine, gone after it: the home scene follows them to the end.
  std::unique_ptr<zolt::DailyQuestManager> quests;
  zolt::AdsManager adsManager;
  engine::HeadlessBackend backend{{dir.path(), 1}};
  HandAds* ads = nullptr;
  zolt::HomeScreen* home = nullptr;
  zolt::DailyQuestUI* widget = nullptr;
  zolt::UpdateDailyQuestUI* update = nullptr;
};

TEST_F(DailyQuestHome, GamesSinceTheLastOpeningAreCaughtUpInOnePassAfterTheWait) {
  OpenHome();
  EXPECT_EQ(Shown(), "Beginner 0/2");
  EXPECT_EQ(Stars(), (std::vector<bool>{false, false}));
  EXPECT_FLOAT_EQ(WalkerX(), 0);
  Games(1);  // a game on the home itself changes nothing shown until the next opening
  EXPECT_TRUE(update->ShouldInterrupt());
  PlayAway(1);
  EXPECT_TRUE(home->Interrupts().Interrupting());
  Run(0.4f);
  EXPECT_FLOAT_EQ(WalkerX(), 0);  // still in the interrupter's wait
  // Two games, one catch-up: the widget keeps the completed quest to reward it.
  backend.RunUntil([&] { return Box() != nullptr; }, 600);
  ASSERT_NE(Box(), nullptr);
  EXPECT_EQ(Shown(), "Beginner 2/2");
}

// The widget going away while it catches up ends the catch-up with the error
// logged, and the home takes touches again.
TEST_F(DailyQuestHome, AWidgetGoneDuringTheCatchUpIsLoggedAndTheHomeTakesTouchesAgain) {
  OpenHome();
  auto* group = home->Screen().gameObject().GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  engine::LogCapture log;
  PlayAway(2);
  ASSERT_TRUE(home->Interrupts().Interrupting());
  ASSERT_TRUE(backend.RunUntil([&] { return widget->Fetching(); }, 120));  // past the wait
  EXPECT_FALSE(group->blocksRaycasts);
  engine().Destroy(widget->gameObject());
  ASSERT_TRUE(backend.RunUntil([&] { return !home->Interrupts().Interrupting(); }, 600));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Daily Quest Exception :: the quest widget went away"));
  EXPECT_TRUE(group->blocksRaycasts);
}

TEST_F(DailyQuestHome, OneGameLightsTheFirstStarWithoutABox) {
  OpenHome();
  PlayAway(1);
  Run(3);
  EXPECT_EQ(Shown(), "Beginner 1/2");
  EXPECT_EQ(Stars(), (std::vector<bool>{true, false}));
  EXPECT_NEAR(WalkerX(), 350, 0.5f);  // half the bar
  EXPECT_EQ(Box(), nullptr);
  EXPECT_FALSE(home->Interrupts().Interrupting());
  EXPECT_FALSE(update->ShouldInterrupt());
}

TEST_F(DailyQuestHome, TheBeginnerBoxOpensOnTheSkeletonsEventsAndClaimingBringsTheSpecialQuest) {
  OpenHome();
  PlayAway(1);
  Run(3);
  PlayAway(1);
  backend.RunUntil([&] { return Box() != nullptr; }, 600);
  ASSERT_NE(Box(), nullptr);
  // The box stands ready, then opens: the reward comes with the end of "open".
  EXPECT_FALSE(Box()->RewardShown());
  Run(0.5f);
  EXPECT_FALSE(Box()->RewardShown());
  UntilReward();
  engine::Button* claim = ButtonNamed("claim_button");
  ASSERT_NE(claim, nullptr);
  EXPECT_NEAR(claim->transform().localScale().x, 1, 1e-3);
  EXPECT_TRUE(home->Interrupts().Interrupting());  // the pass waits for the box
  int closed = 0;
  auto sub = Box()->OnClosed.Subscribe([&] { ++closed; });
  claim->Click();
  EXPECT_EQ(closed, 1);
  Run(1.5f);
  EXPECT_EQ(Shown(), "Special 0/2");
  EXPECT_EQ(Stars(), (std::vector<bool>{false, false}));
  EXPECT_FALSE(home->Interrupts().Interrupting());
  EXPECT_TRUE(config.dailyChallenge);
}

TEST_F(DailyQuestHome, EachCurrencyBoxOffersItsOwnPlacementAndTheAdDoublesTheReward) {
  quests->SkipBeginnersQuest();
  ads->ready = true;
  OpenHome();
  EXPECT_EQ(Shown(), "Normal 0/2");
  PlayAway(2);
  UntilReward();
  auto* ad = Box()->gameObject().GetComponentInChildren<zolt::RewardedAdButton>(true);
  ASSERT_NE(ad, nullptr);
  ASSERT_NE(ad->currentPlacement(), nullptr);
  EXPECT_EQ(ad->currentPlacement()->Name, "rv_quest");
  ButtonNamed("take_button")->Click();
  Run(2);
  EXPECT_EQ(Box(), nullptr);
  EXPECT_EQ(Shown(), "Bonus 0/3");
  EXPECT_EQ(currencies.grants, (std::vector<Grant>{{"s_coin", 1, 20010}}));

  // The same pooled box, now for the Bonus quest: its own placement, not the last one.
  PlayAway(3);
  UntilReward();
  ASSERT_NE(ad->currentPlacement(), nullptr);
  EXPECT_EQ(ad->currentPlacement()->Name, "rv_quest_bonus");
  ButtonNamed("double_button")->Click();
  backend.Step();
  ads->answer.TrySetResult(true);
  EXPECT_EQ(currencies.grants, (std::vector<Grant>{{"s_coin", 1, 20010}, {"s_coin", 1, 20011}, {"s_coin", 1, 40006}}));
  Run(2);
  EXPECT_EQ(Box(), nullptr);
  // The day is done: the widget hides.
  EXPECT_EQ(Shown(), "none");
  EXPECT_FLOAT_EQ(widget->transform().localScale().x, 0);
  EXPECT_FALSE(home->Interrupts().Interrupting());
}

TEST_F(DailyQuestHome, ANewDayOnTheHomeSwapsAtOnceAndAwayWaitsForTheNextOpening) {
  quests->SkipBeginnersQuest();
  OpenHome();
  PlayAway(1);
  Run(3);
  EXPECT_EQ(Shown(), "Normal 1/2");

  SetNow(DateTime(2026, 3, 15, 0, 0, 20));
  DayPassed();
  EXPECT_FALSE(update->ShouldInterrupt());
  Run(1.5f);
  EXPECT_EQ(Shown(), "Normal 0/2");
  EXPECT_EQ(widget->QuestShowing()->Day, DateTime(2026, 3, 15));
  EXPECT_EQ(Box(), nullptr);

  home->parts().root->SetActive(false);  // a game is open
  SetNow(DateTime(2026, 3, 16, 0, 0, 20));
  DayPassed();
  EXPECT_TRUE(update->ShouldInterrupt());
  home->parts().root->SetActive(true);
  home->Frame().ShowScreen(zolt::HomeScreen::kScreenId);
  Run(4);  // both waits, the swap and the walk
  EXPECT_EQ(widget->QuestShowing()->Day, DateTime(2026, 3, 16));
  EXPECT_EQ(Shown(), "Normal 0/2");
  EXPECT_EQ(Box(), nullptr);
  EXPECT_FALSE(home->Interrupts().Interrupting());
}

}  // namespace
