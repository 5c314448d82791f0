/*
 * Checks how a shape factory repeats a draw that its conditions refuse. A counting factory
 * replaces the real dealing and returns null shapes, so the test looks only at how often
 * PullShapes called PullShapesImpl, which round was loaded and whether a warning was logged. The
 * round comes from a getter registered in the environment before the factory is initialized.
 */
#include <gtest/gtest.h>

#include "core/environment/GameEnvironment.h"
#include "core/shapes/IRoundGetter.h"
#include "core/shapes/ShapeFactory.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/reactive/ReactiveProperty.h"

namespace {

struct Rounds : zolt::IRoundGetter {
  engine::ReadOnlyReactiveProperty<int> RoundOfSet() const override { return round.AsReadOnly(); }
  engine::ReactiveProperty<int> round{1};
};

// Deals sets tagged by how many were drawn.
class CountingFactory : public zolt::ShapeFactory {
 public:
  int pulls = 0;
  int roundSeen = -1;

 protected:
  std::vector<const zolt::Shape*> PullShapesImpl(int count) override {
    ++pulls;
    roundSeen = _roundLoaded;
    return std::vector<const zolt::Shape*>(static_cast<size_t>(count), nullptr);
  }
};

// Refuses the first `refusals` sets.
struct Refuse : zolt::FactoryCondition {
  explicit Refuse(int n) : refusals(n) {}
  // The post-increment compares the number of earlier calls: with refusals at 2 the first two sets
  // are refused and the third passes.
  bool Check(const std::vector<const zolt::Shape*>&, zolt::GameEnvironment&) override { return calls++ >= refusals; }
  int refusals;
  int calls = 0;
};

struct Always : zolt::FactoryCondition {
  bool Check(const std::vector<const zolt::Shape*>&, zolt::GameEnvironment&) override { return ++calls > 0; }
  int calls = 0;
};

TEST(ShapeFactoryTest, ConditionsRepeatThePullAndTheRetryIsBounded) {
  engine::Engine e({"", 1, false});
  auto& env = e.CreateObject("play").AddComponent<zolt::GameEnvironment>();
  Rounds rounds;
  env.Register<zolt::IRoundGetter>(rounds);

  struct Case {
    int refusals;
    int pulls;
    bool warned;
  } cases[] = {{0, 1, false}, {2, 3, false}, {1000, zolt::ShapeFactory::kMaxPullAttempts, true}};
  for (const Case& c : cases) {
    CountingFactory f;
    auto always = std::make_shared<Always>();
    auto refuse = std::make_shared<Refuse>(c.refusals);
    f.conditions = {always, refuse};
    f.Initialize(env);
    // Changed after Initialize, so roundSeen shows that the factory follows the round up to the
    // pull.
    rounds.round.SetValue(c.refusals + 1);
    engine::LogCapture log;
    // With 1000 refusals a full set still comes back once the limit is reached.
    EXPECT_EQ(f.PullShapes(3).size(), 3u);
    EXPECT_EQ(f.pulls, c.pulls);
    EXPECT_EQ(always->calls, c.pulls);  // every condition again from the first
    EXPECT_EQ(f.roundSeen, c.refusals + 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), c.warned ? 1 : 0);
  }
}

}  // namespace
