// The chain of boot steps: which steps run, in which order, one at a time; what a
// failing step and an impossible dependency do; what is left afterwards.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/environment/LoadingSystem.h"
#include "engine/async/CompletionSource.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "shell/boot/SystemLoader.h"
#include "shell_base/boot/loader/Loader.h"

namespace {

// A step that writes its name into the run's order; it can fail, or wait for the
// test to let it finish.
class Step : public zolt::Loader {
 public:
  Step(std::vector<std::string>& order, int& running, bool fails, engine::CompletionSource<>* gate)
      : order_(order), running_(running), fails_(fails), gate_(gate) {}
  engine::Task<> LoadSelf() override {
    EXPECT_EQ(running_, 0) << "two steps ran at once";
    ++running_;
    order_.push_back(gameObject().name());
    if (gate_) co_await *gate_;
    --running_;
    if (fails_) throw std::runtime_error(gameObject().name() + " broke");
  }

 private:
  std::vector<std::string>& order_;
  int& running_;
  bool fails_;
  engine::CompletionSource<>* gate_;
};

class BootChainTest : public ::testing::Test {
 protected:
  struct StepDef {
    StepDef(std::string n, std::vector<std::string> d, bool f = false, bool a = true, std::string p = {})
        : name(std::move(n)), deps(std::move(d)), fails(f), active(a), parent(std::move(p)) {}
    std::string name;
    std::vector<std::string> deps;
    bool fails;
    bool active;
    std::string parent;  // empty: a child of the chain's object
  };

  // The chain's object holds one step per definition, in the given sibling order.
  zolt::SystemLoader& Build(const std::vector<StepDef>& defs) {
    root = &backend.engine().ActiveScene().CreateObject("Boot");
    auto& chain = root->AddComponent<zolt::SystemLoader>(loading);
    std::map<std::string, engine::GameObject*> objects{{"", root}};
    for (const StepDef& s : defs) {
      engine::GameObject& go = objects.at(s.parent)->AddChild(s.name);
      objects[s.name] = &go;
      steps[s.name] = &go.AddComponent<Step>(order, running, s.fails, gates.contains(s.name) ? &gates[s.name] : nullptr);
    }
    for (const StepDef& s : defs) {
      for (const std::string& d : s.deps) steps.at(s.name)->dependencies.push_back(steps.at(d));
      if (!s.active) objects.at(s.name)->SetActive(false);
    }
    return chain;
  }

  engine::HeadlessBackend backend{{"", 1, false}};
  zolt::LoadingSystem loading;
  engine::GameObject* root = nullptr;
  std::map<std::string, Step*> steps;
  std::map<std::string, engine::CompletionSource<>> gates;
  std::vector<std::string> order;
  int running = 0;
  engine::LogCapture log;
};

TEST_F(BootChainTest, StepsRunOnceTheirDependenciesAreDone) {
  const struct Case {
    const char* what;
    std::vector<StepDef> defs;
    std::vector<std::string> order;
  } cases[] = {
      {"no steps", {}, {}},
      {"no dependencies: hierarchy order", {{"A", {}}, {"B", {}}, {"C", {}}}, {"A", "B", "C"}},
      // A step that is not ready goes behind every step still waiting.
      {"X needs Y", {{"X", {"Y"}}, {"Y", {}}, {"Z", {}}}, {"Y", "Z", "X"}},
      {"a chain backwards", {{"A", {"B"}}, {"B", {"C"}}, {"C", {}}}, {"C", "B", "A"}},
      {"depth first through children", {{"P", {}}, {"P1", {}, false, true, "P"}, {"Q", {}}}, {"P", "P1", "Q"}},
      {"an inactive step does not run", {{"A", {}}, {"Off", {}, false, false}, {"B", {}}}, {"A", "B"}},
      {"a step under an inactive object does not run",
       {{"Off", {}, false, false}, {"Under", {}, false, true, "Off"}, {"B", {}}},
       {"B"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    steps.clear();
    order.clear();
    log.Clear();
    zolt::SystemLoader& chain = Build(c.defs);
    auto task = chain.Load();
    ASSERT_TRUE(task.IsDone());
    task.Result();
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(loading.LoadingCount().Value(), 0);
    // Each step's lines surround its work; the chain's lines surround everything.
    std::vector<std::string> lines;
    for (const auto& e : log.Entries()) lines.push_back(e.text);
    std::vector<std::string> expected{"SystemLoader :: Start loading"};
    for (const std::string& s : c.order) {
      expected.push_back(s + " :: Start loading");
      expected.push_back(s + " :: Loading done");
    }
    expected.push_back("SystemLoader :: Loading done");
    EXPECT_EQ(lines, expected);
    // The finished steps and the chain go at the end of the frame.
    for (const std::string& s : c.order) EXPECT_TRUE(steps.at(s)->gameObject().IsPendingDestroy()) << s;
    EXPECT_TRUE(root->IsPendingDestroy());
    backend.Step();
  }
}

TEST_F(BootChainTest, OneStepAtATimeAcrossFrames) {
  gates["A"];
  gates["B"];
  zolt::SystemLoader& chain = Build({{"A", {}}, {"B", {"A"}}, {"C", {}}});
  auto task = chain.Load();
  backend.RunFrames(3);
  EXPECT_EQ(order, (std::vector<std::string>{"A"}));
  EXPECT_EQ(loading.LoadingCount().Value(), 1);
  // B is ready once A is done and comes before C; C waits for B to finish.
  gates["A"].TrySetResult();
  backend.RunFrames(3);
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B"}));
  EXPECT_FALSE(task.IsDone());
  gates["B"].TrySetResult();
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "C"}));
  ASSERT_TRUE(task.IsDone());
  task.Result();
  EXPECT_EQ(loading.LoadingCount().Value(), 0);
}

TEST_F(BootChainTest, AFailingStepStopsTheChainAndKeepsTheLock) {
  zolt::SystemLoader& chain = Build({{"A", {}}, {"Bad", {}, true}, {"C", {}}});
  auto task = chain.Load();
  ASSERT_TRUE(task.IsFaulted());
  EXPECT_THROW(task.Result(), std::runtime_error);
  EXPECT_EQ(order, (std::vector<std::string>{"A", "Bad"}));
  EXPECT_EQ(loading.LoadingCount().Value(), 1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Bad :: Start loading"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Bad :: Loading done"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "SystemLoader :: Loading done"));
  EXPECT_FALSE(steps.at("A")->gameObject().IsPendingDestroy());
  EXPECT_FALSE(root->IsPendingDestroy());
}

// A dependency that can never finish fails the chain at once, naming what waits
// for what, instead of spinning on the main thread.
TEST_F(BootChainTest, ImpossibleDependenciesAreReportedAtOnce) {
  const struct Case {
    const char* what;
    std::vector<StepDef> defs;
    std::vector<std::string> ran;
    std::string named;
  } cases[] = {
      {"a cycle", {{"A", {}}, {"X", {"Y"}}, {"Y", {"X"}}, {"Z", {}}}, {"A", "Z"}, "X (waits for Y) Y (waits for X)"},
      {"a step waiting for itself", {{"Self", {"Self"}}}, {}, "Self (waits for Self)"},
      {"a dependency that is not an active step", {{"Off", {}, false, false}, {"B", {"Off"}}, {"C", {}}}, {"C"},
       "B (waits for Off)"},
      {"behind a cycle", {{"W", {"X"}}, {"X", {"Y"}}, {"Y", {"X"}}}, {}, "W (waits for X)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    steps.clear();
    order.clear();
    const int locksBefore = loading.LoadingCount().Value();
    zolt::SystemLoader& chain = Build(c.defs);
    auto task = chain.Load();
    ASSERT_TRUE(task.IsDone());
    try {
      task.Result();
      ADD_FAILURE() << "the chain finished";
    } catch (const zolt::LoaderDependencyError& e) {
      EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
    }
    EXPECT_EQ(order, c.ran);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, c.named));
    EXPECT_EQ(loading.LoadingCount().Value(), locksBefore + 1);
  }
}

}  // namespace
