#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/core/view_fixture.h"

namespace viewtest {
namespace {

using zolt::ShapeObject;

class DragSorting : public Playground {
 protected:
  // Where each block sprite of the shape is drawn.
  static std::vector<Vec2> BlockCentres(const ShapeObject& shape) {
    std::vector<Vec2> out;
    for (zolt::BlockObject* b : shape.GetBlocks())
      for (auto* r : b->gameObject().GetComponentsInChildren<engine::SpriteRenderer>()) out.push_back(r->transform().position().xy());
    return out;
  }
  static bool IsAt(const engine::DrawCommand& c, const std::vector<Vec2>& centres) {
    return std::any_of(centres.begin(), centres.end(), [&](Vec2 q) {
      return std::abs(c.center.x - q.x) < 1e-4f && std::abs(c.center.y - q.y) < 1e-4f;
    });
  }
  // Positions in the sorted draw list of the world sprites at the centres, and of
  // every other world sprite or rectangle.
  void Ranks(const std::vector<Vec2>& centres, std::vector<size_t>& mine, std::vector<size_t>& others) {
    mine.clear();
    others.clear();
    auto sorted = engine::Renderer::Current()->lastFrame().Sorted();
    for (size_t i = 0; i < sorted.size(); ++i) {
      const engine::DrawCommand& c = *sorted[i];
      if (c.space != engine::DrawSpace::World || c.kind == engine::DrawKind::Text) continue;
      if (c.kind == engine::DrawKind::Sprite && IsAt(c, centres))
        mine.push_back(i);
      else if (c.layer <= engine::SortingLayers::Value("BlockInShape"))
        others.push_back(i);
    }
  }
};

TEST_F(DragSorting, TheDraggedShapeDrawsAboveTheTrayAndTheBoardUntilReleased) {
  auto rows = Empty();
  rows[5] = "5555555555";
  SetBoard(rows);
  // The middle slot, so a shape registered after it is still drawn later by default.
  SetTray(12, 12, 12);
  ShapeObject* dragged = Slot(1);
  DragOver(*dragged, {4, 4});  // over the board's row of blocks
  // Off the cell centres, so that no board sprite shares a centre with the shape's.
  const Vec3 finger = dragged->TargetPosition() - Vec3{0, zolt::ShapePlacerInput::kFloatAboveFinger, 0};
  backend_->PointerMove(Screen(finger + Vec3{0.3f, 0.2f, 0}));
  Frames(40);
  ASSERT_EQ(p.input->CurrentShapeObject(), dragged);

  std::vector<size_t> mine, others;
  Ranks(BlockCentres(*dragged), mine, others);
  ASSERT_EQ(mine.size(), dragged->GetBlocks().size());
  ASSERT_FALSE(others.empty());
  EXPECT_GT(*std::min_element(mine.begin(), mine.end()), *std::max_element(others.begin(), others.end()));

  Release();  // does not fit across the row: goes back to its slot
  Frames(40);
  for (zolt::BlockObject* b : dragged->GetBlocks())
    for (auto* r : b->gameObject().GetComponentsInChildren<engine::SpriteRenderer>())
      EXPECT_EQ(r->sortingOrder(), 0);
  for (const engine::DrawCommand& c : engine::Renderer::Current()->lastFrame().commands()) {
    if (c.layer == engine::SortingLayers::Value("BlockInShape")) {
      EXPECT_EQ(c.order, 0);
    }
  }
}

}  // namespace
}  // namespace viewtest
