/*
 * Checks the order in which the engine calls component hooks, how scenes load and unload, how
 * transforms behave under a new parent, and the random ranges. Probe components append each hook
 * call to a trace that belongs to the running fixture, reached through a global pointer. Tests act
 * on objects, step the backend and compare the trace, clearing it between phases so that each
 * comparison covers one phase.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {

// Null outside a SceneTest, in which case probes record nothing.
std::vector<std::string>* gTrace = nullptr;

class Probe : public Component {
 public:
  explicit Probe(std::string n) : n_(std::move(n)) {}
  void Awake() override { T("awake"); }
  void OnEnable() override { T("enable"); }
  void Start() override { T("start"); }
  void Update() override { T("update"); }
  void LateUpdate() override { T("late"); }
  void OnDisable() override { T("disable"); }
  void OnDestroy() override { T("destroy"); }

 private:
  void T(const char* what) {
    if (gTrace) gTrace->push_back(n_ + ":" + what);
  }
  std::string n_;
};

class SceneTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so trace already exists when its address is taken.
  SceneTest() { gTrace = &trace; }
  ~SceneTest() override {
    gTrace = nullptr;  // the backend's shutdown destroys what is left untraced
  }
  std::vector<std::string> trace;
  HeadlessBackend backend{{"", 1, false}};
  Engine& e() { return backend.engine(); }
};

TEST_F(SceneTest, ComponentLifecycleOrder) {
  GameObject& go = e().CreateObject("a");
  // Awake and OnEnable run inside AddComponent; Start waits for the first step.
  go.AddComponent<Probe>("a");
  EXPECT_EQ(trace, (std::vector<std::string>{"a:awake", "a:enable"}));
  trace.clear();
  backend.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"a:start", "a:update", "a:late"}));
  trace.clear();
  // OnDisable comes at once and the step while inactive adds nothing. Reactivating calls only
  // OnEnable, since Awake and Start run once.
  go.SetActive(false);
  backend.Step();
  go.SetActive(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"a:disable", "a:enable"}));
  trace.clear();
  // The object still gets a full update in the frame that ends with its destruction.
  e().Destroy(go);
  EXPECT_TRUE(trace.empty());  // at the end of the frame
  backend.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"a:update", "a:late", "a:disable", "a:destroy"}));
}

TEST_F(SceneTest, InactiveObjectsWakeWhenFirstActivatedAndDisabledComponentsSkipUpdates) {
  GameObject& parent = e().CreateObject("p");
  // A component added under an inactive parent is not even awakened until the parent is activated.
  parent.SetActive(false);
  GameObject& child = parent.AddChild("c");
  Probe& probe = child.AddComponent<Probe>("c");
  backend.Step();
  EXPECT_TRUE(trace.empty());
  parent.SetActive(true);
  EXPECT_EQ(trace, (std::vector<std::string>{"c:awake", "c:enable"}));
  trace.clear();
  probe.SetEnabled(false);
  backend.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"c:disable"}));
}

TEST_F(SceneTest, ScenesLoadAndUnloadAdditivelyAndFindComponents) {
  e().RegisterScene("Game", [](Scene& s) {
    GameObject& root = s.CreateObject("root");
    root.AddChild("mid").AddChild("leaf").AddComponent<Probe>("leaf");
  });
  Task<Scene*> load = e().LoadSceneAsync("Game");
  EXPECT_FALSE(load.IsDone());
  backend.Step();
  ASSERT_TRUE(load.IsDone());
  Scene* scene = load.Result();
  GameObject* root = scene->Find("root");
  ASSERT_NE(root, nullptr);
  GameObject* leaf = root->FindChild("mid")->FindChild("leaf");
  EXPECT_EQ(root->GetComponentInChildren<Probe>(), leaf->GetComponent<Probe>());
  EXPECT_EQ(leaf->GetComponentInParent<Probe>(), leaf->GetComponent<Probe>());
  // The parent search only climbs, so the probe further down is not found from the root.
  EXPECT_EQ(root->GetComponentInParent<Probe>(), nullptr);
  trace.clear();
  Task<> unload = e().UnloadSceneAsync("Game");
  // The name stops resolving as soon as unloading is requested, before the task is done.
  EXPECT_EQ(e().GetScene("Game"), nullptr);
  backend.Step();
  // Allows the unload a second frame; the extra step runs only if the first was not enough.
  EXPECT_TRUE(unload.IsDone() || (backend.Step(), unload.IsDone()));
  EXPECT_NE(std::find(trace.begin(), trace.end(), "leaf:destroy"), trace.end());
}

TEST_F(SceneTest, ReparentingKeepsWorldOrLocalValues) {
  GameObject& a = e().CreateObject("a");
  a.transform().SetLocalPosition({10, 0, 0});
  a.transform().SetLocalScale({2, 2, 1});
  GameObject& b = e().CreateObject("b");
  b.transform().SetLocalPosition({14, 4, 0});
  // With true the world position is kept: local x becomes (14 - 10) / 2 = 2 and local y 4 / 2 = 2.
  // With false, as for c below, the local values stay and world x becomes 10 + 1 * 2 = 12.
  b.transform().SetParent(&a.transform(), true);
  EXPECT_FLOAT_EQ(b.transform().localPosition().x, 2);
  EXPECT_FLOAT_EQ(b.transform().localPosition().y, 2);
  EXPECT_FLOAT_EQ(b.transform().position().x, 14);
  GameObject& c = e().CreateObject("c");
  c.transform().SetLocalPosition({1, 1, 0});
  c.transform().SetParent(&a.transform(), false);
  EXPECT_FLOAT_EQ(c.transform().position().x, 12);
  EXPECT_EQ(a.transform().childCount(), 2);
  c.transform().SetAsFirstSibling();
  EXPECT_EQ(a.transform().GetChild(0), &c.transform());
}

TEST(RandomTest, RangesAndSeeds) {
  Random r(42), r2(42);
  bool sawMin = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    sawMin |= v == 3;
    EXPECT_EQ(v, r2.Range(3, 6));
    float f = r.Range(0.5f, 1.5f);
    // The result is unused, but r2 must make the same draws as r, or the two sequences would drift
    // apart. Integer ranges leave out the upper bound, while the float check accepts it.
    r2.Range(0.5f, 1.5f);
    ASSERT_GE(f, 0.5f);
    ASSERT_LE(f, 1.5f);
  }
  EXPECT_TRUE(sawMin);
  // An empty integer range gives its lower bound.
  EXPECT_EQ(r.Range(5, 5), 5);
}

}  // namespace
