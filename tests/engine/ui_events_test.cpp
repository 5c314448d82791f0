/*
 * Checks how pointer input travels through the UI: which graphic is hit, which object handles the
 * press, and when a press turns into a click or a drag. Small probe components write the events
 * they receive to a shared log, and tests compare that log after simulated taps or after separate
 * down, move and up calls, each followed by a step. Canvas order, canvas groups, holes, scale and
 * scrolling change what lies on top, and several tests also compare the draw commands so that
 * drawing and hit testing agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UnmaskHole.h"

using namespace engine;

namespace {

// Records the pointer events its object receives.
class Probe : public Component, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  // Keeps a reference to the log, so several probes can write to one list and the order between
  // objects can be seen. The list has to outlive the probes' use of it.
  Probe(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
  void OnPointerDown(PointerEventData&) override { log_.push_back("down:" + name_); }
  void OnPointerUp(PointerEventData&) override { log_.push_back("up:" + name_); }
  void OnPointerClick(PointerEventData&) override { log_.push_back("click:" + name_); }

 protected:
  std::string name_;
  std::vector<std::string>& log_;
};

class DragProbe : public Probe, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
 public:
  using Probe::Probe;
  void OnBeginDrag(PointerEventData&) override { log_.push_back("begin:" + name_); }
  // Logs the movement since the last drag event, cut to a whole number; only y is recorded.
  void OnDrag(PointerEventData& e) override { log_.push_back("drag:" + name_ + ":" + std::to_string(int(e.delta.y))); }
  void OnEndDrag(PointerEventData&) override { log_.push_back("end:" + name_); }
};

using Log = std::vector<std::string>;

class UiEvents : public uitest::UiFixture, public ::testing::Test {
 protected:
  // The name serves both as object name and as log label. Position and size are in canvas units,
  // measured from the parent's centre.
  Image& Probed(GameObject& parent, const std::string& name, Vec2 c, Vec2 s) {
    Image& img = ImageBox(parent, name, c, s);
    img.gameObject().AddComponent<Probe>(name, log);
    return img;
  }
  // Middle of the 1080 x 1920 canvas, where a box placed at {0, 0} on the canvas is centred.
  static constexpr Vec2 kCenter{540, 960};
  Log log;
};

TEST_F(UiEvents, LaterSiblingOnTopReceivesPressUpAndClick) {
  Probed(*canvasGo, "under", {0, 0}, {200, 200});
  Probed(*canvasGo, "over", {50, 0}, {200, 200});
  // "under" spans x 440..640 and "over" 490..690, so 540 lies in both, while 540 - 90 = 450 lies
  // only in "under".
  Tap(kCenter);  // inside both
  EXPECT_EQ(log, (Log{"down:over", "up:over", "click:over"}));
  log.clear();
  Tap(kCenter - Vec2{90, 0});  // only the lower one
  EXPECT_EQ(log, (Log{"down:under", "up:under", "click:under"}));
}

TEST_F(UiEvents, HandlerFoundOnNearestAncestor) {
  Image& panel = Probed(*canvasGo, "panel", {0, 0}, {400, 400});
  // The hit object need not be the handler: the icon takes the hit, and the event goes up the
  // parents to the first object that handles it.
  ImageBox(panel.gameObject(), "icon", {0, 0}, {50, 50});  // catches, handles nothing
  Tap(kCenter);
  EXPECT_EQ(log, (Log{"down:panel", "up:panel", "click:panel"}));
}

TEST_F(UiEvents, ReleaseElsewhereGivesUpButNoClick) {
  Probed(*canvasGo, "a", {-200, 0}, {100, 100});
  Probed(*canvasGo, "b", {200, 0}, {100, 100});
  backend.PointerDown(kCenter + Vec2{-200, 0});
  backend.Step();
  backend.PointerMove(kCenter + Vec2{200, 0});
  backend.Step();
  backend.PointerUp();
  backend.Step();
  // The up event belongs to the object that was pressed, wherever the release happens. "b" gets
  // nothing, since it never saw the press.
  EXPECT_EQ(log, (Log{"down:a", "up:a"}));
}

TEST_F(UiEvents, DragGoesToTheDragReceiverWithDeltas) {
  Image& img = ImageBox(*canvasGo, "d", {0, 0}, {300, 300});
  img.gameObject().AddComponent<DragProbe>("d", log);
  backend.PointerDown(kCenter);
  backend.Step();
  backend.PointerMove(kCenter + Vec2{0, 5});  // under the threshold: no drag yet
  backend.Step();
  // The pointer is now 30 units from the press, past the threshold. The first drag event carries
  // the movement since the previous frame, 30 - 5 = 25, not the whole distance.
  backend.PointerMove(kCenter + Vec2{0, 30});
  backend.Step();
  backend.PointerMove(kCenter + Vec2{0, 40});
  backend.Step();
  backend.Step();  // held still: no drag event
  backend.PointerUp();
  backend.Step();
  // Press and drag on one receiver: the click still counts when released over it.
  EXPECT_EQ(log, (Log{"down:d", "begin:d", "drag:d:25", "drag:d:10", "up:d", "click:d", "end:d"}));
}

TEST_F(UiEvents, CanvasGroupsGateTouches) {
  Probed(*canvasGo, "under", {0, 0}, {300, 300});
  Image& top = Probed(*canvasGo, "top", {0, 0}, {300, 300});
  auto& group = top.gameObject().AddComponent<CanvasGroup>();

  // The two flags do different jobs: blocksRaycasts decides whether graphics under the group can
  // be hit, while interactable leaves hits alone and only makes widgets such as Button inert. That
  // is why the plain probe below still logs a click.
  group.blocksRaycasts = false;  // touches go through to what is beneath
  Tap(kCenter);
  EXPECT_EQ(log, (Log{"down:under", "up:under", "click:under"}));

  log.clear();
  group.blocksRaycasts = true;
  group.interactable = false;  // still catches: nothing beneath is reached
  Tap(kCenter);
  EXPECT_EQ(log, (Log{"down:top", "up:top", "click:top"}));

  // A child that ignores the parent groups blocks again even under a pass-through group.
  log.clear();
  group.blocksRaycasts = false;
  Image& child = Probed(top.gameObject(), "child", {0, 0}, {100, 100});
  auto& own = child.gameObject().AddComponent<CanvasGroup>();
  // Without this the parent's pass-through setting would apply to the child too, and "under" would
  // get the tap.
  own.ignoreParentGroups = true;
  Tap(kCenter);
  EXPECT_EQ(log, (Log{"down:child", "up:child", "click:child"}));
}

// Three graphics cover "under", each switched off in a different way: object inactive, not a
// raycast target, component disabled. One that still caught touches would put its own name in the
// log.
TEST_F(UiEvents, InactiveDisabledAndNonTargetGraphicsAreNotHit) {
  Probed(*canvasGo, "under", {0, 0}, {300, 300});
  Image& a = Probed(*canvasGo, "inactive", {0, 0}, {300, 300});
  a.gameObject().SetActive(false);
  Image& b = Probed(*canvasGo, "noTarget", {0, 0}, {300, 300});
  b.SetRaycastTarget(false);
  Image& c = Probed(*canvasGo, "disabled", {0, 0}, {300, 300});
  c.SetEnabled(false);
  Tap(kCenter);
  EXPECT_EQ(log, (Log{"down:under", "up:under", "click:under"}));
}

TEST_F(UiEvents, HigherSortOrderCanvasIsOnTopAndDisabledCanvasIsSkipped) {
  auto& otherGo = engine().CreateObject("Overlay");
  auto& overlay = otherGo.AddComponent<Canvas>();
  Probed(otherGo, "overlay", {0, 0}, {300, 300});
  Probed(*canvasGo, "main", {0, 0}, {300, 300});
  canvas->sortingOrder = 0;
  overlay.sortingOrder = 5;  // made first but sorted above
  Tap(kCenter);
  EXPECT_EQ(log, (Log{"down:overlay", "up:overlay", "click:overlay"}));

  // Drawing follows the same order: the overlay's image comes last.
  auto sorted = DrawnSorted();
  ASSERT_EQ(sorted.size(), 2u);
  // A command's layer is the sorting order of its canvas.
  EXPECT_EQ(sorted.back()->layer, 5);

  log.clear();
  overlay.SetEnabled(false);
  Tap(kCenter);
  EXPECT_EQ(log, (Log{"down:main", "up:main", "click:main"}));
  // The disabled canvas stops drawing as well, which leaves the main image alone.
  EXPECT_EQ(Drawn().commands().size(), 1u);
}

TEST_F(UiEvents, NestedCanvasWithOverrideSortingDrawsAndCatchesOnItsOwnOrder) {
  auto& popupGo = Box(*canvasGo, "popup", {0, 0}, {300, 300}).gameObject();
  auto& nested = popupGo.AddComponent<Canvas>();
  Probed(popupGo, "inPopup", {0, 0}, {300, 300});
  // Until overrideSorting is set, the nested canvas keeps its place among its siblings, so this
  // later sibling lies above it.
  Probed(*canvasGo, "later", {0, 0}, {300, 300});  // a later sibling covers the popup
  Tap(kCenter);
  EXPECT_EQ(log, (Log{"down:later", "up:later", "click:later"}));

  log.clear();
  // With its own order of 3 the popup rises above the parent canvas, both for touches and for
  // drawing.
  nested.overrideSorting = true;
  nested.sortingOrder = 3;
  Tap(kCenter);
  EXPECT_EQ(log, (Log{"down:inPopup", "up:inPopup", "click:inPopup"}));
  ASSERT_EQ(DrawnSorted().size(), 2u);
  EXPECT_EQ(DrawnSorted().back()->layer, 3);

  // A disabled nested canvas hides its subtree from the parent canvas too.
  log.clear();
  nested.overrideSorting = false;
  nested.SetEnabled(false);
  Tap(kCenter);
  // One command is left, the image of "later": the popup's image must not fall back to the parent
  // canvas when its own is disabled.
  EXPECT_EQ(Drawn().commands().size(), 1u);
  EXPECT_EQ(log, (Log{"down:later", "up:later", "click:later"}));
}

TEST_F(UiEvents, HolePassesTouchesAndDrawsAroundTarget) {
  auto& button = ImageBox(*canvasGo, "button", {0, 0}, {200, 100}).gameObject().AddComponent<Button>();
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  // Made after the button, so it lies above it and would catch every touch on the canvas but for
  // the hole.
  auto& dimGo = Box(*canvasGo, "dimmer", {}, {}).gameObject();
  RectTransform::Ensure(dimGo).StretchToParent();
  auto& dim = dimGo.AddComponent<Image>();
  dim.SetColor({0, 0, 0, 0.7f});
  dimGo.AddComponent<Probe>("dimmer", log);
  auto& hole = dimGo.AddComponent<UnmaskHole>();
  hole.SetTarget(&button.gameObject().GetComponent<RectTransform>()[0]);

  Tap(kCenter);  // in the hole: the button beneath gets it
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log.empty());
  Tap({100, 100});  // outside: the dimmer catches it
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(log, (Log{"down:dimmer", "up:dimmer", "click:dimmer"}));

  // Button (1 command) plus four bands that together cover the canvas minus the hole.
  auto& cmds = Drawn().commands();
  ASSERT_EQ(cmds.size(), 5u);
  // The summed area equals canvas minus hole, 2073600 - 20000 = 2053600. Bands that overlapped
  // each other would push the sum up and a gap would pull it down. Command 0 is the button, so the
  // loop starts at 1.
  float area = 0;
  for (size_t i = 1; i < cmds.size(); ++i) {
    const DrawCommand& c = cmds[i];
    EXPECT_EQ(c.kind, DrawKind::Rect);
    EXPECT_FLOAT_EQ(c.color.a, 0.7f);
    RectF band{c.center.x - c.size.x / 2, c.center.y - c.size.y / 2, c.size.x, c.size.y};
    // No band reaches into the hole (440..640 x 910..1010).
    bool overlaps = band.x < 640 && band.x + band.w > 440 && band.y < 1010 && band.y + band.h > 910;
    EXPECT_FALSE(overlaps) << i;
    area += c.size.x * c.size.y;
  }
  EXPECT_NEAR(area, 1080.0f * 1920.0f - 200.0f * 100.0f, 1.0f);

  // Without a target the overlay is one quad again and catches everywhere.
  hole.SetTarget(nullptr);
  // The draw list belongs to the last frame, so a step is needed before the single quad shows:
  // button and dimmer make two commands.
  backend.Step();
  EXPECT_EQ(Drawn().commands().size(), 2u);
  Tap(kCenter);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEvents, ButtonClickListenersAndInteractable) {
  auto& button = ImageBox(*canvasGo, "b", {0, 0}, {200, 100}).gameObject().AddComponent<Button>();
  Log calls;
  // AddListener returns an id that later removes just this listener. Listeners run in the order
  // they were added.
  int first = button.onClick.AddListener([&] { calls.push_back("first"); });
  button.onClick.AddListener([&] { calls.push_back("second"); });
  Tap(kCenter);
  EXPECT_EQ(calls, (Log{"first", "second"}));

  calls.clear();
  button.onClick.RemoveListener(first);
  Tap(kCenter);
  EXPECT_EQ(calls, (Log{"second"}));

  calls.clear();
  button.SetInteractable(false);
  Tap(kCenter);
  EXPECT_TRUE(calls.empty());

  // A group above that is not interactable makes the button inert as well.
  button.SetInteractable(true);
  // The group sits on the canvas object, two levels above the click: the button reacts only if its
  // own flag and the groups over it allow it.
  auto& group = canvasGo->AddComponent<CanvasGroup>();
  group.interactable = false;
  Tap(kCenter);
  EXPECT_TRUE(calls.empty());
  group.interactable = true;

  button.onClick.RemoveAllListeners();
  Tap(kCenter);
  EXPECT_TRUE(calls.empty());
}

// The tint shows in the draw commands of the frame that handles the press, and goes back to white
// on release. The image is the only graphic, so it is command 0.
TEST_F(UiEvents, ButtonTintsWhilePressed) {
  Image& img = ImageBox(*canvasGo, "b", {0, 0}, {200, 100});
  auto& button = img.gameObject().AddComponent<Button>();
  backend.PointerDown(kCenter);
  backend.Step();
  EXPECT_TRUE(button.isPressed());
  EXPECT_EQ(Drawn().commands().at(0).color, button.pressedColor);
  backend.PointerUp();
  backend.Step();
  EXPECT_EQ(Drawn().commands().at(0).color, Color::White());
  button.SetInteractable(false);
  backend.Step();
  EXPECT_EQ(Drawn().commands().at(0).color, button.disabledColor);
}

TEST_F(UiEvents, ListenerDestroyingTheButtonIsSafe) {
  auto& button = ImageBox(*canvasGo, "b", {0, 0}, {200, 100}).gameObject().AddComponent<Button>();
  // Destroys the object while its own onClick is being invoked, so neither the invocation nor the
  // rest of the tap may use the button afterwards.
  button.onClick.AddListener([&] { engine().DestroyImmediate(button.gameObject()); });
  Tap(kCenter);
  backend.Step();
  EXPECT_EQ(canvasGo->children().size(), 0u);
}

TEST_F(UiEvents, DispatchSwitchedOffAsAWhole) {
  auto& button = ImageBox(*canvasGo, "b", {0, 0}, {200, 100}).gameObject().AddComponent<Button>();
  button.gameObject().AddComponent<Probe>("b", log);
  int clicks = 0;
  button.onClick.AddListener([&] { ++clicks; });
  auto& es = engine().Extension<EventSystem>();

  es.SetEnabled(false);
  Tap(kCenter);
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(log.empty());

  // Switching off mid-press lets the widget go (up, no click).
  es.SetEnabled(true);
  backend.PointerDown(kCenter);
  backend.Step();
  EXPECT_TRUE(button.isPressed());
  // The press is let go inside this call, without waiting for a frame, so the button cannot stay
  // stuck in its pressed state.
  es.SetEnabled(false);
  EXPECT_FALSE(button.isPressed());
  backend.PointerUp();
  backend.Step();
  es.SetEnabled(true);
  backend.Step();
  EXPECT_EQ(clicks, 0);
  // Neither the real release while switched off nor the switch back on adds a second up or a
  // click.
  EXPECT_EQ(log, (Log{"down:b", "up:b"}));

  // The input layer's own switch is honoured too.
  engine().input().SetEnabled(false);
  Tap(kCenter);
  EXPECT_EQ(clicks, 0);
  engine().input().SetEnabled(true);
  Tap(kCenter);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEvents, PointerOverUi) {
  ImageBox(*canvasGo, "b", {0, 0}, {200, 100});
  auto& es = engine().Extension<EventSystem>();
  EXPECT_TRUE(es.IsPointerOverUI(kCenter));
  EXPECT_FALSE(es.IsPointerOverUI({10, 10}));
  backend.PointerMove(kCenter);
  backend.Step();
  // Without an argument the current pointer position is used, which is why the pointer is moved
  // and a frame run first.
  EXPECT_TRUE(es.IsPointerOverUI());
}

TEST_F(UiEvents, CollapsedScaleCatchesNothing) {
  Image& img = Probed(*canvasGo, "popup", {0, 0}, {300, 300});
  // A popup scaled to nothing, as at the start of an opening animation, must not catch touches
  // although its size is still 300 x 300.
  img.transform().SetLocalScale({0, 0, 0});
  Tap(kCenter);
  EXPECT_TRUE(log.empty());
  img.transform().SetLocalScale({0.5f, 0.5f, 1});
  // At half scale the box reaches 75 units from its centre, so 100 is outside and 60 inside.
  Tap(kCenter + Vec2{100, 0});  // outside the half-size rectangle
  EXPECT_TRUE(log.empty());
  Tap(kCenter + Vec2{60, 0});
  EXPECT_EQ(log, (Log{"down:popup", "up:popup", "click:popup"}));
}

// Sets up a 400 unit high view over 1200 units of content, which leaves 800 units to scroll.
// Normalized position 1 is the top and 0 the bottom, and the content's anchored y runs from 0 to
// 800 in between.
class UiScroll : public UiEvents {
 protected:
  UiScroll() {
    auto& view = ImageBox(*canvasGo, "view", {0, 0}, {400, 400});
    scroll = &view.gameObject().AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // Without inertia the content stays where the drag leaves it, so positions can be compared
    // right after release.
    scroll->inertia = false;
    content = &Box(view.gameObject(), "content", {}, {400, 1200});
    // Anchored to the view's top edge across its full width, with the pivot on top. The width
    // delta of 0 set below means "as wide as the view", and a positive anchored y moves the
    // content up.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 1200});
    content->SetAnchoredPosition({0, 0});
    scroll->SetContent(content);
    item = &Probed(content->gameObject(), "item", {}, {400, 100});
    item->rectTransform().SetAnchors({0.5f, 1}, {0.5f, 1});
    item->rectTransform().SetAnchoredPosition({0, -50});  // top row of the content
  }
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  Image* item = nullptr;
};

TEST_F(UiScroll, DragMovesContentAndCancelsTheClick) {
  // The view spans y 760..1160; the item is its top 100 units.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4);
  backend.PointerDown({540, 1100});
  backend.Step();
  backend.PointerMove({540, 1150});  // past the drag threshold: the drag takes over
  backend.Step();
  backend.PointerMove({540, 1400});
  backend.Step();
  backend.PointerUp();
  backend.Step();
  // The item was pressed and gets its up, but the drag belongs to the scroll view above it, so
  // there is no click. In DragGoesToTheDragReceiverWithDeltas press and drag share one object and
  // the click survives.
  EXPECT_EQ(log, (Log{"down:item", "up:item"}));
  // Content follows the pointer from where the drag began: 250 units up.
  EXPECT_NEAR(content->anchoredPosition().y, 250, 1e-3);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f - 250.0f / 800.0f, 1e-4);

  // Dragging far past the end stops at the end.
  backend.PointerDown({540, 800});
  backend.Step();
  backend.PointerMove({540, 900});
  backend.Step();
  // Asks for 2100 more units on top of the 250 already scrolled; the content is held at the limit
  // of 800.
  backend.PointerMove({540, 3000});
  backend.Step();
  backend.PointerUp();
  backend.Step();
  EXPECT_NEAR(content->anchoredPosition().y, 800, 1e-3);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.0f, 1e-4);
}

TEST_F(UiScroll, NormalizedPositionAndClip) {
  scroll->SetVerticalNormalizedPosition(0.5f);
  // (1 - 0.5) * 800 = 400.
  EXPECT_NEAR(content->anchoredPosition().y, 400, 1e-3);
  scroll->SetVerticalNormalizedPosition(1);
  backend.Step();
  // Children of the viewport draw clipped to it.
  const DrawCommand* drawnItem = nullptr;
  for (auto& c : Drawn().commands())
    if (c.size == Vec2{400, 100}) drawnItem = &c;
  ASSERT_NE(drawnItem, nullptr);
  EXPECT_TRUE(drawnItem->hasClip);
  // The clip is the view's rectangle, given by corner and size: 540 - 200 = 340 and 960 - 200 =
  // 760.
  EXPECT_EQ(drawnItem->clip, (RectF{340, 760, 400, 400}));
  // A touch outside the view does not reach content scrolled out of it.
  scroll->SetVerticalNormalizedPosition(0);  // the item is now above the view
  Tap({540, 1800});
  EXPECT_TRUE(log.empty());
}

}  // namespace

// Without a camera a world-space canvas neither draws nor catches touches. The fixture's own
// canvas is empty here, so any draw command or log entry comes from the world canvas.
TEST_F(UiEvents, WorldSpaceCanvasShowsOnlyWhileItsCameraLives) {
  auto& worldGo = engine().CreateObject("World");
  auto& world = worldGo.AddComponent<Canvas>();
  world.renderMode = Canvas::RenderMode::WorldSpace;
  world.sortingOrder = 2;
  Probed(worldGo, "world", {0, 0}, {300, 300});
  Tap(kCenter);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(Drawn().commands().empty());

  // Linked, it draws and catches touches over its camera's view wherever the camera goes.
  auto& cameraGo = engine().CreateObject("Camera");
  world.SetWorldCamera(&cameraGo.AddComponent<Camera>());
  // An arbitrary spot away from the origin: the canvas is laid over the camera's view, so the same
  // screen point still hits its middle.
  cameraGo.transform().SetLocalPosition({40, -12, 0});
  Tap(kCenter);
  EXPECT_EQ(log, (Log{"down:world", "up:world", "click:world"}));
  ASSERT_EQ(Drawn().commands().size(), 1u);
  EXPECT_EQ(Drawn().commands()[0].layer, 2);

  log.clear();
  engine().Destroy(cameraGo);
  // Destroy takes effect at the end of a frame. After this step the canvas has dropped its camera,
  // worldCamera() is null, and it is hidden again as before the link.
  backend.Step();
  Tap(kCenter);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(Drawn().commands().empty());
  EXPECT_EQ(world.worldCamera(), nullptr);
}
