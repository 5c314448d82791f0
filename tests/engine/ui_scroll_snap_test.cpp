/*
 * Tests a horizontal pager that snaps its scrolled content to whole pages. The pages are 600 wide,
 * so page n rests with the content at x = -600 * n. Turning is driven by direct calls or by
 * simulated drags; the glide that follows takes frames, so tests let it settle before reading the
 * position. A listener collects page changes, which shows that snapping back raises none.
 */
#include <gtest/gtest.h>

#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

using namespace engine;

namespace {

// A 600-wide pager in the middle of the canvas with three pages.
class ScrollSnap : public uitest::UiFixture, public ::testing::Test {
 protected:
  // The content must be set on the scroll rectangle before the pager is built on it. The listener
  // is added before the first step, so a change raised at start would show up in the log.
  ScrollSnap() {
    Image& view = ImageBox(*canvasGo, "pager", {0, 0}, {600, 300});
    scroll = &view.gameObject().AddComponent<ScrollRect>();
    scroll->vertical = false;
    scroll->inertia = false;
    content = &Box(view.gameObject(), "content", {}, {600, 300});
    scroll->SetContent(content);
    snap = &view.gameObject().AddComponent<HorizontalScrollSnap>(*scroll);
    for (int i = 0; i < 3; ++i) AddPage();
    listener = snap->OnSelectionPageChangedEvent.AddListener([this](int p) { changes.push_back(p); });
    backend.Step();
  }
  void AddPage() {
    Image& page = ImageBox(*canvasGo, "page", {}, {10, 10});
    snap->AddChild(page.gameObject());
  }
  float X() const { return content->anchoredPosition().x; }
  void Settle() { backend.RunFrames(60); }
  // Moves the pointer in five equal parts, one per frame, so -200 drags 40 units at a time. The
  // release gets a frame of its own, after the full distance is reached.
  void Swipe(float dx) {
    const Vec2 c{540, 960};
    backend.PointerDown(c);
    backend.Step();
    for (int i = 1; i <= 5; ++i) {
      backend.PointerMove(c + Vec2{dx * static_cast<float>(i) / 5, 0});
      backend.Step();
    }
    backend.PointerUp();
    backend.Step();
  }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  HorizontalScrollSnap* snap = nullptr;
  std::vector<int> changes;
  int listener = 0;
};

TEST_F(ScrollSnap, GoToScreenGlidesToThePageAndRaisesOneChange) {
  EXPECT_EQ(snap->ChildObjectCount(), 3);
  EXPECT_EQ(snap->CurrentPage(), 0);
  snap->GoToScreen(2);
  // The page and its event change at the call, while the content is still on its way.
  EXPECT_EQ(snap->CurrentPage(), 2);
  EXPECT_EQ(changes, std::vector<int>{2});
  EXPECT_TRUE(snap->IsMoving());
  Settle();
  EXPECT_FALSE(snap->IsMoving());
  EXPECT_FLOAT_EQ(X(), -1200);
  snap->GoToScreen(7);  // clamped: already there
  snap->GoToScreen(2);
  EXPECT_EQ(changes, std::vector<int>{2});
  // The second argument skips the glide, so the position is right without a step.
  snap->GoToScreen(0, true);
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_EQ(changes, (std::vector<int>{2, 0}));
}

TEST_F(ScrollSnap, PagesAddedWhileRunningKeepThePageInView) {
  snap->GoToScreen(1, true);
  AddPage();
  EXPECT_EQ(snap->ChildObjectCount(), 4);
  // Read without a step in between: adding a page must not shift the content, even for one frame.
  EXPECT_FLOAT_EQ(X(), -600);
  EXPECT_EQ(snap->CurrentPage(), 1);
  snap->GoToScreen(3);
  Settle();
  EXPECT_FLOAT_EQ(X(), -1800);
  EXPECT_EQ(changes, (std::vector<int>{1, 3}));
}

TEST_F(ScrollSnap, ASwipeTurnsOnePageAndASmallDragSnapsBack) {
  Swipe(-200);  // a third of a page to the left: the next page
  Settle();
  EXPECT_EQ(snap->CurrentPage(), 1);
  EXPECT_FLOAT_EQ(X(), -600);
  Swipe(40);  // too short: back into place
  Settle();
  EXPECT_EQ(snap->CurrentPage(), 1);
  EXPECT_FLOAT_EQ(X(), -600);
  Swipe(250);
  Settle();
  EXPECT_EQ(snap->CurrentPage(), 0);
  Swipe(300);  // past the first page: stays
  Settle();
  EXPECT_EQ(snap->CurrentPage(), 0);
  EXPECT_FLOAT_EQ(X(), 0);
  // The short drag and the swipe past the first page left no entry.
  EXPECT_EQ(changes, (std::vector<int>{1, 0}));
}

}  // namespace
