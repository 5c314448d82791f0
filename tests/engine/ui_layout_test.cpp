/*
 * Checks where rectangles end up on the canvas, first from anchors, offsets, pivots and scale
 * alone, then under layout groups and size fitters. Boxes are placed relative to the canvas centre
 * at {540, 960}, with y growing upward, and results are read as lower-left corner plus size.
 * Layout runs either at once through a forced rebuild or as part of a backend step, before
 * drawing. The two differ: a step leaves an unchanged layout alone, while a forced rebuild places
 * the children again.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

class UiLayout : public uitest::UiFixture, public ::testing::Test {
 protected:
  // Canvas rectangle of a child: x, y lower-left.
  static RectF R(RectTransform& rt) { return rt.WorldRect(); }
};

TEST_F(UiLayout, RectTransformAnchorsOffsetsAndParents) {
  auto& panel = Box(*canvasGo, "panel", {100, 200}, {400, 600});  // spans 440..840 x 860..1460
  EXPECT_EQ(R(panel), (RectF{440, 860, 400, 600}));

  auto& stretch = Box(panel.gameObject(), "stretch", {}, {});
  stretch.SetAnchors({0, 0}, {1, 1});
  stretch.SetOffsetMin({10, 20});
  stretch.SetOffsetMax({-30, -40});
  // The offsets are insets from the parent's edges: 400 - 10 - 30 = 360 wide and 600 - 20 - 40 =
  // 540 high.
  EXPECT_EQ(stretch.size(), (Vec2{360, 540}));
  EXPECT_EQ(R(stretch), (RectF{450, 880, 360, 540}));
  EXPECT_EQ(stretch.offsetMin(), (Vec2{10, 20}));
  EXPECT_EQ(stretch.offsetMax(), (Vec2{-30, -40}));

  // A child follows its parent's size without being touched.
  panel.SetSizeDelta({200, 600});
  // The panel now spans 540..740, so the left edge is 540 + 10 and the width 200 - 10 - 30.
  EXPECT_EQ(R(stretch), (RectF{550, 880, 160, 540}));

  // Corner anchor and pivot: the top-right corner of the parent.
  auto& corner = Box(panel.gameObject(), "corner", {}, {50, 50});
  corner.SetAnchors({1, 1}, {1, 1});
  corner.SetPivot({1, 1});
  corner.SetAnchoredPosition({0, 0});
  // The panel's top-right corner is {740, 1460}; with the pivot on it, the box extends 50 left and
  // 50 down.
  EXPECT_EQ(R(corner), (RectF{690, 1410, 50, 50}));

  // Local scale from the Transform scales around the pivot.
  corner.transform().SetLocalScale({2, 2, 1});
  // The pivot corner stays at {740, 1460} while the size doubles, so only the lower-left corner
  // moves.
  EXPECT_EQ(R(corner), (RectF{640, 1360, 100, 100}));

  // A tween of the local position moves the rectangle and shows in anchoredPosition.
  auto& free = Box(*canvasGo, "free", {0, 0}, {10, 10});
  free.transform().SetLocalPosition({30, -40, 0});
  EXPECT_EQ(free.anchoredPosition(), (Vec2{30, -40}));
}

TEST_F(UiLayout, SetParentKeepsCanvasPlaceOrAnchoredPosition) {
  auto& a = Box(*canvasGo, "a", {-200, 0}, {100, 100});
  auto& b = Box(*canvasGo, "b", {200, 300}, {300, 300});
  RectF before = R(a);
  a.SetParent(&b, true);
  EXPECT_EQ(R(a), before);
  // The place on the canvas is kept by rewriting the anchored position relative to b: -200 - 200 =
  // -400 and 0 - 300 = -300.
  EXPECT_EQ(a.anchoredPosition(), (Vec2{-400, -300}));
  // With false the numbers are kept instead and the box moves: back under the canvas it lies at
  // {-400, -300} from the centre, not at its first place.
  a.SetParent(canvas->gameObject().GetComponent<RectTransform>(), false);
  EXPECT_EQ(a.anchoredPosition(), (Vec2{-400, -300}));
}

TEST_F(UiLayout, HorizontalPlacesChildrenWithPaddingSpacingAndAlignment) {
  auto& row = Box(*canvasGo, "row", {0, 0}, {500, 200});  // 290..790 x 860..1060
  auto& h = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  // The order is left, right, top, bottom.
  h.padding = {10, 10, 20, 20};
  h.spacing = 5;
  h.childAlignment = TextAnchor::MiddleLeft;
  auto& a = Box(row.gameObject(), "a", {}, {100, 50});
  auto& b = Box(row.gameObject(), "b", {}, {60, 80});
  auto& skipped = Box(row.gameObject(), "off", {}, {999, 999});
  // An inactive child takes neither width nor spacing; its 999 units would push the right-aligned
  // row below far to the left.
  skipped.gameObject().SetActive(false);
  LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  // x is 290 + 10 of padding, and b follows at 300 + 100 + 5. Each child is centred on y 960 by
  // its own height.
  EXPECT_EQ(R(a), (RectF{300, 935, 100, 50}));
  EXPECT_EQ(R(b), (RectF{405, 920, 60, 80}));

  // Alignment to the right shifts the whole row; lower aligns at the bottom padding.
  h.childAlignment = TextAnchor::LowerRight;
  LayoutRebuilder::ForceRebuildLayoutImmediate(row);
  // The row ends at 790 - 10 = 780, so b starts at 720 and a at 720 - 5 - 100 = 615. Both stand on
  // 860 + 20.
  EXPECT_EQ(R(b), (RectF{720, 880, 60, 80}));
  EXPECT_EQ(R(a), (RectF{615, 880, 100, 50}));
}

TEST_F(UiLayout, HorizontalControlAndExpandShareTheWidth) {
  auto& row = Box(*canvasGo, "row", {0, 0}, {400, 100});  // x from 340
  auto& h = row.gameObject().AddComponent<HorizontalLayoutGroup>();
  // With control on, the group sets the children's sizes, and their own 1 x 1 counts for nothing.
  h.childControlWidth = h.childControlHeight = true;
  h.childForceExpandWidth = h.childForceExpandHeight = true;
  h.spacing = 10;
  auto& a = Box(row.gameObject(), "a", {}, {1, 1});
  auto& b = Box(row.gameObject(), "b", {}, {1, 1});
  auto& le = b.gameObject().AddComponent<LayoutElement>();
  le.preferredWidth = 100;
  backend.Step();  // rebuilt before drawing
  // Preferred 0 and 100; the spare 290 is split evenly.
  EXPECT_EQ(R(a), (RectF{340, 910, 145, 100}));
  // 400 less the spacing of 10 and the preferred 100 leaves 290, so b gets 100 + 145 and starts at
  // 340 + 145 + 10.
  EXPECT_EQ(R(b), (RectF{495, 910, 245, 100}));
}

TEST_F(UiLayout, VerticalWithFitterGrowsToContent) {
  auto& col = Box(*canvasGo, "col", {0, 0}, {300, 10});
  col.SetPivot({0.5f, 1});  // grows downward from its top at y 960
  auto& v = col.gameObject().AddComponent<VerticalLayoutGroup>();
  v.padding = {0, 0, 10, 10};
  v.spacing = 20;
  v.childAlignment = TextAnchor::UpperCenter;
  auto& fit = col.gameObject().AddComponent<ContentSizeFitter>();
  // Only the height is fitted; the width stays at 300.
  fit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  std::vector<RectTransform*> rows;
  for (int i = 0; i < 3; ++i) rows.push_back(&Box(col.gameObject(), "r" + std::to_string(i), {}, {100, 50}));
  backend.Step();
  EXPECT_EQ(col.size(), Vec2(300, 10 + 50 * 3 + 20 * 2 + 10));
  // The top padding ends at 950, so the first row covers 900..950. Each further row lies 50 + 20
  // lower, which puts the third at 760.
  EXPECT_EQ(R(*rows[0]), (RectF{490, 900, 100, 50}));
  EXPECT_EQ(R(*rows[2]), (RectF{490, 760, 100, 50}));

  // A row switched off leaves the layout at the next draw.
  rows[1]->gameObject().SetActive(false);
  backend.Step();
  EXPECT_EQ(col.size().y, 10 + 50 * 2 + 20 + 10);
  // The gap closes together with its spacing: the third row now lies just one step of 70 below the
  // first.
  EXPECT_EQ(R(*rows[2]), (RectF{490, 830, 100, 50}));
}

TEST_F(UiLayout, UnchangedLayoutLeavesTweenedChildrenAlone) {
  auto& col = Box(*canvasGo, "col", {0, 0}, {300, 300});
  col.gameObject().AddComponent<VerticalLayoutGroup>();
  auto& a = Box(col.gameObject(), "a", {}, {100, 50});
  backend.Step();
  Vec2 placed = a.anchoredPosition();
  // Moving a child must not count as a layout change, or the next step would undo the animation.
  a.SetAnchoredPosition(placed + Vec2{40, 0});  // an animation moves it
  backend.Step();
  EXPECT_EQ(a.anchoredPosition(), placed + Vec2(40, 0));
  LayoutRebuilder::ForceRebuildLayoutImmediate(col);
  EXPECT_EQ(a.anchoredPosition(), placed);
}

TEST_F(UiLayout, GridFillsRowsByConstraint) {
  auto& grid = Box(*canvasGo, "grid", {0, 0}, {400, 400});  // 340..740 x 760..1160
  auto& g = grid.gameObject().AddComponent<GridLayoutGroup>();
  g.cellSize = {100, 80};
  g.spacing = {10, 20};
  g.padding = {5, 0, 15, 0};
  g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g.constraintCount = 3;
  std::vector<RectTransform*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(&Box(grid.gameObject(), "c" + std::to_string(i), {}, {1, 1}));
  LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
  // The top row hangs from 1160 - 15 = 1145, so its lower edge is 1065. Columns are 110 apart and
  // rows 100.
  EXPECT_EQ(R(*cells[0]), (RectF{345, 1065, 100, 80}));
  EXPECT_EQ(R(*cells[2]), (RectF{565, 1065, 100, 80}));
  EXPECT_EQ(R(*cells[3]), (RectF{345, 965, 100, 80}));
  EXPECT_EQ(R(*cells[4]), (RectF{455, 965, 100, 80}));
  // Preferred size counts full columns and rows: three columns with two gaps, two rows with one
  // gap, plus the padding.
  EXPECT_EQ(g.PreferredSize(), Vec2(5 + 300 + 20, 15 + 160 + 20));

  // Flexible: as many columns as fit (400 - 5 wide fits three 110-unit steps).
  g.constraint = GridLayoutGroup::Constraint::Flexible;
  g.padding = {};
  g.childAlignment = TextAnchor::UpperCenter;
  LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
  // Three columns of 100 + two gaps of 10 = 320, centred in 400.
  EXPECT_EQ(R(*cells[0]), (RectF{380, 1080, 100, 80}));
  // A fourth column would need 430 units, so this cell wraps to the second row, 100 below the
  // first.
  EXPECT_EQ(R(*cells[3]), (RectF{380, 980, 100, 80}));

  // Vertical start axis fills columns first.
  g.startAxis = GridLayoutGroup::Axis::Vertical;
  g.constraint = GridLayoutGroup::Constraint::FixedRowCount;
  g.constraintCount = 2;
  g.childAlignment = TextAnchor::UpperLeft;
  LayoutRebuilder::ForceRebuildLayoutImmediate(grid);
  // With two rows per column, the second cell goes below the first and the third opens a new
  // column at 340 + 110.
  EXPECT_EQ(R(*cells[1]), (RectF{340, 980, 100, 80}));
  EXPECT_EQ(R(*cells[2]), (RectF{450, 1080, 100, 80}));
}

TEST_F(UiLayout, TextPreferredSizeDrivesFitter) {
  auto& label = Box(*canvasGo, "label", {0, 0}, {10, 10});
  auto& text = label.gameObject().AddComponent<Text>();
  text.SetFontSize(40);
  text.SetText("abcd\n<size=80>ef</size>");
  auto& fit = label.gameObject().AddComponent<ContentSizeFitter>();
  fit.horizontalFit = fit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  backend.Step();
  Vec2 want = text.PreferredSize();
  EXPECT_GT(want.x, 0);
  // The fitter has replaced the initial 10 x 10 on both axes.
  EXPECT_EQ(label.size(), want);
  // The second line is twice the size: taller than the first line.
  EXPECT_GT(want.y, 40 * 1.2f * 2);
}

}  // namespace
