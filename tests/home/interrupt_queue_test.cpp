// The home screen's interrupt queue: which steps a pass runs, in which order and
// after which waits, and what a failing step leaves behind.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/core/Log.h"
#include "home/screen/UIScreenInterruptController.h"
#include "tests/framework/ui_test_support.h"

namespace {

using zolt::UIScreenInterruptController;
using zolt::UIScreenInterrupter;

enum class Does { Finish, Wait, Throw, ThrowOnCheck };

class Step : public UIScreenInterrupter {
 public:
  Step(std::string name, bool due, int delay, Does does, std::vector<std::string>& log)
      : name_(std::move(name)), does_(does), log_(log), due(due) {
    delayMs = delay;
  }
  bool ShouldInterrupt() override {
    if (does_ == Does::ThrowOnCheck) throw std::runtime_error(name_ + " check broke");
    return due;
  }
  engine::Task<> Interrupt() override {
    log_.push_back(name_);
    if (does_ == Does::Throw) throw std::runtime_error(name_ + " broke");
    if (does_ == Does::Wait) co_await gate.AsTask();
    due = false;
  }
  engine::CompletionSource<> gate;

 private:
  std::string name_;
  Does does_;
  std::vector<std::string>& log_;

 public:
  bool due;
};

struct StepSpec {
  const char* name;
  bool due;
  int delayMs;
  Does does = Does::Finish;
};

struct QueueRig {
  void Build(const std::vector<StepSpec>& specs) {
    rig.AddScreen("home");
    rig.AddScreen("other");
    queue = &rig.root->AddComponent<UIScreenInterruptController>(*rig.frame, "home");
    button = &uitest::UiRig::Child(*rig.root, "Play").AddComponent<engine::Image>();
    queue->AddComponentToDisable(*button);
    for (const StepSpec& s : specs) {
      steps.push_back(&rig.root->AddChild(s.name).AddComponent<Step>(s.name, s.due, s.delayMs, s.does, ran));
      queue->AddInterrupter(*steps.back());
    }
    done = queue->OnInterruptingDone.Subscribe([this] { ++passes; });
  }
  void Open(const char* id) { rig.frame->ShowScreen(id); }

  uitest::UiRig rig;
  UIScreenInterruptController* queue = nullptr;
  engine::Image* button = nullptr;
  std::vector<Step*> steps;
  std::vector<std::string> ran;
  engine::Subscription done;
  int passes = 0;
};

class InterruptQueue : public ::testing::Test, protected QueueRig {};

struct PassCase {
  const char* title;
  std::vector<StepSpec> steps;
  std::vector<std::string> ran;  // the steps that ran, in order
  int errors;                    // lines logged as errors
  std::vector<std::string> again;  // the next opening's pass, with every step due
};

TEST(InterruptQueuePasses, APassRunsTheDueStepsInListOrderAndAlwaysGivesTheInputBack) {
  const std::vector<PassCase> cases = {
      {"empty list", {}, {}, 0, {}},
      {"nothing due", {{"a", false, 500}, {"b", false, 0}}, {}, 0, {"a", "b"}},
      {"due ones in order",
       {{"a", true, 500}, {"b", false, 500}, {"c", true, 0}, {"d", true, 120}},
       {"a", "c", "d"},
       0,
       {"a", "b", "c", "d"}},
      // A broken step is logged and passed over; the ones after it still run.
      {"a step fails", {{"a", true, 0, Does::Throw}, {"b", true, 500}}, {"a", "b"}, 1, {"a", "b"}},
      {"a check fails",
       {{"a", true, 0, Does::ThrowOnCheck}, {"b", true, 0}, {"c", true, 0, Does::Throw}},
       {"b", "c"},
       2,
       {"b", "c"}},
  };
  for (const PassCase& c : cases) {
    SCOPED_TRACE(c.title);
    QueueRig t;
    engine::LogCapture logs;
    t.Build(c.steps);
    t.rig.Activate();  // the start screen opens: the first pass
    ASSERT_TRUE(t.rig.backend.RunUntil([&] { return t.passes > 0; }, 600));
    EXPECT_EQ(t.ran, c.ran);
    EXPECT_EQ(logs.Count(engine::LogLevel::Error), c.errors);
    EXPECT_TRUE(t.button->enabled());
    EXPECT_FALSE(t.queue->Interrupting());
    EXPECT_EQ(t.passes, 1);
    // The next opening of the screen starts a pass again, even after a failure.
    for (Step* s : t.steps) s->due = true;
    t.ran.clear();
    t.Open("other");
    t.Open("home");
    ASSERT_TRUE(t.rig.backend.RunUntil([&] { return t.passes > 1; }, 600));
    EXPECT_EQ(t.ran, c.again);
    EXPECT_TRUE(t.button->enabled());
  }
}

TEST_F(InterruptQueue, WithNothingDueThePassEndsInsideTheOpening) {
  Build({{"a", false, 500}});
  rig.Activate();
  ASSERT_EQ(passes, 1);
  Open("other");
  Open("home");
  EXPECT_EQ(passes, 2);
}

TEST_F(InterruptQueue, EachDueStepWaitsItsDelayAndIsNotAskedAgainAfterIt) {
  Build({{"a", true, 500}, {"b", true, 0}});
  rig.Activate();
  EXPECT_FALSE(button->enabled());
  steps[0]->due = false;  // no longer due once the wait has begun: it still runs
  rig.backend.RunFrames(20);  // about 330 ms
  EXPECT_TRUE(ran.empty());
  rig.backend.RunFrames(20);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(passes, 1);
  EXPECT_TRUE(button->enabled());
}

TEST_F(InterruptQueue, OpeningsDuringAPassAreDroppedAndOnlyLaterStepsJoinIt) {
  Build({{"early", false, 0}, {"gate", true, 0, Does::Wait}, {"late", false, 0}});
  rig.Activate();
  ASSERT_EQ(ran, std::vector<std::string>{"gate"});
  // Both become due while the pass waits on "gate"; the screen opens twice.
  steps[0]->due = true;
  steps[2]->due = true;
  Open("other");  // a step may switch screens: the pass goes on
  Open("home");
  Open("home");
  steps[1]->gate.TrySetResult();
  rig.backend.RunFrames(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"gate", "late"}));
  EXPECT_EQ(passes, 1);
  // The early one waits for the next opening.
  Open("other");
  Open("home");
  rig.backend.RunFrames(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"gate", "late", "early"}));
  EXPECT_EQ(passes, 2);
}

// Once the screen is left (a step opened another screen, or started a game, which
// switches the frame off), the pass ends: what is still due waits for the screen's
// next opening instead of showing over what is in front.
TEST(InterruptQueueLeaving, LeavingTheScreenEndsThePassAndTheRestRunsAtTheNextOpening) {
  const struct {
    const char* how;
    std::function<void(QueueRig&)> leave, comeBack;
  } ways[] = {
      {"another screen opens", [](QueueRig& t) { t.Open("other"); }, [](QueueRig&) {}},
      {"the frame is switched off", [](QueueRig& t) { t.rig.root->SetActive(false); },
       [](QueueRig& t) {
         t.rig.root->SetActive(true);
         t.Open("other");
       }},
  };
  for (const auto& w : ways) {
    SCOPED_TRACE(w.how);
    QueueRig t;
    t.Build({{"gate", true, 0, Does::Wait}, {"later", true, 500}});
    t.rig.Activate();
    ASSERT_EQ(t.ran, std::vector<std::string>{"gate"});
    w.leave(t);
    t.steps[0]->gate.TrySetResult();
    t.rig.backend.RunFrames(60);
    EXPECT_EQ(t.ran, std::vector<std::string>{"gate"});
    EXPECT_EQ(t.passes, 1);
    EXPECT_TRUE(t.button->enabled());
    w.comeBack(t);
    t.Open("home");
    t.rig.backend.RunFrames(60);
    EXPECT_EQ(t.ran, (std::vector<std::string>{"gate", "later"}));
    EXPECT_EQ(t.passes, 2);
  }
}

TEST_F(InterruptQueue, AStepAddedDuringAPassRunsInIt) {
  Build({{"gate", true, 0, Does::Wait}});
  rig.Activate();
  auto& added = rig.root->AddChild("added").AddComponent<Step>("added", true, 0, Does::Finish, ran);
  queue->AddInterrupter(added);
  steps[0]->gate.TrySetResult();
  rig.backend.RunFrames(2);
  EXPECT_EQ(ran, (std::vector<std::string>{"gate", "added"}));
}

// A step put in front of the one waiting out its delay moves it one place on: the
// waiting step runs once, or not at all when it went during the wait, and the new
// one is left for the next pass.
TEST(InterruptQueueInsertion, AStepAddedBeforeTheWaitingStepDoesNotTakeItsTurn) {
  for (const bool destroyed : {false, true}) {
    SCOPED_TRACE(destroyed ? "the waiting step went" : "the waiting step stays");
    QueueRig t;
    t.Build({{"first", true, 0}, {"delayed", true, 500}});
    t.rig.Activate();
    auto& added = t.rig.root->AddChild("added").AddComponent<Step>("added", true, 0, Does::Finish, t.ran);
    t.queue->AddInterrupterBefore(added, t.steps[1]);
    if (destroyed) t.rig.backend.engine().Destroy(t.steps[1]->gameObject());
    t.rig.backend.RunFrames(40);
    const std::vector<std::string> expected = destroyed ? std::vector<std::string>{"first"}
                                                        : std::vector<std::string>{"first", "delayed"};
    EXPECT_EQ(t.ran, expected);
    EXPECT_TRUE(added.due);
    EXPECT_EQ(t.passes, 1);
  }
}

}  // namespace
