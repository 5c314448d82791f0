// The home screen's record-following and unlock-following widgets and its layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/FakeInGameConfig.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Time.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/ui/style/Style.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/dirtymark/DirtyMarkManager.h"
#include "framework/ui/frame/UIScreen.h"
#include "framework/ui/transition/UIElementGroup.h"
#include "home/screen/HomeScreen.h"
#include "home/screen/widgets/AvailableOnScoreAccumulated.h"
#include "home/screen/widgets/HomeBoard.h"
#include "home/screen/widgets/HomeFloatingButton.h"
#include "home/screen/widgets/HomeHighScore.h"
#include "home/screen/widgets/HomeScreenBody.h"
#include "home/screen/widgets/HomeWidgetSet.h"

namespace {

using Config = testsupport::FakeInGameConfig;

class HomeWidgets : public ::testing::Test {
 protected:
  engine::Engine& engine() { return backend.engine(); }
  engine::HeadlessBackend backend{{"", 1, false}};
};

TEST_F(HomeWidgets, BoardAsksForAFlipEveryThreeOrFourSecondsWhileTheHomeIsOn) {
  auto& group = engine().CreateObject("Home").AddComponent<KorviCorp::UI::UIElementGroup>();
  auto& boardGo = engine().CreateObject("Board");
  // The board watches the group to learn whether the home is on, and its flips are requests sent
  // out as events.
  auto& board = boardGo.AddComponent<zolt::HomeBoard>(&group);
  std::vector<double> flips;
  auto sub = board.OnFlip().Subscribe([&] { flips.push_back(engine::Time::time()); });

  backend.RunFrames(600, 20);  // 12 s with the home off: the routine runs but stays quiet
  EXPECT_TRUE(flips.empty());

  group.TurnOn(0);
  backend.RunFrames(1500, 20);  // 30 s
  // Even if every gap were the longest, 30 / 4 = 7.5 leaves room for seven flips.
  ASSERT_GE(flips.size(), 7u);
  for (size_t i = 1; i < flips.size(); ++i) {
    const double gap = flips[i] - flips[i - 1];
    // The tolerance of 0.05 s covers two frames of 20 ms, because a wait can end only on a frame.
    EXPECT_TRUE(std::abs(gap - 3) < 0.05 || std::abs(gap - 4) < 0.05) << "gap " << gap;
  }

  const size_t before = flips.size();
  boardGo.SetActive(false);
  // Ten more seconds would hold at least two flips if the routine were still running on the
  // inactive board.
  backend.RunFrames(500, 20);
  EXPECT_EQ(flips.size(), before);
}

TEST_F(HomeWidgets, FloatingButtonAppearsOnlyAfterThePassThatUnlockedTheFooter) {
  Config config;
  // Raised by hand here to play the end of a pass of the home's queue.
  engine::Event<> passDone;
  auto& buttonGo = engine().CreateObject("Floating");
  buttonGo.AddComponent<zolt::HomeFloatingButton>(config, passDone);
  backend.Step();
  EXPECT_FALSE(buttonGo.activeSelf());

  passDone.Invoke();  // a pass with nothing unlocked
  // An unlock of something else also updates the config but must not bring the button out.
  config.UnlockDailyChallenge();
  EXPECT_FALSE(buttonGo.activeSelf());

  config.UnlockFooterPanel();  // inside a pass of the home queue
  backend.Step();
  // The unlock alone is not enough, even after a frame: the button waits for the pass to end so
  // that it does not appear in the middle of it.
  EXPECT_FALSE(buttonGo.activeSelf());
  passDone.Invoke();
  EXPECT_TRUE(buttonGo.activeSelf());
  // The button is activated at scale 0 and grows from there, so it does not flash at full size
  // first. The 40 frames below give it 0.8 seconds.
  EXPECT_EQ(buttonGo.transform().localScale().x, 0.0f);
  backend.RunFrames(40, 20);
  EXPECT_FLOAT_EQ(buttonGo.transform().localScale().x, 1.0f);
  EXPECT_EQ(buttonGo.GetComponent<zolt::HomeFloatingButton>(), nullptr);  // gone, job done
  // The component must also drop its subscription when it goes, or later passes would call into a
  // removed object.
  EXPECT_FALSE(passDone.HasSubscribers());
}

TEST_F(HomeWidgets, FloatingButtonLeavesAnUnlockedFooterAlone) {
  Config config;
  // Set before the component is built: with the footer open from the start there is nothing to
  // wait for, so the button stays active and the component removes itself.
  config.footer = true;
  engine::Event<> passDone;
  auto& buttonGo = engine().CreateObject("Floating");
  buttonGo.AddComponent<zolt::HomeFloatingButton>(config, passDone);
  backend.Step();
  backend.Step();
  EXPECT_TRUE(buttonGo.activeSelf());
  EXPECT_EQ(buttonGo.GetComponent<zolt::HomeFloatingButton>(), nullptr);
  // No listener may stay on the config after the component has gone.
  EXPECT_FALSE(config.OnUpdated.HasSubscribers());
}

TEST_F(HomeWidgets, HighScoreFollowsTheRecord) {
  engine::ReactiveProperty<int> best{4200};
  auto& go = engine().CreateObject("Best");
  auto& text = go.AddComponent<engine::Text>();
  go.AddComponent<zolt::HomeHighScore>(best, &text);
  backend.Step();
  EXPECT_EQ(text.text(), "4200");
  // The first value needed a frame for the component to start. Later ones reach the text within
  // SetValue.
  best.SetValue(12345);
  EXPECT_EQ(text.text(), "12345");
}

TEST_F(HomeWidgets, BodyFillsTheBandBetweenTheDailyTileAndThePlayButton) {
  auto& canvasGo = engine().CreateObject("Canvas");
  canvasGo.AddComponent<engine::Canvas>();
  auto& screen = canvasGo.AddChild("Screen").AddComponent<engine::RectTransform>();
  screen.StretchToParent();
  // Adds a rectangle under the screen at height y, measured from the centre, so negative values
  // lie in the lower half.
  auto box = [&](const char* name, engine::Vec2 size, float y) -> engine::RectTransform& {
    auto& rt = screen.gameObject().AddChild(name).AddComponent<engine::RectTransform>();
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition({0, y});
    return rt;
  };
  auto& daily = box("Daily", {900, 200}, 500);
  auto& play = box("Play", {600, 150}, -600);
  auto& body = box("Body", {0, 0}, 0);
  body.gameObject().AddComponent<zolt::HomeScreenBody>(&screen, &play, &daily, &body);
  backend.Step();

  // Band from the play button's top (-450) to the daily tile's bottom (300) of a 1920-high screen.
  EXPECT_FLOAT_EQ(body.anchorMin().x, 0.05f);
  // The side anchors are fixed at 5 percent from each edge, leaving 90 percent of the width: 1080
  // * 0.9 = 972.
  EXPECT_FLOAT_EQ(body.anchorMax().x, 0.95f);
  // Adding 960, half the height, turns a position counted from the centre into one counted from
  // the bottom; dividing by 1920 makes it an anchor. The lower edge becomes 510 / 1920 = 0.265625
  // and the upper one 1260 / 1920 = 0.65625.
  EXPECT_FLOAT_EQ(body.anchorMin().y, (-450 + 960) / 1920.0f);
  EXPECT_FLOAT_EQ(body.anchorMax().y, (300 + 960) / 1920.0f);
  // The middle of the band: (-450 + 300) / 2 = -75. Its height below is 300 + 450 = 750.
  EXPECT_FLOAT_EQ(body.transform().localPosition().y, -75);
  const engine::RectF r = body.rect();
  EXPECT_NEAR(r.h, 750, 0.01);
  EXPECT_NEAR(r.w, 1080 * 0.9, 0.01);
}

class ScoreGate : public HomeWidgets {
 protected:
  // Steps once so that the gate has started and judged the current score before the test looks at
  // it.
  engine::GameObject& Gate(int32_t requirement, std::string badge) {
    auto& go = engine().CreateObject("Gate");
    go.AddComponent<zolt::AvailableOnScoreAccumulated>(score.AsObservable(), requirement, std::move(badge));
    backend.Step();
    return go;
  }
  bool Marked(const std::string& id) { return Korvi::DirtyMarkManager::GetDirtyMark(id).Value(); }
  // The marks are kept by static calls and would outlast the test, so an id used by a new test has
  // to be added to this list.
  void TearDown() override {
    for (const char* id : {"home.gate_a", "home.gate_b", "home.gate_c"}) Korvi::DirtyMarkManager::Clean(id);
  }
  engine::ReactiveProperty<int> score{0};
};

TEST_F(ScoreGate, ObjectIsActiveExactlyWhileTheScoreReachesTheRequirement) {
  // One below the requirement, and set before the gate exists, so the first decision comes from
  // the value already there.
  score.SetValue(999);
  auto& go = Gate(1000, "");
  EXPECT_FALSE(go.activeSelf());
  score.SetValue(1000);
  // The requirement itself is enough. The gate also has to hear this change while its own object
  // is inactive, or it could never switch it back on.
  EXPECT_TRUE(go.activeSelf());
  score.SetValue(400);  // a debug reset
  EXPECT_FALSE(go.activeSelf());
}

TEST_F(ScoreGate, BadgeMarksOnTheCrossingGameOnly) {
  // Starting below the requirement is what lets this gate announce the crossing later.
  score.SetValue(800);
  Gate(1000, "home.gate_a");
  score.SetValue(950);
  EXPECT_FALSE(Marked("home.gate_a"));
  score.SetValue(1300);
  EXPECT_TRUE(Marked("home.gate_a"));
  // The mark is removed by hand so that a second one would be noticed.
  Korvi::DirtyMarkManager::Clean("home.gate_a");
  score.SetValue(2000);  // later games do not mark again
  EXPECT_FALSE(Marked("home.gate_a"));

  // Already above at start: nothing to announce, even if the score later dips and rises.
  Gate(1000, "home.gate_b");
  // The score was 2000 when this gate started. Falling to 10 does not prepare a new announcement,
  // so the rise to 5000 leaves no mark.
  score.SetValue(10);
  score.SetValue(5000);
  EXPECT_FALSE(Marked("home.gate_b"));
}

}  // namespace

namespace {

TEST_F(HomeWidgets, TheHomeSetShowsTheBestAndTurnsTheBoardOverOnAFlip) {
  auto& canvasGo = engine().CreateObject("Home");
  canvasGo.AddComponent<engine::Canvas>();
  auto& group = canvasGo.AddComponent<KorviCorp::UI::UIElementGroup>();
  engine::ReactiveProperty<int> best{777};
  const zolt::HomeWidgetSet set = zolt::BuildHomeWidgets(canvasGo, {&group, &best});
  backend.Step();
  EXPECT_EQ(set.bestScore->text(), "777");
  // Seven digits keep to the card at a readable size.
  best.SetValue(9999999);
  // The text changes at once, but its fitted size is checked after a frame has run.
  backend.Step();
  EXPECT_EQ(set.bestScore->text(), "9999999");
  float widest = 0;
  for (const auto& line : set.bestScore->LayoutAt(1e9f)) widest = std::max(widest, line.width);
  EXPECT_LE(widest, set.bestScore->rectTransform().rect().w + 0.5f);
  // The number may shrink to fit the card, though not below the heading size. Checking the width
  // alone would let it become too small to read.
  EXPECT_GE(set.bestScore->FittedFontSize(), zolt::style::type::kHeading);

  group.TurnOn(0);
  float narrowest = 1;
  // The longest wait between flips is 4 seconds, so a window of 5 must contain one.
  for (int i = 0; i < 250; ++i) {  // 5 s: at least one flip
    backend.Step(20);
    // A flip shows as the board narrowing to its edge. Samples come every 20 ms and can miss the
    // thinnest moment, which is why the limit below is 0.2 and not 0.
    narrowest = std::min(narrowest, set.board->transform().localScale().x);
  }
  EXPECT_LT(narrowest, 0.2f);
  // Half a second lets a flip caught at the end of the window finish; the board must be back at
  // full width.
  backend.RunFrames(25, 20);
  EXPECT_FLOAT_EQ(set.board->transform().localScale().x, 1.0f);
}

}  // namespace

namespace {

TEST_F(HomeWidgets, TheHomeScreenCarriesTheSetWhichFollowsTheScreen) {
  engine::ReactiveProperty<int> best{2500};
  auto config = std::make_shared<zolt::HomeScreen::Config>();
  // The builder joins the same config list that other home widgets use, so it must be added before
  // the scene loads.
  config->widgets.push_back(zolt::HomeWidgetsBuilder(&best));
  zolt::HomeScreen::Register(engine(), config);
  engine().LoadScene(zolt::HomeScreen::kSceneName);
  backend.Step();
  zolt::HomeScreen* home = zolt::HomeScreen::Find(engine());
  ASSERT_NE(home, nullptr);
  auto* group = home->WidgetRoot().GetComponent<KorviCorp::UI::UIElementGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->IsOn(), home->Screen().IsOpened());
  // The equality above would also hold with both off, so the open state is checked by itself.
  EXPECT_TRUE(group->IsOn());
  // The label is found by its object's name; renaming that object in the widget set makes this
  // search come back empty.
  engine::Text* label = nullptr;
  for (auto* t : home->WidgetRoot().GetComponentsInChildren<engine::Text>(true))
    if (t->gameObject().name() == "home_best_score") label = t;
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), "2500");

  home->Screen().Close();
  // The group goes off within Close itself, with no frame in between.
  EXPECT_FALSE(group->IsOn());
}

}  // namespace
