// The statistics screen's rank gauge: the rank the game keeps, refilled each time
// the screen opens.
#include <gtest/gtest.h>

#include <string>

#include "core/records/RankManager.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/frame/ScreenLayer.h"
#include "framework/ui/frame/UIFrame.h"
#include "home/statistics/StatisticsScreenTemplate.h"
#include "home/statistics/StatisticsUIScreen.h"
#include "tests/engine/TestSupport.h"

namespace {

// The fixture puts the real statistics screen into a frame with one screen layer, so that opening
// goes through ShowScreen, and reads the gauge back from the built objects by their names.
class StatisticsScreenTest : public ::testing::Test {
 protected:
  StatisticsScreenTest() {
    Korvi::Save::SaveManager::Initialize();
    engine::Engine& e = backend.engine();
    engine::GameObject& root = e.CreateObject("UI");
    root.AddComponent<engine::Canvas>();
    engine::RectTransform::Ensure(root).SetSizeDelta({1080, 1920});
    frame = &root.AddComponent<UIFrame>();
    engine::GameObject& screens = root.AddChild("Screens");
    engine::RectTransform::Ensure(screens).StretchToParent();
    auto& layer = screens.AddComponent<ScreenLayer>();
    frame->SetScreenLayer(&layer);
    // The screen gets the address of the fixture's own rank manager, so blocks a test adds to it
    // are what the next opening shows. The daily bests are a constant 100 and play no part here.
    screen = &zolt::BuildStatisticsScreen(screens, [](const Korvi::DateTime&) { return 100; }, &rank);
    layer.AddScreen(*screen);
    backend.Step();
  }
  // This body runs before the members are destroyed, so pending save writes finish while the
  // temporary directory still exists.
  ~StatisticsScreenTest() override { Korvi::Save::SaveManager::WaitForPendingWrites(); }

  const engine::GameObject& Gauge() const { return *screen->gameObject().FindChild("rank"); }
  std::string TextOf(const char* name) const { return Gauge().FindChild(name)->GetComponent<engine::Text>()->text(); }
  float Fill() const {
    return Gauge().FindChild("gauge")->FindChild("filled")->GetComponent<engine::Image>()->fillAmount();
  }
  void Open() {
    frame->ShowScreen(zolt::StatisticsUIScreen::kScreenId);
    backend.RunFrames(60);  // the gauge's 0.75 s fill
  }

  // The order matters: the backend takes its path from dir, so dir must be built first, and it is
  // then destroyed after the backend.
  testsupport::TempDir dir;
  engine::HeadlessBackend backend{{dir.path(), 1, false}};
  zolt::RankManager rank{nullptr, nullptr};
  UIFrame* frame = nullptr;
  zolt::StatisticsUIScreen* screen = nullptr;
};

TEST_F(StatisticsScreenTest, TheGaugeShowsTheKeptRankEachTimeTheScreenOpens) {
  // The rows add up on one rank manager. 120 blocks stay in rank 1, which needs 550; 500 more make
  // 620, which leaves 620 - 550 = 70 of the 600 for rank 3; the last row adds none and must show
  // the same again.
  const struct Case {
    uint32_t removed;  // added before the opening
    const char* rank;
    const char* left;
    float fill;
  } cases[] = {
      {120, "1", "120/550", 120.0f / 550},
      {500, "2", "70/600", 70.0f / 600},  // 620 blocks: rank 2 and 70 toward rank 3
      {0, "2", "70/600", 70.0f / 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    if (c.removed) rank.SumBlocksRemoved(c.removed);
    Open();
    EXPECT_EQ(TextOf("rank_text"), c.rank);
    EXPECT_EQ(TextOf("left_text"), c.left);
    EXPECT_NEAR(Fill(), c.fill, 1e-4);
  }
}

TEST_F(StatisticsScreenTest, TheGaugeRefillsFromEmptyOnEveryOpening) {
  // Half of the 550 blocks that rank 1 needs, so the full gauge rests at 0.5.
  rank.SumBlocksRemoved(275);
  Open();
  EXPECT_NEAR(Fill(), 0.5f, 1e-4);
  // The screen is already the current one; showing it again must still restart the fill.
  frame->ShowScreen(zolt::StatisticsUIScreen::kScreenId);
  // One frame at 60 Hz is about 0.017 s of the 0.75 s fill. A gauge that kept its old value would
  // still read 0.5.
  backend.Step(1000.0 / 60);
  EXPECT_LT(Fill(), 0.1f) << "the gauge starts again from empty";
}

}  // namespace
