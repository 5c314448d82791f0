/*
 * Checks how a UIElementGroup moves its progress between 0 and 1, and how the fade, scale and
 * slide elements below it turn that progress into alpha, scale and position. Each test builds
 * groups on a headless canvas and steps the backend by hand, so frames pass only when a test asks
 * for them. Progress and completion are observed through the group's two events. Elements added to
 * a group get one frame to start before their state is checked. The last test reaches its groups
 * through a UIElementGroupController instead.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/transition/FadeImageElement.h"
#include "framework/ui/transition/ScaleElement.h"
#include "framework/ui/transition/SlideElement.h"
#include "framework/ui/transition/UIElementGroup.h"
#include "framework/ui/transition/UIElementGroupController.h"
#include "framework/ui/transition/UIElementGroupRegister.h"

using namespace engine;
using KorviCorp::UI::FadeImageElement;
using KorviCorp::UI::SlideElement;
using KorviCorp::UI::UIElementGroup;

namespace {

class TransitionTest : public ::testing::Test {
 protected:
  TransitionTest() : backend({"", 1, false}) {
    canvas = &backend.engine().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
  }
  // The object is inactive while its size and turnedOnOnStart are set, so the group wakes with
  // both in place. Setting the flag on an active object could come too late for its start.
  UIElementGroup& MakeGroup(Vec2 size = {800, 1000}, bool on = false) {
    auto& go = canvas->AddChild("group");
    go.SetActive(false);
    RectTransform::Ensure(go).SetSizeDelta(size);
    auto& g = go.AddComponent<UIElementGroup>();
    g.turnedOnOnStart = on;
    go.SetActive(true);
    return g;
  }
  template <typename T>
  T& AddElement(UIElementGroup& g, Vec2 size = {200, 200}, Vec2 pos = {10, 20}) {
    auto& go = g.gameObject().AddChild("element");
    auto& rt = RectTransform::Ensure(go);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(pos);
    // The Image goes on before T, so it is already there whenever the element looks for it.
    go.AddComponent<Image>();
    return go.AddComponent<T>();
  }
  // Frames until OnTransitionDone, after the call that started the transition.
  int FramesUntilDone(UIElementGroup& g, std::vector<float>* values = nullptr, double frameMs = 1000.0 / 60) {
    bool done = false;
    auto d = g.OnTransitionDone.Subscribe([&](bool) { done = true; });
    auto p = g.OnProgressChanged.Subscribe([&](float v) {
      if (values) values->push_back(v);
    });
    int frames = 0;
    // The cap of 500 frames makes a transition that never reports completion return 500 and fail
    // the caller's range check instead of hanging the run.
    while (!done && frames < 500) {
      backend.Step(frameMs);
      ++frames;
    }
    return frames;
  }

  HeadlessBackend backend;
  GameObject* canvas = nullptr;
};

// 0.35 s at 60 steps a second is 21 steps. With 50 ms frames, real time would need only 7, so the
// same 21 to 22 frames in both passes show that the frame length is ignored.
TEST_F(TransitionTest, TransitionsStepOneSixtiethPerFrameWhateverTheFrameLasts) {
  for (double frameMs : {1000.0 / 60, 1000.0 / 20}) {
    // A new group for each frame length, because the one from the first pass is already on.
    UIElementGroup& g = MakeGroup();
    std::vector<float> values;
    bool doneOn = false;
    auto d = g.OnTransitionDone.Subscribe([&](bool on) { doneOn = on; });
    g.TurnOn(0.35f);
    EXPECT_GT(g.Progress(), 0.0f);  // the first step ran inside the call
    const int frames = FramesUntilDone(g, &values, frameMs);
    EXPECT_GE(frames, 21);
    EXPECT_LE(frames, 22);
    EXPECT_TRUE(doneOn);
    EXPECT_FLOAT_EQ(values.back(), 1.0f);
    for (size_t i = 1; i < values.size(); ++i) EXPECT_GE(values[i], values[i - 1]);
  }
}

// The duration given is for the full way from 1 to 0. Starting at 0.4, a 1 s turn-off needs 0.4 s,
// which is 24 frames.
TEST_F(TransitionTest, AHalfFinishedTransitionReversedTakesItsShareOfTheTime) {
  UIElementGroup& g = MakeGroup();
  g.SetProgress(0.4f);
  std::vector<float> values;
  bool doneOn = true;
  auto d = g.OnTransitionDone.Subscribe([&](bool on) { doneOn = on; });
  g.TurnOff(1.0f);
  const int frames = FramesUntilDone(g, &values);
  EXPECT_GE(frames, 24);
  EXPECT_LE(frames, 25);
  EXPECT_FALSE(doneOn);
  EXPECT_FLOAT_EQ(g.Progress(), 0.0f);
}

TEST_F(TransitionTest, TurningOnWhatIsOnFinishesOneFrameLaterAndIsOnFollowsTheFirstStep) {
  UIElementGroup& g = MakeGroup({800, 1000}, true);
  EXPECT_TRUE(g.IsOn());
  g.TurnOff(0.35f);
  // 40 frames outlast the 21 of the turn-off, so the group is fully off before it is turned on
  // again.
  backend.RunFrames(40);
  bool isOnDuringFirstStep = true;
  auto p = g.OnProgressChanged.Subscribe([&](float) { isOnDuringFirstStep = g.IsOn(); });
  g.TurnOn(0.0f);
  // The progress event of the first step fires before IsOn changes, so a listener still reads the
  // old state, while the caller sees the new one as soon as TurnOn returns.
  EXPECT_FALSE(isOnDuringFirstStep);
  EXPECT_TRUE(g.IsOn());
  EXPECT_FLOAT_EQ(g.Progress(), 1.0f);
  p.Dispose();
  // Subscribing after TurnOn still catches the completion, since even a zero duration reports it
  // on the next frame and not inside the call.
  EXPECT_EQ(FramesUntilDone(g), 1);
  g.TurnOn(0.35f);  // already on
  EXPECT_EQ(FramesUntilDone(g), 1);
}

TEST_F(TransitionTest, ElementsMapTheirRangeAndEqualEndsStep) {
  UIElementGroup& g = MakeGroup();
  auto& late = AddElement<FadeImageElement>(g);
  // Group progress is rescaled to this range: 0.75 gives (0.75 - 0.5) / 0.5 = 0.5 alpha, and
  // anything up to 0.5 gives 0.
  late.animatingRange = {0.5f, 1.0f};
  auto& step = AddElement<FadeImageElement>(g);
  // A range of zero length cannot be divided by, so it acts as a switch: alpha is 0 at 0.29 and 1
  // from 0.3 on.
  step.animatingRange = {0.3f, 0.3f};
  auto& inert = AddElement<FadeImageElement>(g);
  // With the flag off the element leaves the image's own raycast setting alone, so it stays true
  // even at alpha 0. The late element switches its image's setting off while alpha is 0.
  inert.raycastTarget = false;
  backend.Step();  // elements start and show the group's progress
  Image* lateImage = late.GetComponent<Image>();
  Image* stepImage = step.GetComponent<Image>();
  Image* inertImage = inert.GetComponent<Image>();

  struct Case {
    float progress, lateAlpha, stepAlpha;
    bool lateCatches;
  };
  for (const Case& c : {Case{0.0f, 0, 0, false}, Case{0.29f, 0, 0, false}, Case{0.3f, 0, 1, false},
                        Case{0.5f, 0, 1, false}, Case{0.75f, 0.5f, 1, true}, Case{1.0f, 1, 1, true}}) {
    g.SetProgress(c.progress);
    EXPECT_NEAR(lateImage->alpha(), c.lateAlpha, 1e-5) << c.progress;
    EXPECT_NEAR(stepImage->alpha(), c.stepAlpha, 1e-5) << c.progress;
    EXPECT_EQ(lateImage->raycastTarget(), c.lateCatches) << c.progress;
    EXPECT_TRUE(inertImage->raycastTarget());
  }
}

TEST_F(TransitionTest, ElementUnderAGroupThatIsOnStartsInItsOnState) {
  UIElementGroup& g = MakeGroup({800, 1000}, true);
  auto& fade = AddElement<FadeImageElement>(g);
  auto& scale = AddElement<ScaleElement>(g);
  scale.onScale = 1;
  backend.Step();
  EXPECT_FLOAT_EQ(fade.GetComponent<Image>()->alpha(), 1.0f);
  EXPECT_FLOAT_EQ(scale.transform().localScale().x, 1.0f);
  // At progress 0 the scale element deactivates its own object, so it must go on receiving
  // progress while inactive or it could never come back.
  g.SetProgress(0);
  EXPECT_FALSE(scale.gameObject().activeSelf());
  g.SetProgress(0.5f);  // still told while inactive
  EXPECT_TRUE(scale.gameObject().activeSelf());
  EXPECT_FLOAT_EQ(scale.transform().localScale().x, 0.5f);
}

// The expected distances add up to half the group, the whole element and 0.3: upwards 500 + 200 +
// 0.3 = 700.3, sideways 400 + 200 + 0.3 = 600.3. The other axis keeps the resting value, 10 or 20.
TEST_F(TransitionTest, SlideOffPositionsPerSide) {
  struct Case {
    SlideElement::From from;
    Vec2 off;
  };
  for (const Case& c : {Case{SlideElement::From::Up, {10, 700.3f}}, Case{SlideElement::From::Down, {10, -700.3f}},
                        Case{SlideElement::From::Left, {-600.3f, 20}}, Case{SlideElement::From::Right, {600.3f, 20}}}) {
    UIElementGroup& g = MakeGroup({800, 1000});
    auto& slide = AddElement<SlideElement>(g);
    slide.from = c.from;
    backend.Step();
    EXPECT_NEAR(slide.OffPosition().x, c.off.x, 1e-3);
    EXPECT_NEAR(slide.OffPosition().y, c.off.y, 1e-3);
    EXPECT_FALSE(slide.gameObject().activeSelf());
    g.SetProgress(1);
    EXPECT_TRUE(slide.gameObject().activeSelf());
    EXPECT_NEAR(RectTransform::Ensure(slide.gameObject()).anchoredPosition().y, 20, 1e-3);
  }
}

TEST_F(TransitionTest, ControllerDropsGroupsThatWereDestroyed) {
  UIElementGroupController controller;
  UIElementGroup& a = MakeGroup();
  UIElementGroup& b = MakeGroup();
  for (UIElementGroup* g : {&a, &b}) {
    // The register is added while the object is inactive so that its controller pointer is set
    // before it wakes.
    g->gameObject().SetActive(false);
    g->gameObject().AddComponent<UIElementGroupRegister>()._uiElementGroupController = &controller;
    g->gameObject().SetActive(true);
  }
  EXPECT_EQ(controller.Count(), 2);
  // Destroying a group must take it off the controller's list, otherwise the TurnOn below would
  // reach a dead object.
  backend.engine().DestroyImmediate(a.gameObject());
  EXPECT_EQ(controller.Count(), 1);
  controller.TurnOn(0.0f);
  EXPECT_FLOAT_EQ(b.Progress(), 1.0f);
}

}  // namespace
