// The in-game state machine over stand-ins for the tray, the progress check, the
// rescue, the step processors and the game-over parts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/environment/GameEnvironment.h"
#include "core/environment/GamePlacementStack.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/gameflow/GameOverHandler.h"
#include "core/modes/IGameInterrupter.h"
#include "core/modes/NormalGamePlayPipeline.h"
#include "core/modes/StepProcessor.h"
#include "core/modes/StepProcessorGroup.h"
#include "engine/async/Awaiters.h"
#include "engine/async/CompletionSource.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "framework/fsm/FSM.h"

namespace {

using zolt::GamePlacementStack;
using Placement = GamePlacementStack::Placement;

// Shared by the tray, the processors and the interrupters, so that one list shows the order of
// calls across them.
struct Journal {
  std::vector<std::string> lines;
  void Add(std::string s) { lines.push_back(std::move(s)); }
};

struct FakeTray : zolt::ITrayDealer {
  explicit FakeTray(Journal& j) : j(j) {}
  void LoadNewRandomShapes() override { j.Add("deal"); }
  Journal& j;
};

// Answers at once, or when told to (pending), with the scripted answer.
struct FakeMonitor : zolt::IProgressChecker {
  // holdNext works for one call only. That call gets a fresh completion source and stays suspended
  // until the test sets a result on pending; later calls answer with canGoOn again.
  engine::Task<bool> CanProgressMore() override {
    ++calls;
    if (!holdNext) co_return canGoOn;
    holdNext = false;
    pending = engine::CompletionSource<bool>();
    co_return co_await pending;
  }
  bool canGoOn = true;
  bool holdNext = false;
  int calls = 0;
  engine::CompletionSource<bool> pending;
};

struct FakeRescue : zolt::IGameOverInterruptController {
  engine::Task<bool> Interrupt() override {
    ++calls;
    co_return saves;
  }
  bool saves = false;
  int calls = 0;
};

struct FakeSequence : zolt::IGameOverSequencePlayer {
  engine::Task<> Play() override {
    ++plays;
    co_return;
  }
  int plays = 0;
};

struct FakeUI : zolt::IGameOverUI {
  void PlayGameOverUI() override { ++shown; }
  int shown = 0;
};

struct FakeGate : zolt::IDropGate {
  void SetAcceptingDrops(bool a) override { open = a; }
  // Starts open, so that a test can see Initialize close it.
  bool open = true;
};

class FakeHandler : public zolt::GameOverHandler {
 public:
  void Handle() override {
    ++handled;
    // Records the placement at the moment of the call, which shows whether RESULT was pushed
    // before the handler ran. The initial HOME cannot be mistaken for it.
    whereOnHandle = GamePlacementStack::Current();
  }
  void HandleRestartOver() override {}
  int handled = 0;
  Placement whereOnHandle = Placement::HOME;
};

class ScriptedProcessor : public zolt::StepProcessor {
 public:
  ScriptedProcessor(Journal& j, std::string name, bool answer, bool should = true)
      : j_(j), name_(std::move(name)), answer_(answer) {
    // With false the group is expected to pass this processor over, and its name never reaches the
    // journal.
    _shouldProcess = should;
  }
  engine::Task<bool> Process() override {
    // Written before the wait and the answer, so a processor that fails is still listed.
    j_.Add(name_);
    // Answers one frame later, so the group has to wait for each processor before it starts the
    // next.
    co_await engine::NextFrame();
    co_return answer_;
  }

 private:
  Journal& j_;
  std::string name_;
  bool answer_;
};

class WaitingInterrupter : public zolt::IGameInterrupter {
 public:
  WaitingInterrupter(Journal& j, std::string name, int ms) : j_(j), name_(std::move(name)), ms_(ms) {}
  engine::Task<> Interrupt() override {
    j_.Add(name_ + " start");
    co_await engine::Delay(ms_);
    j_.Add(name_ + " end");
  }

 private:
  Journal& j_;
  std::string name_;
  int ms_;
};

// The placement stack is static while everything else is built anew for each test. Init is kept
// out of SetUp so that a test can add step processors or choose its own parts first.
class PipelineTest : public ::testing::Test {
 protected:
  PipelineTest()
      : backendPtr_(std::make_unique<engine::HeadlessBackend>(engine::EngineConfig{"", 5, false})),
        backend_(*backendPtr_),
        tray_(journal_) {}

  void SetUp() override {
    GamePlacementStack::Clear();
    GamePlacementStack::Push(Placement::HOME);
    // INGAME on top of HOME is where a running game stands; the game over puts RESULT above it.
    GamePlacementStack::Push(Placement::INGAME);
    root_ = &backend_.engine().CreateObject("Game");
    env_ = &root_->AddComponent<zolt::GameEnvironment>();
    handler_ = &root_->AddComponent<FakeHandler>();
    auto& steps = root_->AddChild("Steps");
    group_ = &steps.AddComponent<zolt::StepProcessorGroup>();
    stepsGo_ = &steps;
    pipeline_ = &root_->AddChild("Pipeline").AddComponent<zolt::NormalGamePlayPipeline>();
  }
  void TearDown() override {
    // The machine stops with the engine: it pops what it pushed first.
    backendPtr_.reset();
    // Cleared only after the engine is gone. The other way round, the stopping machine would pop
    // from a stack that is already empty. backend_ refers to a destroyed object from the reset on.
    GamePlacementStack::Clear();
  }

  void Init() {
    // The group has to be initialized after the processors are attached and before the pipeline is
    // handed the group.
    group_->Initialize();
    zolt::NormalGamePlayPipeline::Parts parts;
    parts.tray = &tray_;
    parts.progressMonitor = &monitor_;
    parts.gameOverHandler = handler_;
    parts.gameOverSequencePlayer = &sequence_;
    parts.gameOverUI = &ui_;
    parts.stepProcessorGroup = group_;
    parts.gameOverInterruptController = &rescue_;
    parts.dropGate = &gate_;
    pipeline_->Initialize(parts);
  }
  // The task is not awaited; the tests move it on by stepping frames and look at the state in
  // between.
  void Start() { pipeline_->StartProgress(true).Forget(); }
  void Frame() { backend_.Step(); }
  const Korvi::State* State() const { return pipeline_->CurrentState(); }
  const Korvi::State* Wait() const { return &pipeline_->WaitPlayerActionState(); }

  // Members are initialized in the order of declaration: backendPtr_ must precede the reference
  // backend_, and journal_ must precede tray_, which keeps a reference to it.
  std::unique_ptr<engine::HeadlessBackend> backendPtr_;
  engine::HeadlessBackend& backend_;
  Journal journal_;
  FakeTray tray_;
  FakeMonitor monitor_;
  FakeRescue rescue_;
  FakeSequence sequence_;
  FakeUI ui_;
  FakeGate gate_;
  engine::GameObject* root_ = nullptr;
  engine::GameObject* stepsGo_ = nullptr;
  zolt::GameEnvironment* env_ = nullptr;
  FakeHandler* handler_ = nullptr;
  zolt::StepProcessorGroup* group_ = nullptr;
  zolt::NormalGamePlayPipeline* pipeline_ = nullptr;
};

TEST_F(PipelineTest, NewGameDealsThenChecksNextFrameThenWaitsWithTheGateOpen) {
  Init();
  EXPECT_EQ(&env_->Get<zolt::IGamePlayPipeline>(), pipeline_);
  EXPECT_FALSE(gate_.open);  // closed until the loop waits for the player
  Start();
  EXPECT_EQ(State(), &pipeline_->LoadNewShapesState());
  // The deal happens within Start itself, while the progress check waits for the next frame.
  EXPECT_EQ(journal_.lines, std::vector<std::string>{"deal"});
  EXPECT_EQ(monitor_.calls, 0);
  Frame();
  EXPECT_EQ(State(), &pipeline_->CheckProgressState());
  EXPECT_EQ(monitor_.calls, 1);
  EXPECT_FALSE(gate_.open);
  Frame();
  EXPECT_EQ(State(), Wait());
  EXPECT_TRUE(gate_.open);
}

TEST_F(PipelineTest, AnItemUseEndsTheWaitAndTheTurnComesRoundWithoutADeal) {
  Init();
  Start();
  Frame();
  Frame();
  ASSERT_EQ(State(), Wait());
  zolt::EventBroadcaster::Broadcast(zolt::PlayerActInGame(zolt::PlayerActInGame::Type::UseItem));
  EXPECT_FALSE(gate_.open);  // a second drop in the same frame is refused
  // A second action before the switch does not count twice.
  zolt::EventBroadcaster::Broadcast(zolt::PlayerActInGame());
  // The way back to the wait takes four frames: process the step, load shapes, check progress,
  // wait.
  Frame();
  EXPECT_EQ(State(), &pipeline_->ProcessStepState());
  EXPECT_FALSE(gate_.open);
  Frame();
  EXPECT_EQ(State(), &pipeline_->LoadNewShapesState());
  Frame();
  EXPECT_EQ(State(), &pipeline_->CheckProgressState());
  Frame();
  EXPECT_EQ(State(), Wait());
  // The tray is asked each turn; it deals only when empty (its own rule).
  EXPECT_EQ(journal_.lines, (std::vector<std::string>{"deal", "deal"}));
  // Actions outside the wait are not heard.
  EXPECT_EQ(zolt::EventBroadcaster::HandlerCount(typeid(zolt::PlayerActInGame)), 1u);
}

TEST_F(PipelineTest, AFailingProcessorSkipsTheRestAndEndsTheGameUntilARestart) {
  stepsGo_->AddComponent<ScriptedProcessor>(journal_, "idle", true, false);
  stepsGo_->AddComponent<ScriptedProcessor>(journal_, "first", true);
  // The group also takes processors from child objects, after those on its own object. "stop"
  // answers false, so "c" must not run.
  stepsGo_->AddChild("b").AddComponent<ScriptedProcessor>(journal_, "stop", false);
  stepsGo_->AddChild("c").AddComponent<ScriptedProcessor>(journal_, "never", true);
  Init();
  Start();
  backend_.RunUntil([&] { return State() == Wait(); }, 10);
  zolt::EventBroadcaster::Broadcast(zolt::PlayerActInGame());
  backend_.RunUntil([&] { return State() == &pipeline_->HandleGameOverState(); }, 20);
  ASSERT_EQ(State(), &pipeline_->HandleGameOverState());
  // "idle" is missing because it should not process and "never" because it comes after the
  // failure. A single "deal" shows that no new turn began.
  EXPECT_EQ(journal_.lines, (std::vector<std::string>{"deal", "first", "stop"}));
  EXPECT_EQ(handler_->handled, 1);
  EXPECT_EQ(handler_->whereOnHandle, Placement::RESULT);
  EXPECT_EQ(sequence_.plays, 1);
  EXPECT_EQ(ui_.shown, 1);
  backend_.RunFrames(5);
  EXPECT_EQ(State(), &pipeline_->HandleGameOverState());  // it stays there

  Start();  // the restart stops the machine (popping RESULT) and deals again
  EXPECT_EQ(GamePlacementStack::Current(), Placement::INGAME);
  EXPECT_EQ(State(), &pipeline_->LoadNewShapesState());
}

TEST_F(PipelineTest, NothingFitsAsksTheRescue) {
  struct Case {
    bool saves;
    bool endsInGameOver;
  };
  for (Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.saves);
    // The machine exists only after Init, so this runs in the first round alone. The second round
    // restarts the same pipeline, and the counters run on across both.
    if (!pipeline_->Machine()) Init();
    monitor_.canGoOn = false;
    rescue_.saves = c.saves;
    Start();
    Frame();  // CheckProgress
    Frame();  // CheckInterrupt
    EXPECT_EQ(State(), &pipeline_->CheckInterruptState());
    // The check has already answered false by now, so the outcome of this frame hangs on the
    // rescue alone.
    monitor_.canGoOn = true;
    Frame();
    // The cast gives both branches a common type, since the two states are of different classes.
    const Korvi::State* expected = c.endsInGameOver ? static_cast<const Korvi::State*>(&pipeline_->HandleGameOverState())
                                                : &pipeline_->LoadNewShapesState();
    EXPECT_EQ(State(), expected);
  }
  // One call in each round, while only the round without a saving rescue reaches the handler.
  EXPECT_EQ(rescue_.calls, 2);
  EXPECT_EQ(handler_->handled, 1);
}

TEST_F(PipelineTest, AForcedGameOverGoesToTheRescueAndALateCheckAnswerIsDropped) {
  Init();
  // Keeps the first check unanswered, so that the forced game over arrives while the machine is
  // still in that state.
  monitor_.holdNext = true;
  Start();
  Frame();
  ASSERT_EQ(State(), &pipeline_->CheckProgressState());
  pipeline_->ForceGameOver();
  Frame();
  EXPECT_EQ(State(), &pipeline_->CheckInterruptState());
  pipeline_->ForceGameOver();  // ignored: already there
  // The check of the state that was left answers now: nothing happens.
  monitor_.pending.TrySetResult(false);
  rescue_.saves = false;
  Frame();
  EXPECT_EQ(State(), &pipeline_->HandleGameOverState());
  pipeline_->ForceGameOver();  // after the game over: not settled twice
  backend_.RunFrames(3);
  EXPECT_EQ(State(), &pipeline_->HandleGameOverState());
  // Still one call each, although the game over was forced three times and the late answer was a
  // false that would otherwise ask the rescue too.
  EXPECT_EQ(rescue_.calls, 1);
  EXPECT_EQ(handler_->handled, 1);
}

TEST_F(PipelineTest, QueuedInterruptersRunInOrderBeforeTheFirstTurn) {
  Init();
  // Declared in the test because the pipeline is given references, so both must outlive the run.
  // The first takes longer than the second: run side by side, "b end" would come before "a end".
  WaitingInterrupter a(journal_, "a", 100), b(journal_, "b", 50);
  pipeline_->EnqueueInterrupter(a);
  pipeline_->EnqueueInterrupter(b);
  Start();
  // No state is entered while the queue is running, and the deal waits for it as well.
  EXPECT_EQ(State(), nullptr);
  backend_.RunUntil([&] { return State() != nullptr; }, 100);
  EXPECT_EQ(journal_.lines, (std::vector<std::string>{"a start", "a end", "b start", "b end", "deal"}));
}

TEST_F(PipelineTest, AFailingCheckLogsAndStaysInItsState) {
  struct Throwing : zolt::IProgressChecker {
    engine::Task<bool> CanProgressMore() override {
      // The co_return below makes this function a coroutine, so the exception travels through the
      // task to whoever awaits it instead of leaving the call directly.
      throw std::runtime_error("broken");
      co_return true;
    }
  } throwing;
  group_->Initialize();
  // The game-over UI and the drop gate are not filled in; this test gets no further than the
  // check.
  zolt::NormalGamePlayPipeline::Parts parts;
  parts.tray = &tray_;
  parts.progressMonitor = &throwing;
  parts.gameOverHandler = handler_;
  parts.gameOverSequencePlayer = &sequence_;
  parts.stepProcessorGroup = group_;
  parts.gameOverInterruptController = &rescue_;
  pipeline_->Initialize(parts);
  // Has to exist before the start to catch the message.
  engine::LogCapture log;
  Start();
  // The first frame enters the check, and the others would show a machine that moved on after the
  // error.
  backend_.RunFrames(3);
  EXPECT_EQ(State(), &pipeline_->CheckProgressState());
  EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "CheckProgress failed: broken"));
}

}  // namespace
