/*
 * Exercises the object pools, the component group enabler and the in-place shuffle. Both pools
 * follow one cycle: Get builds an item only when no idle one waits, Retrieve queues an item, and
 * idle items come out in the order they went in. The fixture supplies a headless engine, and tests
 * that destroy an object step the backend before checking what the pool or enabler kept. The
 * shuffle test draws from the engine's global generator, so it seeds that generator first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "framework/pool/ArrayExtension.h"
#include "framework/pool/ComponentGroupEnabler.h"
#include "framework/pool/ComponentGroupRegister.h"
#include "framework/pool/ObjectPool.h"
#include "framework/pool/ObjectPoolNonMB.h"

using namespace Korvi;

namespace {

struct Pooled : engine::Component {
  int value = 0;
};

class PoolTest : public ::testing::Test {
 protected:
  // Declaration order matters here: members are initialised from top to bottom, and both
  // references below are taken from this backend.
  engine::HeadlessBackend backend{{"", 3, false}};
  engine::Engine& eng = backend.engine();
  engine::GameObject& parent = eng.CreateObject("pool");
  engine::Prefab prefab{"Effect", [](engine::GameObject& go) { go.AddComponent<Pooled>(); }};
};

TEST(ObjectPoolNonMB, MakesOnlyWhenEmptyAndHandsOutOldestFirst) {
  int made = 0;
  ObjectPoolNonMB<std::shared_ptr<int>> pool([&] { return std::make_shared<int>(++made); });
  auto a = pool.Get();
  auto b = pool.Get();
  EXPECT_EQ(made, 2);
  // Returned in the reverse of the order they were taken, so the next two calls tell a queue from
  // a stack: a stack would hand out a first.
  pool.Retrieve(b);
  pool.Retrieve(a);
  EXPECT_EQ(pool.Get(), b);
  EXPECT_EQ(pool.Get(), a);
  EXPECT_EQ(made, 2);
}

TEST_F(PoolTest, CopiesAreActiveWhenOutAndWaitInactiveUnderTheParent) {
  ObjectPool<Pooled> pool(prefab, parent);
  Pooled& a = pool.Get();
  Pooled& b = pool.Get();
  EXPECT_NE(&a, &b);
  EXPECT_TRUE(a.gameObject().activeSelf());
  EXPECT_EQ(a.gameObject().parent(), &parent);

  engine::GameObject& elsewhere = eng.CreateObject("board");
  // Moved under another object so the later parent check shows that Retrieve itself puts the copy
  // back under the pool's parent.
  a.transform().SetParent(&elsewhere.transform());
  pool.Retrieve(a);
  pool.Retrieve(b);
  EXPECT_FALSE(a.gameObject().activeSelf());
  EXPECT_EQ(a.gameObject().parent(), &parent);
  EXPECT_EQ(&pool.Get(), &a);
  EXPECT_EQ(&pool.Get(), &b);
  EXPECT_EQ(parent.children().size(), 2u);  // nothing new was made
}

TEST_F(PoolTest, AnIdleCopyDestroyedMeanwhileIsDroppedNotHandedOut) {
  ObjectPool<Pooled> pool(prefab, parent);
  Pooled& a = pool.Get();
  Pooled& b = pool.Get();
  pool.Retrieve(a);
  pool.Retrieve(b);
  // The destroyed copy is the older idle one and so next in line; getting b next shows that it was
  // passed over.
  eng.Destroy(a.gameObject());
  backend.Step();
  EXPECT_EQ(pool.IdleCount(), 1u);
  EXPECT_EQ(&pool.Get(), &b);
  Pooled& fresh = pool.Get();  // pool empty again: a new copy, not the destroyed one
  EXPECT_TRUE(fresh.gameObject().activeSelf());
  EXPECT_FALSE(fresh.IsDestroyed());
}

TEST_F(PoolTest, EnablerKeepsEachComponentOnceAndForgetsDestroyedOnes) {
  ComponentGroupEnabler enabler;
  auto& go = eng.CreateObject("group");
  auto& c1 = go.AddComponent<Pooled>();
  auto& other = eng.CreateObject("other");
  auto& c2 = other.AddComponent<Pooled>();
  go.AddComponent<ComponentGroupRegister>(enabler, std::vector<engine::Component*>{&c1, &c2});
  // A second registration of c1 must neither add an entry nor change the order.
  enabler.Register({&c1});
  EXPECT_EQ(enabler.Components(), (std::vector<engine::Component*>{&c1, &c2}));

  enabler.Disable();
  EXPECT_FALSE(c1.enabled());
  EXPECT_FALSE(c2.enabled());
  eng.Destroy(other);
  backend.Step();
  enabler.Enable();  // must not touch the destroyed one
  EXPECT_TRUE(c1.enabled());
  EXPECT_EQ(enabler.Components(), (std::vector<engine::Component*>{&c1}));
}

TEST(ArrayExtensionShuffle, SwapsInPlaceKeepingTheElements) {
  engine::Random::Global().Seed(11);
  std::vector<int> one{7};
  // With one element both positions of every swap are 0, so even 50 swaps change nothing.
  ArrayExtension::Shuffle(std::span<int>(one), 50);
  EXPECT_EQ(one, std::vector<int>{7});

  std::vector<int> v{1, 2, 3, 4, 5, 6, 7, 8};
  auto copy = v;
  ArrayExtension::Shuffle(std::span<int>(v), 0);
  ArrayExtension::Shuffle(std::span<int>(v), -3);
  EXPECT_EQ(v, copy);
  ArrayExtension::Shuffle(std::span<int>(v), 40);
  // Random swaps could in principle restore the starting order; the fixed seed makes the outcome
  // the same on each run.
  EXPECT_NE(v, copy);
  std::sort(v.begin(), v.end());
  EXPECT_EQ(v, copy);

  // Each swap draws two positions from the engine's generator, in order.
  engine::Random::Global().Seed(5);
  engine::Random probe(5);
  std::vector<int> w{0, 1, 2};
  std::vector<int> expected = w;
  // Separate declarators are evaluated left to right, so i gets the first draw and j the second;
  // as two arguments of one call their order would be unspecified.
  int i = probe.Range(0, 3), j = probe.Range(0, 3);
  std::swap(expected[i], expected[j]);
  ArrayExtension::Shuffle(std::span<int>(w), 1);
  EXPECT_EQ(w, expected);
}

}  // namespace
