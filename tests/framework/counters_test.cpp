/*
 * Drives an on-screen number that counts towards a target, and a progress bar that fills in legs,
 * on a headless engine stepped by hand. Both fixtures build the components under test, subscribe
 * to their events and step once so that the components start. A test then issues requests,
 * advances frames and compares the displayed text or fill with the events counted or logged. Time
 * moves only when a test steps the backend, so durations and the order of events can be checked
 * exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/economy/currency/CurrencyManager.h"
#include "framework/economy/currency/CurrencyType.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/counters/CounterText.h"
#include "framework/ui/counters/CurrencyUi.h"
#include "framework/ui/counters/NumberFormat.h"
#include "framework/ui/counters/ProgressBarUI.h"
#include "framework/ui/counters/ProgressText.h"
#include "tests/engine/TestSupport.h"

namespace {

class CountersTest : public ::testing::Test {
 protected:
  CountersTest() : backend_({dir_.path(), 3}) {
    Korvi::Save::SaveManager::Initialize();
    auto& go = backend_.engine().CreateObject("label");
    text_ = &go.AddComponent<engine::Text>();
    counter_ = &go.AddComponent<CounterText>();
    starts_ = counter_->OnStartCounting.Subscribe([this] { ++started_; });
    dones_ = counter_->OnCountingDone.Subscribe([this] { ++done_; });
    backend_.Step();
  }
  // Runs before the members are destroyed, so background saves finish while dir_ still exists.
  ~CountersTest() override { Korvi::Save::SaveManager::WaitForPendingWrites(); }
  // Frames until the predicate holds; their total time in seconds.
  double SecondsUntil(const std::function<bool()>& pred) {
    // Gives up after 1000 steps of 10 ms and returns 10.0, so a count that never ends fails the
    // caller's check instead of hanging the run.
    double ms = 0;
    for (int i = 0; i < 1000 && !pred(); ++i) {
      backend_.Step(10);
      ms += 10;
    }
    return ms / 1000.0;
  }

  testsupport::TempDir dir_;
  engine::HeadlessBackend backend_;
  engine::Text* text_;
  CounterText* counter_;
  int started_ = 0, done_ = 0;
  engine::Subscription starts_, dones_;
};

// The expected values fit 150 units per second with a cap of 1.5 s, divided by the speed factor
// last. For 300 at speed 2 that is 300 / 150 = 2 s, capped to 1.5, then halved to 0.75; capping
// after the division would give 1.0.
TEST_F(CountersTest, DurationGrowsWithTheDifferenceAndIsCapped) {
  const struct {
    int to;
    float speed, seconds;
  } cases[] = {{30, 1, 0.2f}, {75, 1, 0.5f}, {300, 1, 1.5f}, {30, 2, 0.1f}, {300, 2, 0.75f}, {0, 1, 0}};
  for (const auto& c : cases) {
    counter_->_speedFactor = c.speed;
    EXPECT_FLOAT_EQ(counter_->DurationTo(c.to), c.seconds) << c.to << " at " << c.speed;
  }
}

TEST_F(CountersTest, CountsToTheTargetAndFormatsWithPrefixAndGroups) {
  counter_->Prefix = "x";
  auto task = counter_->SetCounter(30);
  EXPECT_EQ(started_, 1);
  // Half of the 0.2 s that a count to 30 takes, so the task must still be running.
  backend_.Step(100);
  EXPECT_FALSE(task.IsDone());
  const double seconds = SecondsUntil([&] { return task.IsDone(); });
  EXPECT_LE(seconds, 0.2);
  EXPECT_EQ(text_->text(), "x30");
  EXPECT_EQ(done_, 1);
  counter_->SetCounterImmediately(12345);
  EXPECT_EQ(text_->text(), "x12,345");
  EXPECT_EQ(NumberFormat::Format(-1234567, "N0"), "-1,234,567");
  EXPECT_EQ(NumberFormat::Format(1234, "D"), "1234");
}

// Replacing a running count completes the old task and fires its done event inside the SetCounter
// call, and the new count goes on from the number on display rather than jumping to 150 first.
TEST_F(CountersTest, ANewCountEndsTheRunningOneFirst) {
  auto first = counter_->SetCounter(150);
  backend_.RunFrames(20);
  const int shown = counter_->ViewingNumber();
  ASSERT_GT(shown, 0);
  ASSERT_LT(shown, 150);
  auto second = counter_->SetCounter(1000);
  EXPECT_TRUE(first.IsDone());
  EXPECT_EQ(done_, 1);
  EXPECT_EQ(counter_->ViewingNumber(), shown);
  // At least 850 is left to count from the shown number, which is beyond the cap.
  EXPECT_FLOAT_EQ(counter_->DurationTo(1000), 1.5f);
  SecondsUntil([&] { return second.IsDone(); });
  EXPECT_EQ(counter_->ViewingNumber(), 1000);
  EXPECT_EQ(done_, 2);
}

// Each addition builds on the target, not on the number shown: 100 + 10 + 10 = 120 although no
// frame has passed in between. The three done events come from two replaced counts and the one
// that was stopped.
TEST_F(CountersTest, AddCounterAddsToTheTargetAndForceStopKeepsTheNumber) {
  counter_->SetCounter(100).Forget();
  counter_->AddCounter(10).Forget();
  auto last = counter_->AddCounter(10);
  EXPECT_EQ(counter_->TargetNumber(), 120);
  backend_.RunFrames(10);
  counter_->ForceStopCounter();
  EXPECT_TRUE(last.IsDone());
  const int shown = counter_->ViewingNumber();
  backend_.RunFrames(60);
  EXPECT_EQ(counter_->ViewingNumber(), shown);
  EXPECT_EQ(text_->text(), NumberFormat::Format(shown, "N0"));
  EXPECT_EQ(done_, 3);
}

TEST_F(CountersTest, CurrencyDisplaySyncsOncePerChangeOfItsCurrency) {
  Korvi::Currency::CurrencyType coin("Coin", "coin"), gem("Gem", "s_coin");
  Korvi::Currency::CurrencyManager manager({&coin, &gem});
  manager.Initialize();
  manager.Gain(coin, 40, -1, 0);
  auto& ui = counter_->gameObject().AddComponent<CurrencyUi>();
  ui._counterText = counter_;
  ui._currencyManager = &manager;
  ui._currencyType = &coin;
  ui._alwaysSync = true;
  ui.OnEnable();  // as scene data is set after the component wakes
  EXPECT_EQ(counter_->ViewingNumber(), 40);
  backend_.Step();  // scene start: one animated sync to the same value
  const int afterStart = started_;
  // Each toggle disables and re-enables the display. A subscription left behind by a toggle would
  // start extra counts on the next gain, and the check for exactly one more start would fail.
  for (int i = 0; i < 3; ++i) {
    counter_->gameObject().SetActive(false);
    counter_->gameObject().SetActive(true);
  }
  manager.Gain(coin, 5, -1, 0);
  manager.Gain(gem, 5, -1, 0);
  EXPECT_EQ(started_, afterStart + 1);
  EXPECT_EQ(counter_->TargetNumber(), 45);

  ui.SetAlwaysSync(false);
  // With constant syncing off, arriving coins move the target by their own number: 45 + 3 = 48.
  ui.CoinArrived(3);
  EXPECT_EQ(counter_->TargetNumber(), 48);
  ui.SetSyncTargetOverrided(true);
  ui.SetSyncTarget(7);
  EXPECT_EQ(ui.SyncTarget(), 7);
}

class ProgressBarTest : public ::testing::Test {
 protected:
  ProgressBarTest() : backend_({"", 5, false}) {
    auto& go = backend_.engine().CreateObject("bar");
    image_ = &go.AddComponent<engine::Image>();
    bar_ = &go.AddComponent<ProgressBarUI>();
    bar_->_filledBar = image_;
    auto& label = backend_.engine().CreateObject("text");
    text_ = &label.AddComponent<engine::Text>();
    auto& pt = label.AddComponent<ProgressText>();
    pt._prefix = "EXP ";
    pt._targetProgressBarUi = bar_;
    // Stores the fill at the moment the event fires, because the bar may already be empty again
    // when the test looks.
    maxes_ = bar_->OnMaxReached.Subscribe([this] {
      log_.push_back("max");
      fillsAtMax_.push_back(bar_->CurrentViewingFillAmount().Value());
    });
    dones_ = bar_->OnFillingSequenceDone.Subscribe([this] { log_.push_back("done"); });
    backend_.Step();
  }
  // Relies on a request staying in the queue until it has finished. The limit of 2000 frames keeps
  // a stuck bar from looping forever.
  void RunIdle() {
    for (int i = 0; i < 2000 && bar_->QueuedRequests() > 0; ++i) backend_.Step();
  }
  engine::HeadlessBackend backend_;
  engine::Image* image_;
  ProgressBarUI* bar_;
  engine::Text* text_;
  std::vector<std::string> log_;
  std::vector<float> fillsAtMax_;
  engine::Subscription maxes_, dones_;
};

// With a maximum of 100, going from 30 to 250 fills the bar at 100 and again at 200, then leaves
// 50, shown as 0.5. The request's callback comes before the event for the whole sequence.
TEST_F(ProgressBarTest, RollsOverWholeBarsThenRunsDownToTheRest) {
  bar_->SetCurrentValue(30);
  EXPECT_FLOAT_EQ(image_->fillAmount(), 0.3f);
  EXPECT_EQ(text_->text(), "EXP 30 / 100");
  std::vector<float> fills;
  auto s = bar_->CurrentViewingFillAmount().Subscribe([&](float f) { fills.push_back(f); });
  bool called = false;
  bar_->UpdateValue(250, [&] {
    called = true;
    log_.push_back("cb");
  });
  RunIdle();
  EXPECT_TRUE(called);
  EXPECT_EQ(log_, (std::vector<std::string>{"max", "max", "cb", "done"}));
  EXPECT_EQ(fillsAtMax_, (std::vector<float>{1.0f, 1.0f}));
  EXPECT_FLOAT_EQ(image_->fillAmount(), 0.5f);
  EXPECT_EQ(bar_->CurrentViewingValue().Value(), 250);
  // The second bar starts empty; the last leg runs down from full.
  const auto firstMax = std::find(fills.begin(), fills.end(), 1.0f);
  ASSERT_NE(firstMax, fills.end());
  EXPECT_FLOAT_EQ(*(firstMax + 1), 0.0f);
  // The last value is the resting 0.5, so the one before it must be higher if the bar came down
  // from full.
  EXPECT_GT(fills[fills.size() - 2], 0.5f);
}

TEST_F(ProgressBarTest, AnExactMultipleEndsEmptyAndRequestsRunInTurn) {
  bar_->SetCurrentValue(40);
  bar_->UpdateValue(100, [&] { log_.push_back("first"); });
  bar_->UpdateValue(130, [&] { log_.push_back("second " + std::to_string(bar_->Max().Value())); });
  EXPECT_EQ(bar_->QueuedRequests(), 2u);
  RunIdle();
  EXPECT_EQ(log_, (std::vector<std::string>{"max", "first", "second 100", "done"}));
  EXPECT_EQ(bar_->CurrentViewingValue().Value(), 130);
  EXPECT_FLOAT_EQ(image_->fillAmount(), 0.3f);
}

TEST_F(ProgressBarTest, SetCurrentValueDropsTheQueueSilently) {
  bool called = false;
  bar_->UpdateValue(80, [&] { called = true; });
  bar_->UpdateValue(90);
  backend_.RunFrames(5);
  bar_->SetCurrentValue(10);
  RunIdle();
  // Extra frames give a leftover animation or callback the chance to show itself.
  backend_.RunFrames(60);
  EXPECT_FALSE(called);
  EXPECT_TRUE(log_.empty());
  EXPECT_FLOAT_EQ(image_->fillAmount(), 0.1f);
  EXPECT_EQ(bar_->CurrentViewingValue().Value(), 10);
}

TEST_F(ProgressBarTest, OverflowNeverWraps) {
  bar_->_allowOverflow = true;
  bar_->UpdateValue(250);
  RunIdle();
  EXPECT_FLOAT_EQ(bar_->CurrentViewingFillAmount().Value(), 2.5f);
  EXPECT_EQ(log_, (std::vector<std::string>{"done"}));
}

// A request still completes and updates value and text when the maximum is 0; the fill stays at 0
// and no "max" is raised.
TEST_F(ProgressBarTest, AZeroMaximumShowsEmptyWithoutDividing) {
  bar_->SetMaxValue(0);
  EXPECT_FLOAT_EQ(bar_->GetFillAmount(50), 0.0f);
  bar_->SetCurrentValue(50);
  bar_->UpdateValue(70);
  RunIdle();
  EXPECT_EQ(log_, (std::vector<std::string>{"done"}));
  EXPECT_EQ(bar_->CurrentViewingValue().Value(), 70);
  EXPECT_FLOAT_EQ(image_->fillAmount(), 0.0f);
  EXPECT_EQ(text_->text(), "EXP 70 / 0");
}

}  // namespace
