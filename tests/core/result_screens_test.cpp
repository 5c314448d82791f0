// The result screens over a finished game: the Normal count with its bonus rows and
// best marks, the double-coin footer, the target-score star, and the Timer label.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/environment/GameEnvironment.h"
#include "core/gameflow/GameOverTimer.h"
#include "core/scoring/InGameLevelController.h"
#include "core/scene/NormalGameHud.h"
#include "core/scoring/ScoreController.h"
#include "core/gameflow/NormalGameOverHandler.h"
#include "core/gameflow/NumberGameOverHandler.h"
#include "core/result/GameOverFooterUI.h"
#include "core/result/NormalGameOverUI.h"
#include "core/result/InGameCoinCounter.h"
#include "core/result/NumberGameOverUI.h"
#include "core/result/ResultScreens.h"
#include "core/scene/GameOverTimerUI.h"
#include "engine/async/CompletionSource.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/ui/counters/CounterText.h"
#include "framework/ui/transition/UIElementGroup.h"
#include "shell_base/ads/AdsManager.h"
#include "shell_base/ads/AdsSystem.h"
#include "shell_base/ads/NoAdsController.h"
#include "shell_base/ads/RewardedAdButton.h"
#include "tests/core/gameflow_support.h"
#include "tests/support/HandAds.h"

using zolt::GameOverUI;
using State = GameOverUI::GameOverState;

namespace {

// Rewarded ads whose readiness and answer the test gives; no interstitial.
using testsupport::HandAds;
// Reports that ads have not been switched off, so the manager keeps working with HandAds.
class NoNoAds : public zolt::NoAdsController {
 public:
  bool NoAdsOn() const override { return false; }
};

// A handler whose game paid a fixed amount, for the footer alone.
class FixedCoinHandler : public zolt::NormalGameOverHandler {
 public:
  explicit FixedCoinHandler(int coin) : NormalGameOverHandler({}), coin_(coin) {}
  // Stands in for the payment: it returns the fixed amount and counts the call, so a test can tell
  // one claim from none or two.
  int ClaimDoubleCoin() override {
    ++claims;
    return coin_;
  }
  int claims = 0;

 private:
  int coin_;
};

// Reads the text the player sees. The footer must have a child named "Coins" that carries a Text,
// as the built screens do.
std::string CoinLabel(zolt::GameOverFooterUI& footer) {
  return footer.gameObject().FindChild("Coins")->GetComponent<engine::Text>()->text();
}

// The screens on a canvas of their own, with the ads facade over HandAds.
class ResultScreen : public ::testing::Test {
 protected:
  ResultScreen() {
    // A static switch that an earlier test may have left on.
    zolt::AdsManager::AdsBlocked = false;
    auto& adsGo = eng.PersistentScene().CreateObject("Ads");
    ads = &adsGo.AddComponent<HandAds>();
    ads->ready = true;
    manager.Initialize(*ads, adsGo.AddComponent<NoNoAds>());
    canvas = &eng.PersistentScene().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::RectTransform::Ensure(*canvas);
    // Both events are reached through static accessors, not through one screen, so the fixture can
    // listen before any screen is built.
    scoreShown = GameOverUI::ScoreShown().Subscribe([this](State s) { shown.push_back(s); });
    footerShown = zolt::NormalGameOverUI::FooterShown().Subscribe([this] { ++footers; });
  }
  // Returns whether the condition came true within the given number of frames. Callers wrap it in
  // ASSERT_TRUE, so a stalled animation ends the test instead of hanging it.
  bool RunUntil(const std::function<bool()>& f, int frames = 2000) { return backend.RunUntil(f, frames); }

  // First member, so it is built before and destroyed after everything that uses the engine.
  engine::HeadlessBackend backend{{"", 1, false}};
  engine::Engine& eng = backend.engine();
  zolt::AdsManager manager;
  // Not owned: the component belongs to the "Ads" object in the scene, just as the canvas below
  // belongs to its scene.
  HandAds* ads = nullptr;
  engine::GameObject* canvas = nullptr;
  std::vector<State> shown;
  int footers = 0;
  // Declared last and so destroyed first, before the list and the counter that their callbacks
  // write to.
  engine::Subscription scoreShown, footerShown;
};

struct CountCase {
  const char* name;
  int score;
  std::vector<int> bonuses;
  bool daily, global;
  std::vector<int> rows;
  State state;
  bool scoreShownRaised;
  std::vector<std::string> rowLabels;  // grouped as the score counter groups its digits
};

TEST_F(ResultScreen, CountsTheBaseThenEachBonusRowAndMarksTheBestThatWasBeaten) {
  // The score already contains its bonuses. 1000 with 10 and 5 percent is 115 percent of the base,
  // so the rows are 1000 * 10 / 115 = 86.9 and 1000 * 5 / 115 = 43.4, cut to 86 and 43. In the
  // same way 7 percent gives 65.4, cut to 65, and 12000 with 10 percent gives 1090.9, cut to 1090.
  const CountCase cases[] = {
      {"no bonus, plain", 640, {}, false, false, {}, State::NORMAL, false, {}},
      {"two bonuses, day's best", 1000, {10, 5}, true, false, {86, 43}, State::DAILY_BEST, true, {"86", "43"}},
      {"both bests: the all-time one wins", 1000, {7}, true, true, {65}, State::GLOBAL_BEST, true, {"65"}},
      {"a row of thousands", 12000, {10}, false, false, {1090}, State::NORMAL, false, {"1,090"}},
  };
  // One screen and one handler serve all the cases in turn, so each round also checks that the
  // round before was cleared away.
  zolt::NormalGameOverUI* ui = zolt::ResultScreens::BuildNormal(*canvas, &manager);
  FixedCoinHandler& handler = canvas->AddComponent<FixedCoinHandler>(100);
  ui->Initialize(handler);
  auto* score = ui->gameObject().FindChild("ScorePanel")->FindChild("Score")->GetComponent<CounterText>();
  auto* scorePanel = ui->gameObject().FindChild("ScorePanel")->GetComponent<engine::RectTransform>();
  auto* footerPanel = ui->gameObject().FindChild("Footer")->GetComponent<engine::RectTransform>();
  // Read once, before any game. The shifts below are measured from here, so panels that did not
  // return after a restart would fail in the next case.
  const engine::Vec2 scoreHome = scorePanel->anchoredPosition(), footerHome = footerPanel->anchoredPosition();
  for (const CountCase& c : cases) {
    SCOPED_TRACE(c.name);
    shown.clear();
    footers = 0;
    zolt::GameCompletePayload p;
    p.score = c.score;
    p.coin = 100;
    p.dailyBestBroken = c.daily;
    p.globalBestBroken = c.global;
    // Without bonuses the optional list stays unset; it is not passed as an empty list.
    if (!c.bonuses.empty()) {
      p.bonusPercentDatas.emplace();
      for (int b : c.bonuses) p.bonusPercentDatas->push_back({"skin", b});
    }
    EXPECT_EQ(zolt::NormalGameOverUI::BonusRowPoints(p), c.rows);
    // The payload reaches the screen through this event, so it must come before PlayGameOverUI,
    // which shows it.
    handler.OnGameComplete.Invoke(p);
    ui->PlayGameOverUI();
    // The base first: the score less every row's share.
    int base = c.score;
    // What the cut-off fractions lose stays in the base: 1000 - 86 - 43 = 871, so base and rows
    // add up to the exact score.
    for (int g : c.rows) base -= g;
    // Stops in the middle of the first count, while the rows are built but none has had its turn.
    ASSERT_TRUE(RunUntil([&] { return score->TargetNumber() == base && score->IsCounting(); }));
    // Each row names its bonus, and pops in only when its turn comes.
    std::vector<std::string> labels;
    for (engine::GameObject* row : ui->Rows()) {
      auto* label = row->GetComponentInChildren<engine::LocalizedText>(true);
      EXPECT_EQ(label->key(), "result_bonus_skin");
      labels.push_back(std::get<std::string>(label->arguments().at(0)));
      // A scale of 0 keeps a waiting row out of sight.
      EXPECT_EQ(row->transform().localScale().x, 0.0f);
    }
    EXPECT_EQ(labels, c.rowLabels);
    if (!ui->Rows().empty()) {
      engine::Transform& first = ui->Rows().front()->transform();
      // The row jumps from 0 to its largest size. The wait ends on the first frame above 1, close
      // enough to the start for 1.5 within 0.05.
      ASSERT_TRUE(RunUntil([&] { return first.localScale().x > 1.0f; }));
      EXPECT_NEAR(first.localScale().x, 1.5f, 0.05f);  // from 1.5 down to 1
      ASSERT_TRUE(RunUntil([&] { return first.localScale().x == 1.0f; }, 40));
    }
    // Each row makes 70 units of room on both sides: with two rows the score panel sits 140 higher
    // and the footer 140 lower.
    const float shift = 70.0f * static_cast<float>(c.rows.size());
    EXPECT_FLOAT_EQ(scorePanel->anchoredPosition().y, scoreHome.y + shift);
    EXPECT_FLOAT_EQ(footerPanel->anchoredPosition().y, footerHome.y - shift);
    // The footer comes last, so by now the rows have been counted in and the counter stands at the
    // full score.
    ASSERT_TRUE(RunUntil([&] { return footers == 1; }));
    EXPECT_EQ(score->ViewingNumber(), c.score);
    EXPECT_EQ(ui->State(), c.state);
    // The event is raised only when a best was beaten, although State() is set in every case.
    EXPECT_EQ(shown, c.scoreShownRaised ? std::vector<State>{c.state} : std::vector<State>{});
    // The restart hides the screen, and the next game's rows start afresh.
    handler.OnRestartGame.Invoke();
    // Gives the screen time to go away before the next case plays on it.
    backend.RunFrames(40);
  }
}

struct DoubleCase {
  int coin;
  int label;
};

TEST_F(ResultScreen, AWatchedDoubleCoinAdCountsTheLabelToTwiceTheCoinsOnce) {
  for (DoubleCase c : {DoubleCase{280, 560}, DoubleCase{40, 80}}) {
    SCOPED_TRACE(c.coin);
    zolt::NormalGameOverUI* ui = zolt::ResultScreens::BuildNormal(*canvas, &manager);
    FixedCoinHandler& handler = canvas->AddComponent<FixedCoinHandler>(c.coin);
    ui->Initialize(handler);
    auto* footer = ui->gameObject().FindChild("Footer")->GetComponent<zolt::GameOverFooterUI>();
    auto* offer = footer->gameObject().FindChild("DoubleCoin")->GetComponent<engine::Button>();
    // Turns the screen on directly, without PlayGameOverUI, so the footer is tested without the
    // count before it.
    ui->gameObject().GetComponent<KorviCorp::UI::UIElementGroup>()->TurnOn(0);
    footer->Show(c.coin);
    EXPECT_EQ(CoinLabel(*footer), "<sprite=0> " + std::to_string(c.coin));
    EXPECT_EQ(footer->state(), zolt::GameOverFooterUI::State::Default);
    // The footer takes touches once it is fully in.
    ASSERT_TRUE(RunUntil([&] { return offer->IsInteractable(); }, 120));
    offer->Click();
    backend.Step();
    // The test gives the answer itself, a frame after the click. The claim is checked with no
    // further frame, so it has to be made as soon as the answer arrives.
    ads->answer.TrySetResult(true);
    EXPECT_EQ(handler.claims, 1);
    EXPECT_EQ(footer->state(), zolt::GameOverFooterUI::State::Rewarded);
    // With the offer hidden there is nothing left to press for a second claim.
    EXPECT_FALSE(offer->gameObject().activeSelf());
    EXPECT_TRUE(footer->gameObject().FindChild("HomeAfterDouble")->activeSelf());
    // The label counts up over several frames, from 280 to 560 in the first case, so the test
    // waits for the final text.
    ASSERT_TRUE(RunUntil([&] { return CoinLabel(*footer) == "<sprite=0> " + std::to_string(c.label); }));
    // The hidden footer cannot be used.
    footer->Hide();
    EXPECT_EQ(footer->state(), zolt::GameOverFooterUI::State::Disabled);
    // Each round builds a new screen on the same canvas. The old one is removed, with a frame to
    // let that happen, before the next is built.
    eng.Destroy(ui->gameObject());
    backend.Step();
  }
}

TEST_F(ResultScreen, AnUnwatchedAdLeavesTheFooterAsItWasAndGrantsNothing) {
  zolt::NormalGameOverUI* ui = zolt::ResultScreens::BuildNormal(*canvas, &manager);
  FixedCoinHandler& handler = canvas->AddComponent<FixedCoinHandler>(280);
  ui->Initialize(handler);
  auto* footer = ui->gameObject().FindChild("Footer")->GetComponent<zolt::GameOverFooterUI>();
  ui->gameObject().GetComponent<KorviCorp::UI::UIElementGroup>()->TurnOn(0);
  footer->Show(280);
  auto* offer = footer->gameObject().FindChild("DoubleCoin")->GetComponent<engine::Button>();
  ASSERT_TRUE(RunUntil([&] { return offer->IsInteractable(); }, 120));
  offer->Click();
  backend.Step();
  ads->answer.TrySetResult(false);
  // A grant or a label change that came late would show up within these frames.
  backend.RunFrames(60);
  EXPECT_EQ(handler.claims, 0);
  EXPECT_EQ(footer->state(), zolt::GameOverFooterUI::State::Default);
  EXPECT_EQ(CoinLabel(*footer), "<sprite=0> 280");
}

struct RateCase {
  int score, target;
  double rate;
  bool clear;
  std::string percent;
};

// The game screen's coin counter, which the result counts to the balance.
struct CountingCoins : engine::Component, zolt::IInGameCoinCounter {
  // Only counts the calls; the test cares that the result screen asks for a sync, not what the
  // counter displays.
  void Sync() override { ++syncs; }
  int syncs = 0;
};

TEST_F(ResultScreen, TheStarFillsToTheShareOfTheTargetAndOnlyAClearFlashesIt) {
  // Under the screen, the counter shows the balance with the game's coins.
  auto& counter = canvas->AddComponent<CountingCoins>();
  // The counter is shared by both rounds, so its expected total goes up by one for each screen
  // played.
  int played = 0;
  // 1500 of 1000 is a rate of 1.5, but the label stops at 100. 999 of 1000 is 99.9 percent and
  // shows 99, because rounding up would claim a clear that did not happen.
  const RateCase cases[] = {
      {1500, 1000, 1.5, true, "100<size=90>%</size>"},
      {999, 1000, 0.999, false, "99<size=90>%</size>"},
  };
  for (const RateCase& c : cases) {
    SCOPED_TRACE(c.score);
    EXPECT_DOUBLE_EQ(zolt::NumberGameOverUI::Rate(c.score, c.target), c.rate);
    zolt::NumberGameOverUI* ui = zolt::ResultScreens::BuildNumber(*canvas, nullptr);
    auto& handler = canvas->AddComponent<zolt::NumberGameOverHandler>(zolt::NumberGameOverHandler::SceneParts{});
    ui->Initialize(handler);
    zolt::GameCompletePayload p;
    p.coin = c.clear ? 350 : 0;
    handler.OnGameComplete.Invoke(p);
    // Set after the completion event but before PlayGameOverUI, so the screen has to take both
    // numbers when it plays, not when the game completes.
    handler.CurrentScore = c.score;
    handler.TargetScore = c.target;
    ui->PlayGameOverUI();
    engine::GameObject& screen = ui->gameObject();
    auto* fill = screen.FindChild("Star")->FindChild("Fill")->GetComponent<engine::Image>();
    auto* percent = screen.FindChild("Percent")->GetComponent<engine::Text>();
    engine::GameObject* buttons = screen.FindChild("Footer")->FindChild("Buttons");
    // The flash is brief, so its highest value over the whole run is kept; the value after the
    // last frame would miss it.
    float maxExposure = 0;
    for (int i = 0; i < 240; ++i) {
      backend.Step();
      // The fill may have no material of its own, and a star that never flashes then keeps the
      // peak at 0.
      if (fill->sharedMaterial()) maxExposure = std::max(maxExposure, fill->sharedMaterial()->GetFloat("_Exposure"));
    }
    EXPECT_EQ(ui->Cleared(), c.clear);
    EXPECT_EQ(counter.syncs, ++played);
    // The fill follows the exact rate, 0.999, where the label shows a whole 99; above the target
    // it stops at 1.
    EXPECT_FLOAT_EQ(fill->fillAmount(), c.clear ? 1.0f : 0.999f);
    EXPECT_EQ(percent->text(), c.percent);
    // A cleared count fades out after it reaches 100; a failed one stays.
    EXPECT_EQ(percent->color().a < 0.01f, c.clear);
    EXPECT_EQ(maxExposure > 0.5f, c.clear);
    // The two outcomes swap their buttons: a failed game offers a retry, a cleared one shows the
    // coins it paid.
    EXPECT_EQ(buttons->FindChild("Retry")->activeSelf(), !c.clear);
    EXPECT_EQ(buttons->FindChild("Coins")->activeSelf(), c.clear);
    if (c.clear) {
      EXPECT_EQ(buttons->FindChild("Coins")->GetComponent<engine::Text>()->text(), "<size=85><sprite=0></size> 350");
    }
    // Unlike the Normal screen, this one raises the event for a failed game as well.
    EXPECT_EQ(shown.back(), c.clear ? State::CLEAR : State::FAILED);
    eng.Destroy(screen);
    backend.Step();
  }
  // A game without a target divides by nothing and, as its record says, failed.
  EXPECT_DOUBLE_EQ(zolt::NumberGameOverUI::Rate(50, 0), 0.0);
  // Both ways of limiting the label in one place: capped at 100, and cut down instead of rounded.
  EXPECT_EQ(zolt::NumberGameOverUI::PercentShown(1.5), 100);
  EXPECT_EQ(zolt::NumberGameOverUI::PercentShown(0.999), 99);
}

}  // namespace

namespace gameflowtest {
namespace {

class ResultGame : public GameFixture {
 protected:
  // Call it after Boot and before the game scene is opened: the result screens are handed to the
  // boot services as a scene extension, and the scene picks them up from there.
  void SetUpAds() {
    zolt::AdsManager::AdsBlocked = false;
    auto& adsGo = engine().PersistentScene().CreateObject("Ads");
    ads = &adsGo.AddComponent<HandAds>();
    ads->ready = true;
    manager.Initialize(*ads, adsGo.AddComponent<NoNoAds>());
    zolt::NormalGameServices::Boot().sceneExtensions.push_back(std::make_unique<zolt::ResultScreens>(&manager));
  }
  // The scene extension keeps a pointer to this manager, so it is a member of the fixture and not
  // a local of SetUpAds.
  zolt::AdsManager manager;
  HandAds* ads = nullptr;
};

TEST_F(ResultGame, ANormalGameOverPlaysTheResultAndTheDoubleCoinPaysTheGameAgain) {
  Boot();
  SetUpAds();
  Open(true);
  auto& services = *zolt::NormalGameServices::Current();
  const auto* coin = services.currencies->Find("coin");
  std::vector<std::pair<int, int>> gains;
  auto sub = services.currencies->Manager().OnGainCurrency.Subscribe([&](const auto& g) {
    // Other currencies may be gained in the same game, so only coins are noted, each with the
    // action id that paid them.
    if (g.currencyType == coin) gains.emplace_back(g.amount, g.actionId);
  });
  int footers = 0;
  auto fs = zolt::NormalGameOverUI::FooterShown().Subscribe([&] { ++footers; });
  // Level and score are forced so that the payment is known: this game pays 280 coins, the number
  // the later checks build on.
  p.environment->Get<zolt::InGameLevelController>().ForceSetLevel(4);
  p.score->SetCurrentScore(1234);
  p.pipeline->ForceGameOver();
  // The result plays out by itself after the forced game over; the footer event marks its end.
  ASSERT_TRUE(backend_->RunUntil([&] { return footers == 1; }, 2000));
  EXPECT_TRUE(p.hud->GameOverShown());
  auto* ui = p.hud->gameObject().FindChild("NormalResult")->GetComponent<zolt::NormalGameOverUI>();
  ASSERT_NE(ui, nullptr);
  EXPECT_EQ(ui->State(), State::GLOBAL_BEST);
  auto* footer = ui->gameObject().FindChild("Footer")->GetComponent<zolt::GameOverFooterUI>();
  EXPECT_EQ(CoinLabel(*footer), "<sprite=0> 280");
  // The coin drawn at <sprite=0> is the currency's own picture.
  auto& coinText = *footer->gameObject().FindChild("Coins")->GetComponent<engine::Text>();
  // The tag <sprite=0> is an index into this list, so the list needs exactly the one coin picture
  // at position 0.
  ASSERT_EQ(coinText.spriteAsset().size(), 1u);
  EXPECT_EQ(coinText.spriteAsset()[0].sprite, coin->currencyImage);
  EXPECT_NE(coin->currencyImage, nullptr);
  // The best line holds the score just set, grouped as the score counter groups it.
  engine::GameObject* scorePanel = ui->gameObject().FindChild("ScorePanel");
  EXPECT_EQ(scorePanel->FindChild("Score")->GetComponent<engine::Text>()->text(), "1,234");
  // The line passes the score as text that is already grouped. A plain number would lose the
  // comma.
  EXPECT_EQ(scorePanel->FindChild("Best")->GetComponent<engine::LocalizedText>()->arguments(),
            std::vector<engine::TextArg>{std::string("1,234")});
  auto* offer = footer->gameObject().FindChild("DoubleCoin")->GetComponent<engine::Button>();
  ASSERT_TRUE(backend_->RunUntil([&] { return offer->IsInteractable(); }, 120));
  offer->Click();
  Step();
  ads->answer.TrySetResult(true);
  // The coins are paid twice under different ids: 280 under 10001 at the game over and 280 under
  // 40001 for the watched ad. Together they make the 560 the label then counts to.
  EXPECT_EQ(gains, (std::vector<std::pair<int, int>>{{280, 10001}, {280, 40001}}));
  ASSERT_TRUE(backend_->RunUntil([&] { return CoinLabel(*footer) == "<sprite=0> 560"; }, 600));
  // Home (until a home exists the app restarts) and restart both leave the result.
  footer->StartNewGame();
  // The next game is up and waiting, which shows that the footer's button led out of the result.
  ASSERT_TRUE(RunUntilWaiting());
  EXPECT_EQ(footer->state(), zolt::GameOverFooterUI::State::Disabled);
}

TEST_F(ResultGame, TheTimerLabelRoundsToTwoDecimalsButTurnsRedOnTheExactValue) {
  Boot();
  OpenMode(zolt::GameMode::Timer);
  auto& timer = p.environment->Get<zolt::GameOverTimer>();
  auto* ui = engine().GetScene(zolt::TimerGameScene::kSceneName)->FindComponent<zolt::GameOverTimerUI>();
  ASSERT_NE(ui, nullptr);
  // One moment of the countdown: the time left, the text it shows and whether that text is red.
  struct Row {
    float left;
    const char* text;
    bool red;
  };
  // Both values round to "3.00", but only 2.999 is under 3, so the colour must come from the timer
  // and not from the text. The larger value comes first because the timer only runs down here.
  for (Row r : {Row{3.001f, "3.00", false}, Row{2.999f, "3.00", true}}) {
    SCOPED_TRACE(r.left);
    while (timer.Timer() - r.left > 0.05f) Step();
    // Ordinary frames would step past the wanted value, so the last stretch is one frame of
    // exactly the time that is left, turned from seconds into milliseconds.
    backend_->Step((timer.Timer() - r.left) * 1000.0);
    // The allowed error is ten times smaller than the distance of 0.001 between either value and
    // 3, so the timer is surely on the intended side.
    EXPECT_NEAR(timer.Timer(), r.left, 1e-4);
    EXPECT_EQ(ui->timerText().text(), r.text);
    EXPECT_EQ(ui->timerText().color() == engine::Color::White(), !r.red);
  }
}

}  // namespace
}  // namespace gameflowtest
