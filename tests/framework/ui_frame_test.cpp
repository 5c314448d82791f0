/*
 * Checks the property bags handed to UI elements, the frame that opens and closes screens and
 * panels, and the locator that finds objects by name. A bag travels with an open call and goes
 * back to a shared pool when its element closes. The frame tests add screens and panels to a rig,
 * activate it, which opens the first screen, and then compare the rig's log of opens and closes
 * with the expected order. The pool is shared state, so tests that count pooled bags drain it
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/ui/frame/UILocator.h"
#include "framework/ui/UIExceptions.h"
#include "ui_test_support.h"

using namespace uitest;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// A type with no special support in the bag, used to show that a missing key gives a
// value-initialized object of whatever type is asked for.
struct Payload {
  int a = 0;
};

TEST(UIPropertiesTest, MissingKeysGiveDefaultsAndWrongTypesFail) {
  auto bag = UIProperties::Get();
  EXPECT_EQ(bag->Get<int>("none"), 0);
  EXPECT_EQ(bag->Get<std::string>("none"), "");
  EXPECT_EQ(bag->Get<Payload*>("none"), nullptr);
  EXPECT_EQ(bag->Get<Payload>("none").a, 0);
  EXPECT_EQ(bag->GetInt("none"), 0);
  EXPECT_FALSE(bag->Get("none").has_value());
  EXPECT_FALSE(bag->HaveKey("none"));

  // A stored null is not the same as a missing key: the key exists, but reads give an empty value
  // or the type's default.
  bag->Set("null", nullptr);
  EXPECT_TRUE(bag->HaveKey("null"));
  EXPECT_FALSE(bag->Get("null").has_value());
  EXPECT_EQ(bag->Get<int>("null"), 0);
  EXPECT_EQ(bag->GetInt("null"), 0);

  bag->Set("text", "yes");
  EXPECT_EQ(bag->Get<std::string>("text"), "yes");
  EXPECT_THROW(bag->Get<int>("text"), KorviCorp::UI::InvalidCastException);
  bag->Set("n", 7);
  // Get wants the exact stored type: an int is not widened to int64_t. GetInt is the call that
  // converts.
  EXPECT_THROW(bag->Get<int64_t>("n"), KorviCorp::UI::InvalidCastException);
  bag->Set("n", 8);  // replaces
  EXPECT_EQ(bag->Get<int>("n"), 8);
}

TEST(UIPropertiesTest, GetIntConvertsStoredNumbers) {
  auto bag = UIProperties::Get();
  struct Case {
    const char* key;
    std::any value;
    int32_t want;
  };
  // The two halves show that a tie rounds to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  // Truncation would give 3 for 3.5, and rounding halves up would give 3 for 2.5.
  const std::vector<Case> cases = {{"i", 5, 5},         {"l", int64_t{-9}, -9}, {"f", 2.5f, 2},
                                   {"d", 3.5, 4},       {"b", true, 1},         {"s", std::string("12"), 12},
                                   {"u8", uint8_t{200}, 200}};
  for (const auto& c : cases) {
    bag->Set(c.key, c.value);
    EXPECT_EQ(bag->GetInt(c.key), c.want) << c.key;
  }
  bag->Set("bad", std::string("twelve"));
  EXPECT_THROW(bag->GetInt("bad"), KorviCorp::UI::InvalidCastException);
}

TEST(UIFrameTest, CloseReleasesTheBagOnceAndTheNextGetReusesItEmptied) {
  UiRig rig;
  auto& a = rig.AddScreen("a");
  rig.Activate();
  // The pool has to start empty for the exact counts below: 0 while the bag is in use, 1 after the
  // close.
  auto held = DrainBagPool();

  auto bag = UIProperties::Get();
  bag->Set("k", 1);
  int closes = 0;
  auto sub = a.OnClose.Subscribe([&] { ++closes; });
  a.Open(bag);
  EXPECT_EQ(UIProperties::PooledCount(), 0u);
  a.Close();
  // The second close finds the screen already closed, so it neither raises OnClose nor pools the
  // bag twice. A bag pooled twice could be handed to two users.
  a.Close();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(UIProperties::PooledCount(), 1u);
  auto again = UIProperties::Get();
  // The local pointer still refers to the pooled bag. Code that keeps a bag past the close
  // therefore shares it with the next user and finds its keys gone.
  EXPECT_EQ(again.get(), bag.get());
  EXPECT_FALSE(again->HaveKey("k"));
}

TEST(UIFrameTest, OnOpenHandlerAddedWhileOpenRunsAtOnceAndOnEveryOpen) {
  UiRig rig;
  auto& a = rig.AddScreen("a");
  rig.Activate();  // the start screen is open now
  int calls = 0;
  // The screen is already open, so subscribing runs the handler at once: 1 call here, 2 after the
  // next show.
  auto sub = a.SubscribeOnOpen([&] { ++calls; });
  EXPECT_EQ(calls, 1);
  rig.frame->ShowScreen("a");
  EXPECT_EQ(calls, 2);
}

TEST(UIFrameTest, ScreenLayerInitializesDeactivatesAndShowsTheFirstScreen) {
  UiRig rig;
  auto& a = rig.AddScreen("a");
  auto& b = rig.AddScreen("b");
  // No screen is current until the rig is activated; the one added first then becomes the start
  // screen.
  EXPECT_FALSE(rig.frame->IsCurrentScreen("a"));
  rig.Activate();
  EXPECT_EQ(a.initialized, 1);
  EXPECT_EQ(b.initialized, 1);
  EXPECT_TRUE(rig.frame->IsCurrentScreen("a"));
  EXPECT_TRUE(a.gameObject().activeSelf());
  EXPECT_FALSE(b.gameObject().activeSelf());
  EXPECT_EQ(rig.log, (std::vector<std::string>{"a.open"}));
}

TEST(UIFrameTest, SwitchingScreensClosesAndDeactivatesTheOldOneFirst) {
  UiRig rig;
  auto& a = rig.AddScreen("a");
  auto& b = rig.AddScreen("b");
  rig.Activate();
  auto held = DrainBagPool();
  auto bagA = UIProperties::Get();
  rig.frame->ShowScreen("a", bagA);  // re-open of the current screen: no close
  EXPECT_EQ(rig.log, (std::vector<std::string>{"a.open", "a.open"}));

  rig.log.clear();
  // Starts as true, so the check for false also proves that the handler ran.
  bool bActiveAtAClose = true;
  auto sub = a.OnClose.Subscribe([&] {
    rig.log.push_back("a.onclose");
    bActiveAtAClose = b.gameObject().activeSelf();
  });
  auto subB = b.SubscribeOnOpen([&] { rig.log.push_back("b.onopen:" + std::to_string(a.gameObject().activeSelf())); });
  // The new bag is taken before ShowScreen begins, while the first screen still holds its own. The
  // two are therefore different bags, and the one released by the close stays in the pool.
  UIScreen* shown = rig.frame->ShowScreen("b", UIProperties::Get());
  EXPECT_EQ(shown, &b);
  // The old screen's own close step runs before its OnClose handlers, and it is inactive by the
  // time the new screen's handlers run, hence the 0.
  EXPECT_EQ(rig.log, (std::vector<std::string>{"a.close", "a.onclose", "b.open", "b.onopen:0"}));
  EXPECT_FALSE(bActiveAtAClose);
  EXPECT_EQ(UIProperties::PooledCount(), 1u);  // a's bag is back
  EXPECT_EQ(rig.frame->GetCurrentScreen(), &b);
}

TEST(UIFrameTest, UnknownIdsWarnAndChangeNothing) {
  UiRig rig;
  rig.AddScreen("a");
  rig.AddPanel("header");
  rig.Activate();
  // Captures from here on, so the warnings checked below come from these calls and not from setup.
  LogCapture logs;
  EXPECT_EQ(rig.frame->ShowScreen("zzz", UIProperties::Get()), nullptr);
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "No screen with id zzz found."));
  EXPECT_TRUE(rig.frame->IsCurrentScreen("a"));
  EXPECT_EQ(rig.frame->GetScreen("zzz"), nullptr);
  EXPECT_EQ(rig.frame->ShowPanel("zzz"), nullptr);
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "No panel with id zzz found."));
  rig.frame->HidePanel("zzz");
  EXPECT_TRUE(logs.Contains(LogLevel::Warning, "No showing panel with id zzz found."));
  EXPECT_EQ(rig.frame->GetPanel("zzz"), nullptr);
}

TEST(UIFrameTest, PanelsActiveAtStartCountAsShowingWithoutBeingOpened) {
  UiRig rig;
  rig.AddScreen("a");
  auto& header = rig.AddPanel("header");
  auto& footer = rig.AddPanel("footer", false);
  rig.Activate();
  rig.log.clear();
  EXPECT_TRUE(rig.frame->IsPanelShowing("header"));
  EXPECT_FALSE(rig.frame->IsPanelShowing("footer"));

  int closes = 0;
  auto sub = header.OnClose.Subscribe([&] { ++closes; });
  rig.frame->HidePanel("header");
  // The header was showing but had never been opened, so hiding it raises no OnClose and adds
  // nothing to the log.
  EXPECT_EQ(closes, 0);
  EXPECT_FALSE(rig.frame->IsPanelShowing("header"));

  EXPECT_EQ(rig.frame->ShowPanel("footer"), &footer);
  EXPECT_TRUE(footer.gameObject().activeSelf());
  // Showing a panel that is already open opens it again, so the log has two opens but a single
  // close.
  rig.frame->ShowPanel("footer");  // re-open without a close
  rig.frame->HidePanel("footer");
  EXPECT_EQ(rig.log, (std::vector<std::string>{"footer.open", "footer.open", "footer.close"}));
  EXPECT_TRUE(footer.gameObject().activeSelf());  // the layer does not hide it
  EXPECT_EQ(rig.frame->GetPanel("footer"), &footer);
}

TEST(UIFrameTest, ComponentOutsideAFrameIsDestroyed) {
  engine::HeadlessBackend backend({"", 1, false});
  LogCapture logs;
  auto& go = backend.engine().CreateObject("stray");
  go.AddComponent<UIScreen>();
  // The error is logged as soon as the component is added; the object itself is gone after the
  // next step.
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "UIFrameComponent should have UIFrame in its parent!"));
  backend.Step();
  EXPECT_EQ(backend.engine().ActiveScene().Find("stray"), nullptr);
}

TEST(UILocatorTest, NamesGoWithTheirObjectsSoAScreenCanBeBuiltAgain) {
  engine::HeadlessBackend backend({"", 1, false});
  auto& e = backend.engine();
  LogCapture logs;
  auto& first = e.CreateObject("first");
  first.AddComponent<UILocator>("ui_test.locator");
  EXPECT_EQ(&UILocator::GetUIObject("ui_test.locator"), &first);

  auto& dup = e.CreateObject("dup");
  // The name is taken, so the second locator logs an error and the first object keeps the entry.
  dup.AddComponent<UILocator>("ui_test.locator");
  EXPECT_TRUE(logs.ContainsSubstring(LogLevel::Error, "ui_test.locator"));
  EXPECT_EQ(&UILocator::GetUIObject("ui_test.locator"), &first);

  e.DestroyImmediate(dup);  // not registered: the first keeps its entry
  EXPECT_EQ(&UILocator::GetUIObject("ui_test.locator"), &first);
  // Destroying the registered object frees its name, and a lookup then throws instead of returning
  // a dead object.
  e.DestroyImmediate(first);
  EXPECT_THROW(UILocator::GetUIObject("ui_test.locator"), KorviCorp::UI::KeyNotFoundException);

  auto& again = e.CreateObject("again");
  again.AddComponent<UILocator>("ui_test.locator");
  EXPECT_EQ(&UILocator::GetUIObject("ui_test.locator"), &again);
}

}  // namespace
