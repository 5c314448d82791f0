/*
 * Exercises the small UI widgets one by one: buttons, the dark overlay, the pointing finger, the
 * image pulse, dirty marks, tabs and the banner margin. The fixture supplies a 1080 by 1920
 * canvas, and each test adds its widget, runs a number of frames and compares scale, alpha,
 * position or active state. Input comes from pointer calls on the headless backend, which take
 * effect when frames run. Dirty marks and the screen's dpi are static state that outlives a test,
 * so the tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/async/Task.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UnmaskHole.h"
#include "framework/dirtymark/DirtyMarkManager.h"
#include "framework/ui/widgets/AwaitableButton.h"
#include "framework/ui/widgets/DarkScreen.h"
#include "framework/ui/widgets/ElasticButton.h"
#include "framework/ui/widgets/FingerPointer.h"
#include "framework/ui/widgets/ImageEmphasizer.h"
#include "framework/ui/widgets/SmartBannerResponsiveRect.h"
#include "framework/ui/widgets/TabView.h"
#include "framework/ui/widgets/UIMark.h"

using namespace engine;

namespace {

class WidgetTest : public ::testing::Test {
 protected:
  WidgetTest() : backend({"", 1, false}) {
    root = &backend.engine().CreateObject("UI");
    root->AddComponent<Canvas>();
    RectTransform::Ensure(*root).SetSizeDelta({1080, 1920});
  }
  GameObject& Box(const char* name, Vec2 size = {200, 100}) {
    auto& go = root->AddChild(name);
    RectTransform::Ensure(go).SetSizeDelta(size);
    go.AddComponent<Image>();
    return go;
  }
  // Press and release each get a frame of their own, so the UI sees both and counts them as a
  // click. The tests tap {540, 960}, the middle of the canvas, where a Box lies by default.
  void Tap(Vec2 p) {
    backend.PointerDown(p);
    backend.Step();
    backend.PointerUp();
    backend.Step();
  }
  HeadlessBackend backend;
  GameObject* root = nullptr;
};

// Adds to the count only after the wait is released, so the count tells how many waits have ended.
// The pointers are used after the coroutine resumes, so the button and the counter must outlive
// the task.
engine::Task<> WaitAndCount(AwaitableButton* b, int* count) {
  co_await b->Wait();
  ++*count;
}

TEST_F(WidgetTest, AwaitableButtonReleasesEveryPendingWaitOnOneClick) {
  auto& go = Box("button");
  go.AddComponent<Button>();
  auto& ab = go.AddComponent<AwaitableButton>();
  int count = 0;
  auto t1 = WaitAndCount(&ab, &count);
  auto t2 = WaitAndCount(&ab, &count);
  Tap({540, 960});
  EXPECT_EQ(count, 2);
  // A wait begun after a click must not be satisfied by that click, so the count stays at 2 until
  // the second tap.
  auto t3 = WaitAndCount(&ab, &count);
  EXPECT_EQ(count, 2);  // waits for the next click
  Tap({540, 960});
  EXPECT_EQ(count, 3);
}

TEST_F(WidgetTest, ElasticButtonSquashesOnlyWhileInteractable) {
  auto& go = Box("button");
  auto& button = go.AddComponent<Button>();
  go.AddComponent<ElasticButton>();
  button.SetInteractable(false);
  backend.PointerDown({540, 960});
  backend.RunFrames(12);
  EXPECT_FLOAT_EQ(go.transform().localScale().x, 1.0f);
  // The press is released before the button becomes interactable, so the next PointerDown is a
  // fresh press and not the old one continued.
  backend.PointerUp();
  backend.Step();
  button.SetInteractable(true);
  backend.PointerDown({540, 960});
  // 12 frames, or 0.2 s, are enough to reach the squashed scale of 0.9; the way back is given 35
  // frames.
  backend.RunFrames(12);
  EXPECT_NEAR(go.transform().localScale().x, 0.9f, 1e-4);
  backend.PointerUp();
  backend.RunFrames(35);
  EXPECT_NEAR(go.transform().localScale().x, 1.0f, 1e-4);
}

TEST_F(WidgetTest, DarkScreenRestartsItsFadeAndTurnsOffAtOnce) {
  auto& overlay = root->AddChild("dark");
  RectTransform::Ensure(overlay).StretchToParent();
  // The overlay is inactive until DarkScreen has its parts, so it wakes with them set. Its first
  // frame then switches the canvas off, as nothing is lit yet.
  overlay.SetActive(false);
  auto& canvas = overlay.AddComponent<Canvas>();
  auto& group = overlay.AddComponent<CanvasGroup>();
  group.alpha = 0;
  overlay.AddComponent<Image>().SetColor(Color(0, 0, 0, 0.7f));
  auto& hole = overlay.AddComponent<UnmaskHole>();
  auto& dark = overlay.AddComponent<DarkScreen>();
  dark.SetParts(&hole, &canvas, &group);
  overlay.SetActive(true);
  backend.Step();
  EXPECT_FALSE(canvas.enabled());

  auto& first = RectTransform::Ensure(Box("first"));
  auto& second = RectTransform::Ensure(Box("second"));
  dark.PinLight(first);
  // Stops partway through the fade, so the second PinLight meets an alpha strictly between 0.3 and
  // 1.
  backend.RunFrames(16);
  const float reached = group.alpha;
  EXPECT_GT(reached, 0.3f);
  EXPECT_LT(reached, 1.0f);
  dark.PinLight(second);
  EXPECT_EQ(hole.target(), &second);
  backend.Step();
  EXPECT_GE(group.alpha, reached);  // from where it was, not from 0
  EXPECT_TRUE(group.blocksRaycasts);
  // Together with the step above, the restarted fade has 32 frames to reach full alpha.
  backend.RunFrames(31);
  EXPECT_FLOAT_EQ(group.alpha, 1.0f);
  // A new fade is left running for 3 frames so that TurnOff has something to cancel. The 40 frames
  // after it would bring the alpha back up if the fade were still alive.
  dark.PinLight(first);
  backend.RunFrames(3);
  dark.TurnOff();
  EXPECT_FLOAT_EQ(group.alpha, 0.0f);
  EXPECT_FALSE(group.blocksRaycasts);
  EXPECT_FALSE(canvas.enabled());
  backend.RunFrames(40);
  EXPECT_FLOAT_EQ(group.alpha, 0.0f);
}

TEST_F(WidgetTest, FingerPointsAtViewportPointsAndBobs) {
  auto& screen = root->AddChild("screen");
  auto& screenRect = RectTransform::Ensure(screen);
  screenRect.StretchToParent();
  auto& pointerGo = screen.AddChild("pointer");
  auto& pointer = RectTransform::Ensure(pointerGo);
  auto& hand = RectTransform::Ensure(pointerGo.AddChild("hand"));
  auto& finger = root->AddComponent<FingerPointer>();
  finger.SetParts(&screenRect, &pointer, &hand, nullptr);
  backend.Step();
  EXPECT_FALSE(pointerGo.activeSelf());

  // Viewport points run from 0 to 1 and are measured from the centre of the screen rect: 0.5 gives
  // 0, and {1, 1} gives half of 1080 by 1920, which is {540, 960}.
  finger.StartPointing(Vec2{0.5f, 0.5f});
  EXPECT_TRUE(pointerGo.activeSelf());
  EXPECT_EQ(pointer.anchoredPosition(), (Vec2{0, 0}));
  EXPECT_EQ(hand.anchoredPosition(), (Vec2{0, 150}));
  // The hand goes from 150 down to 0 in 24 frames and back up in another 24.
  backend.RunFrames(24);
  EXPECT_NEAR(hand.anchoredPosition().y, 0, 1);
  backend.RunFrames(24);
  EXPECT_NEAR(hand.anchoredPosition().y, 150, 1);
  float low = 150, high = 0;  // and again
  // A full bob is 48 frames, so 50 samples must meet both ends wherever in the cycle they begin.
  for (int i = 0; i < 50; ++i) {
    backend.Step();
    low = std::min(low, hand.anchoredPosition().y);
    high = std::max(high, hand.anchoredPosition().y);
  }
  EXPECT_NEAR(low, 0, 1);
  EXPECT_NEAR(high, 150, 1);
  finger.StopPointing();
  EXPECT_FALSE(pointerGo.activeSelf());

  finger.StartPointing(Vec2{1, 1});
  EXPECT_EQ(pointer.anchoredPosition(), (Vec2{540, 960}));
  finger.StartPointing(root->transform());  // a UI object: the canvas centre
  EXPECT_EQ(pointer.anchoredPosition(), (Vec2{0, 0}));
  finger.StopPointing();
}

TEST_F(WidgetTest, EmphasizerPulsesWhileEnabledAndResetsWhenDisabled) {
  auto& go = Box("icon");
  auto& e = go.AddComponent<ImageEmphasizer>();
  // Rotation is off for the first part, so only the scale pulse is measured.
  e._rotation = false;
  float biggest = 1;
  // The peak's frame is not fixed by the test, so the largest scale over 3 s is kept and compared
  // with 1.1.
  for (int i = 0; i < 180; ++i) {
    backend.Step();
    biggest = std::max(biggest, go.transform().localScale().x);
  }
  EXPECT_NEAR(biggest, 1.1f, 0.01f);
  e._rotation = true;
  e.SetEnabled(false);
  // Disabling must restore the scale within the call. The 30 frames that follow show that no
  // leftover animation moves it again.
  EXPECT_EQ(go.transform().localScale(), (Vec3{1, 1, 1}));
  backend.RunFrames(30);
  EXPECT_EQ(go.transform().localScale(), (Vec3{1, 1, 1}));
  e.SetEnabled(true);
  backend.RunFrames(120);
  e.SetEnabled(false);
  EXPECT_FLOAT_EQ(go.transform().localRotationZ(), 0.0f);
}

TEST_F(WidgetTest, MarkAlreadySetPopsInAtStartAndShrinksAwayWhenCleaned) {
  // The mark is dirty before the UIMark exists, so the widget has to look up the current state at
  // its start and cannot rely on a change notice.
  Korvi::DirtyMarkManager::MarkDirty("ui_test.badge");
  auto& go = Box("badge");
  go.AddComponent<UIMark>("ui_test.badge");
  backend.Step();
  EXPECT_TRUE(go.activeSelf());
  EXPECT_LT(go.transform().localScale().x, 0.5f);
  backend.RunFrames(19);
  EXPECT_FLOAT_EQ(go.transform().localScale().x, 1.0f);
  Korvi::DirtyMarkManager::Clean("ui_test.badge");
  // Cleaning leaves the object active so that the shrinking can be seen; it is deactivated only
  // when the animation is over.
  EXPECT_TRUE(go.activeSelf());
  backend.RunFrames(20);
  EXPECT_FALSE(go.activeSelf());

  auto& other = Box("other");
  auto& mark = other.AddComponent<UIMark>("ui_test.badge");
  backend.Step();
  EXPECT_FALSE(other.activeSelf());
  Korvi::DirtyMarkManager::MarkDirty("ui_test.badge2");
  // A new id takes effect at once: the hidden badge appears within the call because its new mark
  // is already dirty.
  mark.SetNewDirtyMarkId("ui_test.badge2");
  EXPECT_TRUE(other.activeSelf());
  // Marks are kept outside the fixture, so one left dirty would still be set for later tests.
  Korvi::DirtyMarkManager::Clean("ui_test.badge2");
}

TEST_F(WidgetTest, TabViewBindsPagesToToggles) {
  auto& group = root->AddComponent<ToggleGroup>();
  std::vector<TabViewPage*> pages;
  std::vector<Toggle*> toggles;
  for (int i = 0; i < 3; ++i) {
    pages.push_back(&root->AddChild("page" + std::to_string(i)).AddComponent<TabViewPage>());
    auto& t = Box(("tab" + std::to_string(i)).c_str()).AddComponent<Toggle>();
    t.SetGroup(&group);
    toggles.push_back(&t);
  }
  auto& outsider = root->AddChild("outsider").AddComponent<TabViewPage>();
  auto& view = root->AddComponent<TabView>();
  // Pages and toggles are paired by position, so both lists must have the same order.
  view.SetParts(&group, pages, toggles);
  backend.Step();
  EXPECT_TRUE(pages[0]->gameObject().activeSelf());
  EXPECT_FALSE(pages[1]->gameObject().activeSelf());
  view.ShowPage(*pages[2]);
  EXPECT_FALSE(pages[0]->gameObject().activeSelf());
  EXPECT_TRUE(pages[2]->gameObject().activeSelf());
  // A page that is not in the list is simply shown; the selected tab and its page stay as they
  // are.
  view.ShowPage(outsider);
  EXPECT_TRUE(pages[2]->gameObject().activeSelf());
  EXPECT_TRUE(outsider.gameObject().activeSelf());
  // With three pages the valid indices are 0 to 2, so 3 is the first one to throw.
  EXPECT_THROW(view.ShowPage(3), std::out_of_range);
  // Showing a page by index also moves the selection: toggle 1 goes on, and toggle 2 goes off
  // since they share a group.
  view.ShowPage(1);
  EXPECT_TRUE(toggles[1]->isOn());
  EXPECT_FALSE(toggles[2]->isOn());
}

TEST_F(WidgetTest, BannerRectLeavesFiftyDpAtTheBottom) {
  // The dpi is shared by the whole process, so the old value is kept and put back at the end. The
  // checks in between are EXPECT, which do not leave the test on failure, so the restore is still
  // reached.
  const float dpi = Screen::dpi();
  // One dp is a pixel at 160 dpi, so at 480 dpi it is 3 pixels and 50 dp make 150. The value is
  // set before the component exists so that its start already sees it.
  Screen::SetDpi(480);
  auto& go = root->AddChild("banner");
  RectTransform::Ensure(go).StretchToParent();
  go.AddComponent<SmartBannerResponsiveRect>();
  backend.Step();
  EXPECT_FLOAT_EQ(RectTransform::Ensure(go).offsetMin().y, 150.0f);
  EXPECT_FLOAT_EQ(SmartBannerResponsiveRect::PixelToDP(150), 50.0f);
  Screen::SetDpi(dpi);
}

}  // namespace
