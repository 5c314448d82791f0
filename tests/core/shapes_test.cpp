/*
 * Checks shapes, the catalogue that owns them and the two-stage weighted draw that picks them. A
 * table is validated as a whole and then stored; shapes are looked up by id and turned by
 * following each entry's successor. For a draw, the factory line first picks a shape set and the
 * set then picks a shape, both through ShapeRandom. That random source and the catalogue are
 * global state, so the helpers below clear or restore them around each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <set>

#include "core/shapes/ShapeCatalog.h"
#include "core/shapes/ShapeFactoryLine.h"
#include "core/shapes/ShapeRandom.h"
#include "core/shapes/ShapeSet.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/ContentLoader.h"

using engine::Vec2Int;
using zolt::ScriptableShape;
using zolt::Shape;
using zolt::ShapeCatalog;

namespace {

// Hands out scripted draws and records the ranges asked for.
class ScriptedRandom {
 public:
  // The source captures this object's address, so it must not be moved, and the destructor has to
  // put the empty source back before the draws disappear. Running out of draws fails the test but
  // returns 0, so the code under test can finish.
  explicit ScriptedRandom(std::deque<float> draws) : draws_(std::move(draws)) {
    zolt::ShapeRandom::SetSource([this](float lo, float hi) {
      maxima.push_back(hi);
      EXPECT_EQ(lo, 0.0f);
      EXPECT_FALSE(draws_.empty());
      float r = draws_.empty() ? 0 : draws_.front();
      if (!draws_.empty()) draws_.pop_front();
      return r;
    });
  }
  ~ScriptedRandom() { zolt::ShapeRandom::SetSource({}); }
  std::vector<float> maxima;

 private:
  std::deque<float> draws_;
};

// Clears before as well as after, so neither shapes left by an earlier test nor those of this one
// can leak across.
class CatalogTest : public ::testing::Test {
 protected:
  void SetUp() override { ShapeCatalog::Clear(); }
  void TearDown() override { ShapeCatalog::Clear(); }
  static std::vector<Vec2Int> Sorted(std::vector<Vec2Int> v) {
    std::sort(v.begin(), v.end());
    return v;
  }
};

TEST(ShapeTest, MarginsAgainstThePivot) {
  struct Case {
    std::vector<Vec2Int> coords;
    Vec2Int min, max;
  } cases[] = {
      {{{0, 0}}, {0, 0}, {0, 0}},
      {{{0, 0}, {1, 0}, {2, 0}}, {0, 0}, {2, 0}},
      {{{0, 0}, {-1, 1}, {0, 1}, {1, 0}}, {-1, 0}, {1, 1}},
      {{{2, 2}, {3, 2}, {2, 4}}, {0, 0}, {1, 2}},  // pivot not at the origin
  };
  // Margins are measured from the first block, not from the coordinate origin. In the last case
  // the pivot is (2, 2), so the far corner (3, 4) becomes (1, 2).
  for (const Case& c : cases) {
    Shape s(5, -1, c.coords);
    EXPECT_EQ(s.MarginMin(), c.min);
    EXPECT_EQ(s.MarginMax(), c.max);
    EXPECT_EQ(s.ColorIndex(), -1);
  }
}

TEST_F(CatalogTest, QuarterTurnKeepsBlockOrderAndWalksTheChain) {
  // Each row is the previous one with (x, y) turned into (-y, x): (1, 2) becomes (-2, 1). The last
  // row points back to 21 and closes the ring.
  ShapeCatalog::LoadShapesTable({{{{0, 0}, {0, 1}, {0, 2}, {1, 2}}, 21, 22},
                                 {{{0, 0}, {-1, 0}, {-2, 0}, {-2, 1}}, 22, 23},
                                 {{{0, 0}, {0, -1}, {0, -2}, {-1, -2}}, 23, 24},
                                 {{{0, 0}, {1, 0}, {2, 0}, {2, -1}}, 24, 21}});
  const Shape* l = ShapeCatalog::LoadById(21);
  auto turned = l->GetRotatedShape();
  ASSERT_TRUE(turned);
  EXPECT_EQ(turned->BlockCoords(), (std::vector<Vec2Int>{{0, 0}, {-1, 0}, {-2, 0}, {-2, 1}}));
  EXPECT_EQ(turned->MarginMin(), Vec2Int(-2, 0));
  EXPECT_EQ(turned->MarginMax(), Vec2Int(0, 1));
  // The turned shape takes its id from the successor, and its own successor from that entry, which
  // is what makes repeated turns possible.
  EXPECT_EQ(turned->Id(), 22);
  EXPECT_EQ(turned->RotatedShapeId(), 23);
  // Four turns come back to the start.
  auto t = l->GetRotatedShape();
  // One turn was made above, so three more complete the circle.
  for (int i = 0; i < 3; ++i) t = t->GetRotatedShape();
  EXPECT_EQ(t->Id(), 21);
  EXPECT_EQ(t->BlockCoords(), l->BlockCoords());
}

TEST_F(CatalogTest, ShapeWithoutSuccessorHasNoTurn) {
  // A successor of -1 means that the shape cannot be turned.
  ShapeCatalog::LoadShapesTable({{{{0, 0}, {1, 0}}, 7, -1}});
  const Shape* s = ShapeCatalog::LoadById(7);
  EXPECT_EQ(s->RotatedShapeId(), -1);
  EXPECT_FALSE(s->IsRotatable());
  EXPECT_EQ(s->GetRotatedShape(), nullptr);
  EXPECT_EQ(ShapeCatalog::LoadById(8), nullptr);
}

TEST_F(CatalogTest, BadTablesAreRefusedWholeNamingTheShape) {
  const std::vector<Vec2Int> one{{0, 0}};
  struct Case {
    std::vector<ScriptableShape> table;
    int shapeId;
    std::string problem;
  } cases[] = {
      {{{one, 1, -1}, {one, 1, -1}}, 1, "duplicate id"},
      {{{one, 0, -1}}, 0, "id must be"},
      {{{{}, 3, -1}}, 3, "empty"},
      {{{one, 1, 2}}, 1, "not in the catalogue"},
      {{{one, 1, 0}}, 1, "not in the catalogue"},
      {{{one, 1, 2}, {one, 2, 2}}, 1, "does not come back"},  // 1 -> 2 -> 2 -> ...
      {{{one, 1, 2}, {one, 2, -1}}, 1, "does not come back"},
  };
  for (const Case& c : cases) {
    try {
      // Besides -1, a successor must be an existing id, so 0 is refused too. Following successors
      // must also lead back to the start: with 1 -> 2 -> 2 the walk never sees 1 again, and the
      // error names shape 1.
      ShapeCatalog::LoadShapesTable(c.table);
      ADD_FAILURE() << "accepted a table for " << c.problem;
    } catch (const zolt::ShapeTableError& e) {
      EXPECT_EQ(e.shapeId(), c.shapeId);
      EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.what();
    }
    // The valid entries of a refused table must not stay behind either.
    EXPECT_EQ(ShapeCatalog::Count(), 0u) << c.problem;
  }
}

TEST_F(CatalogTest, ContentErrorsNameTheFileAndTheShape) {
  struct Case {
    const char* json;
    const char* field;
  } cases[] = {
      {R"({"shapes":[{"id":4,"relativeCoords":[[0,0]]},{"id":4,"relativeCoords":[[0,0]]}]})", "shapes[1] (id 4)"},
      {R"({"shapes":[{"id":4,"relativeCoords":[[0,0]],"nextShape":9}]})", "shapes[0] (id 4)"},
      {R"({"shapes":[{"id":"x","relativeCoords":[[0,0]]}]})", "shapes[0].id"},
      {R"({"shapes":[{"id":2,"relativeCoords":[[0]]}]})", "shapes[0].relativeCoords[0]"},
  };
  // Errors found in the table as a whole carry index and id, as the id is known by then. Errors
  // met while reading a value carry the path to that value instead.
  for (const Case& c : cases) {
    try {
      ShapeCatalog::LoadFromDocument(engine::ContentLoader::ParseJson(c.json, "content/shapes.json"));
      ADD_FAILURE() << c.json;
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(e.file(), "content/shapes.json");
      EXPECT_NE(e.field().find(c.field), std::string::npos) << e.what();
    }
  }
}

TEST_F(CatalogTest, ShippedCatalogueIsClosedCompactAndTurnsIntoItsSuccessors) {
  ShapeCatalog::LoadFromContent();
  ASSERT_GE(ShapeCatalog::Count(), 30u);
  // Shifts a shape to its lowest corner and sorts its blocks, so two shapes compare equal whatever
  // their pivot or block order.
  auto normal = [](const std::vector<Vec2Int>& c) {
    int mx = c[0].x, my = c[0].y;
    for (auto q : c) mx = std::min(mx, q.x), my = std::min(my, q.y);
    std::vector<Vec2Int> out;
    for (auto q : c) out.push_back({q.x - mx, q.y - my});
    return Sorted(out);
  };
  std::set<std::vector<Vec2Int>> kinds;
  for (const Shape* s : ShapeCatalog::All()) {
    EXPECT_EQ(s->BlockCoords()[0], Vec2Int(0, 0)) << s->Id();
    const Vec2Int span = s->MarginMax() - s->MarginMin();
    // Width plus height may be 6 at most: the 3 x 3 square and the 5 x 1 bar both reach exactly
    // that.
    EXPECT_LE(span.x + 1 + span.y + 1, 6) << s->Id();
    auto turned = s->GetRotatedShape();
    ASSERT_TRUE(turned) << s->Id();
    // The computed turn must match the coordinates stored for the successor. As no two entries may
    // be the same shape, a square has to name itself as its successor.
    EXPECT_EQ(normal(turned->BlockCoords()), normal(ShapeCatalog::LoadById(turned->Id())->BlockCoords())) << s->Id();
    kinds.insert(normal(s->BlockCoords()));
  }
  EXPECT_EQ(kinds.size(), ShapeCatalog::Count()) << "two catalogue entries are the same shape";
  // The 3 x 3 square and the straight pentomino are there.
  EXPECT_TRUE(kinds.contains(normal({{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}})));
  EXPECT_TRUE(kinds.contains(normal({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}})));
}

TEST_F(CatalogTest, WeightedWalkTakesTheEarlierEntryOnABoundary) {
  ShapeCatalog::LoadShapesTable({{{{0, 0}}, 1, -1}, {{{0, 0}}, 2, -1}, {{{0, 0}}, 3, -1}});
  zolt::ShapeSet set({{0, 1}, {5, 2}, {5, 3}});
  // Each entry covers the draws up to and including its running sum, here 0, 5 and 10. A draw of
  // exactly 0 therefore picks shape 1 in spite of its zero weight, and 5.0 still picks shape 2.
  ScriptedRandom rnd({0.0f, 5.0f, 5.01f, 10.0f, 11.0f});
  std::vector<int> got;
  for (int i = 0; i < 5; ++i) got.push_back(set.GetRandomShape()->Id());
  EXPECT_EQ(got, (std::vector<int>{1, 2, 3, 3, 3}));  // past the sum: the last entry
  EXPECT_EQ(rnd.maxima, std::vector<float>(5, 10.0f));
  EXPECT_EQ(set.GetShape(2), ShapeCatalog::LoadById(2));
  EXPECT_EQ(set.GetShape(4), nullptr);
}

TEST_F(CatalogTest, ReinforcementWidensOneDrawOnly) {
  ShapeCatalog::LoadShapesTable({{{{0, 0}}, 1, -1}, {{{0, 0}}, 2, -1}});
  auto a = std::make_shared<zolt::ShapeSet>(std::vector<zolt::WeightedShape>{{1, 1}});
  auto b = std::make_shared<zolt::ShapeSet>(std::vector<zolt::WeightedShape>{{1, 2}});
  zolt::ShapeFactoryLine line({{10, a}, {0, nullptr}, {10, b}});
  // Shorter than the line: the third entry has no boost and keeps its weight of 10. The sum for
  // that draw is 10 + 1000 + 10 = 1020.
  const int boost[] = {0, 1000};
  // line draw, then the chosen set's own draw
  ScriptedRandom rnd({5.0f, 0.0f, 25.0f, 0.0f, 1005.0f, 0.0f, 20.0f, 0.0f});
  // Running sums are 10, 10 and 20 without the boost, and 10, 1010 and 1020 with it. So 25 and
  // 1005 both hit the middle entry, which has no set of its own.
  EXPECT_EQ(line.GetRandomShape()->Id(), 1);
  EXPECT_EQ(line.GetRandomShapeWithInforcement(boost)->Id(), 2);  // the empty entry falls back to the last set
  EXPECT_EQ(line.GetRandomShapeWithInforcement(boost)->Id(), 2);
  EXPECT_EQ(line.GetRandomShape()->Id(), 2);
  EXPECT_EQ(line.WeightSum(), 20);
  // Even positions are the line's draws; the odd ones belong to the sets. The last draw is back at
  // 20, so the boost was not kept.
  std::vector<float> lineMaxima{rnd.maxima[0], rnd.maxima[2], rnd.maxima[4], rnd.maxima[6]};
  EXPECT_EQ(lineMaxima, (std::vector<float>{20.0f, 1020.0f, 1020.0f, 20.0f}));
}

}  // namespace
