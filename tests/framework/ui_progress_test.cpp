/*
 * Checks that integer and float progress controllers report check points and completion, and that
 * saved progress loads without repeating them. A recorder subscribes to a controller's events, and
 * the tests then move the progress and compare what arrived.
 */
#include <gtest/gtest.h>

#include <vector>

#include "framework/ui/progress/FloatProgressController.h"
#include "framework/ui/progress/IntProgressController.h"

using Korvi::Progress::FloatProgressController;
using Korvi::Progress::IntProgressController;

namespace {

// The handlers capture this, so a recorder must not be copied or moved after Listen.
struct Recorder {
  std::vector<int> reached;
  int completed = 0;
  engine::Subscription a, b;
  template <typename C>
  void Listen(C& c) {
    a = c.OnProgressReachedCheckPoint.Subscribe([this](int i) { reached.push_back(i); });
    b = c.OnProgressCompleted.Subscribe([this] { ++completed; });
  }
};

TEST(ProgressControllerTest, ReportsCheckPointsInOrderAndCompletionOnEveryCallAtMax) {
  std::vector<int> points{7, 3, 12};
  // The 12 lies above the maximum of 10 and is dropped. Indices follow the sorted order: 3 gets
  // index 0 and 7 gets index 1.
  IntProgressController c(4, 10, points);
  EXPECT_EQ(points, (std::vector<int>{3, 7, 12}));  // sorted in place
  ASSERT_EQ(c.CheckPoints().size(), 2u);
  EXPECT_EQ(c.CheckPoints()[1].Value, 7);
  EXPECT_EQ(c.CheckPoints()[1].Index, 1);
  EXPECT_EQ(c.Key(), "progress_4");

  Recorder r;
  r.Listen(c);
  c.Set(8);
  EXPECT_EQ(r.reached, (std::vector<int>{0, 1}));
  EXPECT_EQ(r.completed, 0);
  c.Advance(2);
  // Already at the maximum, yet a further call raises completion again, so listeners must cope
  // with repeats.
  c.Advance(1);
  EXPECT_EQ(r.completed, 2);
  EXPECT_TRUE(c.IsCompleted());
  EXPECT_EQ(r.reached.size(), 2u);
}

TEST(ProgressControllerTest, PassedCheckPointsAreNotToldToLaterListenersNorAfterLoad) {
  IntProgressController c(1, 10, {3, 7});
  // Passes check point 3 with nobody listening, which uses it up.
  c.Set(5);
  Recorder r;
  r.Listen(c);
  c.Advance(1);
  EXPECT_TRUE(r.reached.empty());

  IntProgressController loaded(1, 10, {3, 7});
  Recorder l;
  l.Listen(loaded);
  auto data = c.GetSaveData();
  data.Set("progress", std::int32_t{8});
  // Loading 8 marks 3 and 7 as passed without raising them.
  loaded.Load(&data);
  EXPECT_EQ(loaded.Progress(), 8);
  loaded.Advance(0);
  EXPECT_TRUE(l.reached.empty());
  EXPECT_EQ(l.completed, 0);
}

TEST(ProgressControllerTest, FloatControllerSavesAndLoadsASingle) {
  FloatProgressController c(2, 1.0f, {0.5f});
  Recorder r;
  r.Listen(c);
  // Two quarters add up to exactly 0.5 in binary, so this also shows that reaching a check point
  // exactly counts.
  c.Advance(0.25f);
  c.Advance(0.25f);
  EXPECT_EQ(r.reached, (std::vector<int>{0}));
  auto data = c.GetSaveData();
  ASSERT_NE(data.Get<float>("progress"), nullptr);
  FloatProgressController back(2, 1.0f, {0.5f});
  back.Load(&data);
  EXPECT_FLOAT_EQ(back.Progress(), 0.5f);
  Recorder b;
  b.Listen(back);
  back.Advance(0.5f);
  EXPECT_TRUE(b.reached.empty());
  EXPECT_EQ(b.completed, 1);
}

}  // namespace
