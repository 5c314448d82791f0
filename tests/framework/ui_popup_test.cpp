/*
 * Checks the popup stack, the manager that lets a coroutine wait for a popup's result, and a
 * window that hosts message content. Popups are built from prefabs by id, stacked in the order
 * shown, and closed from the top. Closing takes a popup off the stack and resumes the waiting
 * caller at once, while the shrink animation runs over later frames. The runs of frames between
 * calls matter, because an id is refused until its popup has finished shrinking.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/ui/UIExceptions.h"
#include "framework/ui/popup/MessagePopupContent.h"
#include "framework/ui/popup/Popup.h"
#include "framework/ui/popup/PopupManager.h"
#include "ui_test_support.h"

using namespace uitest;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Logs its opens and closes and carries data from the opening bag to the result, so a test can
// follow one value through the whole trip.
class TestPopup : public UIPopup {
 public:
  std::vector<std::string>* log = nullptr;

 protected:
  void OpenImpl(const UIPropertiesPtr& bag) override {
    if (log) log->push_back(Id() + ".open");
    // An answer given at opening becomes part of the result, which is how a waiting caller gets
    // \"42\" back.
    if (bag && bag->HaveKey("answer")) Result()->Set("answer", bag->Get<std::string>("answer"));
  }
  void CloseImpl() override {
    if (log) log->push_back(Id() + ".close");
  }
};

class PopupRig : public UiRig {
 public:
  PopupRig() {
    AddScreen("home");
    for (const char* id : {"a", "b"}) {
      // The builder lambda runs when a popup is instantiated, not here. It captures the rig and
      // hands out the address of its log, so the rig must stay in place while popups exist.
      table.Add(id, engine::Prefab(id, [this](engine::GameObject& go) {
                  engine::RectTransform::Ensure(go).SetSizeDelta({600, 400});
                  go.AddComponent<engine::Image>();
                  go.AddComponent<TestPopup>().log = &log;
                }));
    }
    auto& mgrGo = Child(*root, "PopupManager");
    manager = &mgrGo.AddComponent<PopupManager>();
    manager->SetParts(&engine::RectTransform::Ensure(*root), popups);
    Activate();
    // Drops the entry made by opening the home screen, so the logs compared below hold popup
    // entries alone.
    log.clear();
  }
  TestPopup* Show(const std::string& id, UIPropertiesPtr bag = nullptr) {
    // The cast is valid because both prefabs in the table add a TestPopup; a null from a refused
    // show stays null.
    return static_cast<TestPopup*>(frame->ShowPopup(id, std::move(bag)));
  }
  PopupManager* manager = nullptr;
};

// The popup's parent is its blocker. Among siblings a higher index is further up the stack, so
// comparing two indices tells which popup lies above.
int BlockerIndex(UIPopup& p) { return p.transform().parent()->GetSiblingIndex(); }

TEST(PopupLayerTest, LaterPopupsStackAboveAndOnlyTheTopCloses) {
  PopupRig rig;
  TestPopup* a = rig.Show("a");
  TestPopup* b = rig.Show("b");
  ASSERT_TRUE(a && b);
  b->closeByBlocker = true;  // read when shown: show b again with it set
  rig.popups->CloseTop();
  // Lets the shrink finish; without it the next show of the same id would be refused.
  rig.Run(0.4f);
  b = rig.Show("b");
  ASSERT_TRUE(b);
  EXPECT_GT(BlockerIndex(*b), BlockerIndex(*a));
  EXPECT_EQ(&rig.popups->GetTopPopup(), b);

  rig.frame->ClosePopup(a);  // not on top: nothing
  EXPECT_EQ(rig.popups->OpenCount(), 2);
  EXPECT_TRUE(a->IsOpened());

  rig.Run(0.4f);
  rig.Tap({100, 100});  // b's blocker, outside b
  EXPECT_FALSE(b->IsOpened());
  EXPECT_TRUE(a->IsOpened());
  EXPECT_EQ(&rig.popups->GetTopPopup(), a);

  rig.Run(0.4f);
  rig.Tap({100, 100});  // a's blocker: a does not close by blocker
  EXPECT_TRUE(a->IsOpened());
  rig.frame->CloseTopPopup();
  rig.frame->CloseTopPopup();  // empty stack: nothing
  EXPECT_THROW(rig.popups->GetTopPopup(), KorviCorp::UI::InvalidOperationException);
  // CloseTop, the blocker tap and the first of the last two calls made the three closes. The
  // refused close of the lower popup and the call on the empty stack left no entry.
  EXPECT_EQ(rig.log, (std::vector<std::string>{"a.open", "b.open", "b.close", "b.open", "b.close", "a.close"}));
}

TEST(PopupLayerTest, CloseRaisesAtOnceAndTheSameIdIsRefusedUntilItHasShrunk) {
  PopupRig rig;
  TestPopup* a = rig.Show("a");
  rig.Run(0.4f);
  EXPECT_FLOAT_EQ(a->transform().localScale().x, 1.0f);
  a->Result()->Set("kept", 5);

  // Starts at a scale no popup has here, so a handler that did not run would fail the check for 1.
  float scaleAtClose = -1;
  auto sub = a->OnClose.Subscribe([&] { scaleAtClose = a->transform().localScale().x; });
  rig.frame->CloseTopPopup();
  EXPECT_FLOAT_EQ(scaleAtClose, 1.0f);

  LogCapture logs;
  EXPECT_EQ(rig.Show("a"), nullptr);
  EXPECT_TRUE(logs.ContainsSubstring(LogLevel::Error, "a"));
  // The popup has left the stack although it is still shrinking, so an empty stack does not mean
  // that its id can be shown again.
  EXPECT_EQ(rig.popups->OpenCount(), 0);
  // After 15 frames the popup is still visible and refused; after 5 more, 20 in total, it is
  // accepted.
  rig.backend.RunFrames(15);
  EXPECT_GT(a->transform().localScale().x, 0.0f);
  EXPECT_EQ(rig.Show("a"), nullptr);
  rig.backend.RunFrames(5);

  TestPopup* again = rig.Show("a");
  EXPECT_EQ(again, a);  // the one instance, reused
  // The result bag stays with the instance and is not emptied between shows.
  EXPECT_EQ(again->Result()->GetInt("kept"), 5);
  EXPECT_EQ(rig.popups->OpenCount(), 1);
}

TEST(PopupLayerTest, UnknownIdLogsTheLayerErrorAndKeepsTheBag) {
  PopupRig rig;
  LogCapture logs;
  auto bag = UIProperties::Get();
  EXPECT_EQ(rig.frame->ShowPopup("nope", bag), nullptr);
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "No popup with id nope was found from UIPopupLayer."));
  EXPECT_EQ(rig.popups->OpenCount(), 0);
}

// Records what a waiting coroutine sees when it resumes. The starting values differ from the
// expected ones: reShown holds a marker that is compared but not dereferenced, so a null there
// proves that ShowPopup returned null.
struct Probe {
  UIPropertiesPtr result;
  bool resumed = false;
  int openCount = -1;
  UIPopup* reShown = reinterpret_cast<UIPopup*>(1);
};

// Runs at the call up to the first wait. The id is passed by value because the coroutine outlives
// the call; the rig and the probe are pointers and must outlive the task.
engine::Task<> AwaitPopup(PopupRig* rig, std::string id, Probe* probe, bool reshow = true) {
  auto bag = UIProperties::Get();
  bag->Set("answer", "42");
  probe->result = co_await rig->manager->Show(id, bag);
  probe->resumed = true;
  probe->openCount = rig->popups->OpenCount();
  // Still inside the close: the same id is refused, as a logged error.
  if (reshow) probe->reShown = rig->frame->ShowPopup(id);
}

TEST(PopupManagerTest, CallerResumesInsideTheCloseWithTheResult) {
  PopupRig rig;
  Probe probe;
  // A second popup keeps the stack non-empty so the probe can look at it.
  rig.Show("b");
  engine::Task<> t = AwaitPopup(&rig, "a", &probe);
  rig.Run(0.4f);
  EXPECT_FALSE(probe.resumed);
  UIPopup& a = rig.popups->GetTopPopup();

  LogCapture logs;
  rig.frame->CloseTopPopup();
  EXPECT_TRUE(probe.resumed);  // before CloseTopPopup returned
  EXPECT_TRUE(t.IsDone());
  EXPECT_FALSE(t.IsFaulted());
  EXPECT_EQ(probe.result.get(), a.Result().get());
  EXPECT_EQ(probe.result->Get<std::string>("answer"), "42");
  // The closed popup was taken off the stack before the caller resumed, which leaves the one
  // beneath it.
  EXPECT_EQ(probe.openCount, 1);
  EXPECT_EQ(probe.reShown, nullptr);
  EXPECT_EQ(logs.Count(LogLevel::Error), 1);
  EXPECT_TRUE(a.gameObject().activeSelf());  // the scale-down has not begun

  // The next show of that popup hands back the same bag.
  rig.Run(0.4f);
  Probe second;
  engine::Task<> t2 = AwaitPopup(&rig, "a", &second);
  rig.Run(0.4f);
  rig.frame->CloseTopPopup();
  // Both callers hold the same bag, so a second show can overwrite what the first one received.
  // Values needed later have to be read before the popup is shown again.
  EXPECT_EQ(second.result.get(), probe.result.get());
}

TEST(PopupManagerTest, MissingOrDestroyedPopupsGiveAnEmptyResult) {
  PopupRig rig;
  Probe missing;
  engine::Task<> t = AwaitPopup(&rig, "nope", &missing);
  EXPECT_TRUE(t.IsDone());
  EXPECT_FALSE(t.IsFaulted());
  EXPECT_EQ(missing.result, nullptr);

  Probe gone;
  // Passes false so that the coroutine does not show the same id again while its popup is being
  // destroyed.
  engine::Task<> t2 = AwaitPopup(&rig, "a", &gone, false);
  rig.Run(0.1f);
  UIPopup& a = rig.popups->GetTopPopup();
  rig.engine().DestroyImmediate(a.gameObject());
  // Destroying the popup resumes the waiting caller with a null result instead of leaving it
  // suspended.
  EXPECT_TRUE(t2.IsDone());
  EXPECT_EQ(gone.result, nullptr);
  rig.frame->CloseTopPopup();  // the destroyed popup left the stack
  EXPECT_EQ(rig.popups->OpenCount(), 0);
  // The id can be shown again with a new instance.
  EXPECT_NE(rig.Show("a"), nullptr);
}

// A content window with a message content hosted in it.
struct Window {
  Popup* popup = nullptr;
  MessagePopupContent* content = nullptr;
};

// Builds the window inactive, so its parts are set before it wakes. The content is a separate
// child of the root, and the returned pointers do not own anything: they dangle once the scene
// destroys the objects.
Window MakeWindow(UiRig& rig) {
  auto& go = UiRig::Child(*rig.root, "Window");
  go.SetActive(false);
  auto& group = go.AddComponent<KorviCorp::UI::UIElementGroup>();
  auto& area = UiRig::Child(go, "Area");
  auto& title = UiRig::Child(go, "Title").AddComponent<engine::Text>();
  auto& close = UiRig::Child(go, "Close");
  close.AddComponent<engine::Image>();
  close.AddComponent<engine::Button>();
  auto& popup = go.AddComponent<Popup>();
  popup.SetParts(&group, &engine::RectTransform::Ensure(area), &title, &close);
  auto& contentGo = UiRig::Child(*rig.root, "Message");
  auto& content = contentGo.AddComponent<MessagePopupContent>();
  content.title = "Hello";
  content.enableCloseButton = false;
  go.SetActive(true);
  return {&popup, &content};
}

// Waits twice: first for an answer to the content shown in the window, then, through the manager,
// for the window's next answer or its close.
engine::Task<> RunWindow(PopupManager* m, Popup* window, PopupContent* content, UIPropertiesPtr* out) {
  co_await window->Show(*content);
  *out = co_await m->Show(*window);
}

TEST(PopupWindowTest, MessageAnswersAndTheWindowIsDestroyedLater) {
  PopupRig rig;
  Window w = MakeWindow(rig);
  UIPropertiesPtr out = UIProperties::Get();
  engine::Task<> t = RunWindow(rig.manager, w.popup, w.content, &out);
  EXPECT_EQ(w.popup->CurrentContent(), w.content);
  w.content->Yes();  // answers the first show
  rig.Run(0.5f);
  EXPECT_FALSE(t.IsDone());
  w.content->No();
  EXPECT_TRUE(t.IsDone());
  ASSERT_TRUE(out);
  EXPECT_EQ(out->Get<std::string>("response"), "no");
  // The window outlives its answer by about three seconds: still there after 2.9, gone after 3.1.
  rig.Run(2.9f);
  EXPECT_NE(rig.root->FindChild("Window"), nullptr);
  rig.Run(0.2f);
  EXPECT_EQ(rig.root->FindChild("Window"), nullptr);
}

TEST(PopupWindowTest, CloseButtonGivesNull) {
  PopupRig rig;
  Window w = MakeWindow(rig);
  // Starts as a real bag, so the null at the end must have come from the close.
  UIPropertiesPtr out = UIProperties::Get();
  engine::Task<> t = RunWindow(rig.manager, w.popup, w.content, &out);
  w.content->Yes();
  w.popup->Close();
  EXPECT_TRUE(t.IsDone());
  EXPECT_EQ(out, nullptr);
}

}  // namespace
