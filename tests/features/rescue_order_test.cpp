// The game-over rescues are asked in scene order while the app is at
// OVER_INTERRUPT, each just in time.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/environment/GamePlacementStack.h"
#include "core/gameflow/GameOverInterruptController.h"
#include "core/gameflow/GameOverInterrupter.h"
#include "engine/async/CompletionSource.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"

namespace {

using Placement = zolt::GamePlacementStack::Placement;

// A rescue that logs when it is asked and answers as told; `saves` < 0 leaves
// its offer open until the test answers it.
class ScriptedRescue : public zolt::GameOverInterrupter {
 public:
  std::string name;
  bool wants = false;
  int saves = 0;
  std::vector<std::string>* log = nullptr;
  engine::CompletionSource<bool> answer;
  bool ShouldInterrupt() override {
    log->push_back(name + "?");
    return wants;
  }
  engine::Task<bool> Interrupt() override {
    // The suffix appears only when the location is wrong, so a plain "a!" in an expected log also
    // proves that OVER_INTERRUPT was current at that moment.
    log->push_back(name + "!" + (zolt::GamePlacementStack::Current() == Placement::OVER_INTERRUPT ? "" : "(not over)"));
    // Completing the source before its task is handed out lets the caller go on without a frame: 0
    // answers false, 1 answers true.
    if (saves >= 0) answer.TrySetResult(saves > 0);
    return answer.AsTask();
  }
};

class Offers : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stack is static, so it is emptied on both sides of a test. The single INGAME entry is
    // what Interrupt has to leave behind, at depth 1.
    zolt::GamePlacementStack::Clear();
    zolt::GamePlacementStack::Push(Placement::INGAME);
  }
  void TearDown() override { zolt::GamePlacementStack::Clear(); }

  // The order of the calls is the order of asking. The returned reference lets a test change the
  // rescue later.
  ScriptedRescue& Add(const std::string& name, bool wants, int saves) {
    auto& r = go.AddChild(name).AddComponent<ScriptedRescue>();
    r.name = name;
    r.wants = wants;
    r.saves = saves;
    r.log = &log;
    controller->interrupters.push_back(&r);
    return r;
  }

  engine::HeadlessBackend backend{{"", 1, false}};
  // Depends on the declaration order: the backend has to exist before the object, and the object
  // before its controller.
  engine::GameObject& go = backend.engine().CreateObject("GameFlow");
  zolt::GameOverInterruptController* controller = &go.AddComponent<zolt::GameOverInterruptController>();
  std::vector<std::string> log;
};

TEST_F(Offers, AreAskedInOrderUntilOneSavesTheGame) {
  struct Row {
    const char* what;
    std::vector<std::pair<bool, int>> rescues;  // wants, saves
    std::vector<std::string> log;
    bool result;
  };
  const Row rows[] = {
      {"none listed", {}, {}, false},
      {"none wants", {{false, 1}, {false, 1}}, {"a?", "b?"}, false},
      {"the first saves: the second is never asked", {{true, 1}, {true, 1}}, {"a?", "a!"}, true},
      {"a declined one is followed by the next", {{true, 0}, {true, 1}}, {"a?", "a!", "b?", "b!"}, true},
      {"both decline", {{true, 0}, {true, 0}}, {"a?", "a!", "b?", "b!"}, false},
      {"one not wanting is skipped", {{false, 1}, {true, 1}}, {"a?", "b?", "b!"}, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Rescues of earlier rows stay as children of go, so the list has to be emptied. One asked by
    // mistake would show up in the log.
    controller->interrupters.clear();
    log.clear();
    const char* names[] = {"a", "b"};
    for (size_t i = 0; i < row.rescues.size(); ++i) Add(names[i], row.rescues[i].first, row.rescues[i].second);
    auto run = controller->Interrupt();
    ASSERT_TRUE(run.IsDone());
    EXPECT_EQ(run.Result(), row.result);
    EXPECT_EQ(log, row.log);
    // The location before the rescues is current again, whatever the answer.
    EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::INGAME);
    EXPECT_EQ(zolt::GamePlacementStack::Depth(), 1u);
  }
}

TEST_F(Offers, AnOfferInProgressHoldsTheLocationAndTheNextIsAskedOnlyWhenItEnds) {
  ScriptedRescue& first = Add("a", true, -1);
  ScriptedRescue& second = Add("b", false, 1);
  auto run = controller->Interrupt();
  // Passing frames alone must neither end the open offer nor get b asked.
  backend.RunFrames(10);
  EXPECT_FALSE(run.IsDone());
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::OVER_INTERRUPT);
  EXPECT_EQ(log, (std::vector<std::string>{"a?", "a!"}));
  // What the first did is seen by the second's test.
  second.wants = true;
  // The answer resumes the controller within this call, so no frame is run before the check. Had b
  // been tested before a's answer, it would have said no and the result would be false.
  first.answer.TrySetResult(false);
  ASSERT_TRUE(run.IsDone());
  EXPECT_TRUE(run.Result());
  EXPECT_EQ(log, (std::vector<std::string>{"a?", "a!", "b?", "b!"}));
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::INGAME);
}

}  // namespace
