/*
 * Deals, saves, loads and breaks up the shapes of the tray in a running playground scene, with a
 * factory that hands out a fixed set. SetUp registers that factory with the environment, so
 * LoadNewRandomShapes reaches it: pulls counts how often the tray asked for shapes, and deals_
 * counts the tray's own signal that new ones were loaded. A preset leaves pulls alone, and a
 * restored save leaves deals_ alone. Slots are numbered 0 to 2, and an empty one reads as null.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/shapes/ShapeFactory.h"
#include "core/tray/ContainerObjectPair.h"
#include "framework/save/SaveExceptions.h"
#include "tests/core/view_fixture.h"

namespace viewtest {
namespace {

using zolt::Shape;
using zolt::ShapeCatalog;
using zolt::ShapeObject;

// Deals fixed shapes and counts its pulls.
class CountingFactory : public zolt::ShapeFactory {
 public:
  int pulls = 0;
  std::vector<const Shape*> deal;

 protected:
  // The argument is ignored, so each pull gives the same list in the same order and slot i holds
  // deal[i].
  std::vector<const Shape*> PullShapesImpl(int) override {
    ++pulls;
    return deal;
  }
};

class Tray : public Playground {
 protected:
  void SetUp() override {
    Playground::SetUp();
    factory_.deal = {ShapeCatalog::LoadById(1), ShapeCatalog::LoadById(2), ShapeCatalog::LoadById(3)};
    // The environment uses this very object, as the pulls count shows. It is a fixture member, so
    // it outlives TearDown, which destroys the engine before the members go.
    p.environment->Register<zolt::ShapeFactory>(factory_);
    factory_.Initialize(*p.environment);
    p.board->ForceClearAllCells();
    p.tray->Setup();
    // Subscribed last, so whatever the scene loaded on its way up is not in deals_.
    dealt_ = p.tray->OnNewShapesLoaded().Subscribe([this](engine::Unit) { ++deals_; });
  }
  CountingFactory factory_;
  engine::Subscription dealt_;
  int deals_ = 0;
};

TEST_F(Tray, DealsOnlyIntoAnEmptyTray) {
  EXPECT_EQ(p.tray->RoundOfSet(), 0);
  p.tray->LoadNewRandomShapes();
  EXPECT_EQ(p.tray->RoundOfSet(), 1);
  // The sum counts blocks, not shapes: shape 1 has one block, shapes 2 and 3 have two each.
  EXPECT_EQ(p.tray->SetSizeSum, 1 + 2 + 2);
  EXPECT_EQ(deals_, 1);
  EXPECT_EQ(Slot(1)->Id(), 2);

  p.board->SnapShapeToBoard(*Slot(0), {0, 0});
  p.board->SnapShapeToBoard(*Slot(1), {0, 2});
  EXPECT_EQ(Slot(0), nullptr);
  EXPECT_FALSE(p.tray->ContainerEmpty());
  // Slot 2 is still occupied, so this call must change nothing: no pull, no signal and the same
  // round.
  p.tray->LoadNewRandomShapes();
  EXPECT_EQ(p.tray->RoundOfSet(), 1);
  EXPECT_EQ(factory_.pulls, 1);
  EXPECT_EQ(deals_, 1);

  p.board->SnapShapeToBoard(*Slot(2), {5, 5});
  EXPECT_TRUE(p.tray->ContainerEmpty());
  p.tray->LoadNewRandomShapes();
  EXPECT_EQ(p.tray->RoundOfSet(), 2);
  EXPECT_EQ(factory_.pulls, 2);
  EXPECT_EQ(deals_, 2);
  // The first set's 1 + 2 + 2 blocks are on the board; the second set's blocks sit in the tray and
  // do not count.
  EXPECT_EQ(p.blocks->BlockOnBoardCount(), 5);
  // The round counter is the registry's round getter.
  EXPECT_EQ(p.environment->Get<zolt::IRoundGetter>().RoundOfSet().Value(), 2);
}

TEST_F(Tray, PresetsComeBeforeTheFactory) {
  p.tray->EnqueuePreset({ShapeCatalog::LoadById(12), ShapeCatalog::LoadById(10), ShapeCatalog::LoadById(12)});
  p.tray->LoadNewRandomShapes();
  EXPECT_EQ(factory_.pulls, 0);
  EXPECT_EQ(Slot(0)->Id(), 12);
  EXPECT_EQ(Slot(1)->Id(), 10);
  // Shapes 10 and 12 have four blocks each, so the set adds up to 4 + 4 + 4 = 12.
  EXPECT_EQ(p.tray->SetSizeSum, 12);
  // Without emptying the tray the next load would be ignored, and pulls would stay 0 whether or
  // not the preset had been used up.
  p.tray->CleanAllContainers();
  p.tray->LoadNewRandomShapes();
  EXPECT_EQ(factory_.pulls, 1);
  EXPECT_EQ(Slot(0)->Id(), 1);
  EXPECT_EQ(p.tray->PresetCount(), 0u);
}

TEST_F(Tray, SavesSlotsAndLoadsThemWithoutADeal) {
  // The arguments are shape ids for slots 0, 1 and 2, and -1 leaves a slot empty. Loading by id
  // does not advance the round, so the save holds round 0.
  p.tray->LoadShapes(12, -1, 7);
  const Korvi::Save::SaveDict saved = p.tray->GetSaveData();
  EXPECT_EQ(saved.GetInt32("loaded_round"), 0);
  const auto* pairs = saved.Get<Korvi::Save::SaveArray>("container_pairs");
  ASSERT_NE(pairs, nullptr);
  std::vector<zolt::ContainerObjectPair> got;
  for (auto& v : pairs->items) got.push_back(zolt::ContainerObjectPair::FromRecord(*v.As<Korvi::Save::SaveRecord>()));
  // Each pair is slot index, then shape id. The empty slot is written too, as -1, rather than left
  // out.
  EXPECT_EQ(got, (std::vector<zolt::ContainerObjectPair>{{0, 12}, {1, -1}, {2, 7}}));

  // Round 4 as the store writes it, through the game's record.
  p.tray->LoadNewRandomShapes();  // ignored: the tray is not empty
  Korvi::Save::SaveDict withRound = saved;
  withRound.Set("loaded_round", Korvi::Save::SaveValue(int32_t{4}));
  p.tray->Setup();
  p.tray->Load(&withRound);
  EXPECT_EQ(p.tray->RoundOfSet(), 4);
  EXPECT_EQ(Slot(0)->Id(), 12);
  EXPECT_EQ(Slot(1), nullptr);
  EXPECT_EQ(Slot(2)->Id(), 7);
  // Neither loading by id nor restoring a save raises the signal, and the ignored deal above did
  // not either.
  EXPECT_EQ(deals_, 0);

  p.environment->Save();
  // Writes may still be pending when Save returns, so the load has to wait for them to finish.
  Korvi::Save::SaveManager::WaitForPendingWrites();
  p.tray->Setup();
  p.environment->Load();
  EXPECT_EQ(p.tray->RoundOfSet(), 4);
  ASSERT_NE(Slot(2), nullptr);
  EXPECT_EQ(Slot(2)->Id(), 7);
}

TEST_F(Tray, AContinuedTrayKeepsItsColoursAndAnOlderSaveDrawsThem) {
  auto colours = [this] {
    std::vector<int> c;
    // An empty slot becomes -1, so comparing two lists checks which slots are filled as well as
    // their colours.
    for (ShapeObject* s : p.tray->ShapeObjectsLoaded()) c.push_back(s ? s->BlockColorIndex : -1);
    return c;
  };
  // One deal could come back with the right colours by chance; five in a row make that unlikely.
  for (int deal = 0; deal < 5; ++deal) {
    p.tray->CleanAllContainers();
    p.tray->LoadNewRandomShapes();
    if (deal == 0) p.board->SnapShapeToBoard(*Slot(1), {0, 0});  // an empty slot among them
    const std::vector<int> before = colours();
    p.environment->Save();
    Korvi::Save::SaveManager::WaitForPendingWrites();
    p.tray->Setup();
    p.environment->Load();
    EXPECT_EQ(colours(), before) << "deal " << deal;
  }
  // A record without colours, as older versions wrote it, still loads its shapes.
  Korvi::Save::SaveDict old = p.tray->GetSaveData();
  old.Remove("color_indices");
  p.tray->Setup();
  p.tray->Load(&old);
  // The save was taken after the fifth deal, when all three slots were full; a shape was snapped
  // away in the first deal only.
  for (ShapeObject* s : p.tray->ShapeObjectsLoaded()) ASSERT_NE(s, nullptr);
}

TEST_F(Tray, BadSavedTraysAreErrors) {
  Korvi::Save::SaveDict notPairs;
  notPairs.Set("loaded_round", Korvi::Save::SaveValue(int32_t{1}));
  // A string where the array of pairs belongs is a type error and throws, unlike an unknown shape
  // id further down, which is tolerated.
  notPairs.Set("container_pairs", Korvi::Save::SaveValue("x"));
  EXPECT_THROW(p.tray->Load(&notPairs), Korvi::Save::InvalidCastException);

  Korvi::Save::SaveArray pairs(Korvi::Save::TypeRef::GameClass(zolt::ContainerObjectPair::kClassName));
  pairs.Add(Korvi::Save::SaveValue(zolt::ContainerObjectPair{1, 999}.ToRecord()));  // unknown id: slot stays empty
  Korvi::Save::SaveDict unknown;
  unknown.Set("loaded_round", Korvi::Save::SaveValue(int32_t{1}));
  unknown.Set("container_pairs", Korvi::Save::SaveValue(pairs));
  p.tray->Load(&unknown);
  EXPECT_TRUE(p.tray->ContainerEmpty());

  // Slot indices run from 0 to 2, so slot 3 is refused even though shape id 1 is valid.
  pairs.Add(Korvi::Save::SaveValue(zolt::ContainerObjectPair{3, 1}.ToRecord()));
  Korvi::Save::SaveDict outside;
  outside.Set("container_pairs", Korvi::Save::SaveValue(pairs));
  EXPECT_THROW(p.tray->Load(&outside), std::out_of_range);
}

TEST_F(Tray, ColourLockAndSkinColourCount) {
  std::set<int> seen;
  p.tray->LockColor0(true);
  // Forty deals of three give 120 shapes. BreakShape empties each slot, so the next round deals
  // again without a call to CleanAllContainers.
  for (int i = 0; i < 40; ++i) {
    p.tray->LoadNewRandomShapes();
    Frames(1);  // new shape objects read the skin when they start
    for (ShapeObject* s : p.tray->ShapeObjectsLoaded()) {
      ASSERT_NE(s, nullptr);
      EXPECT_NE(s->BlockColorIndex, 0);
      EXPECT_EQ(s->BlockCount(), 8);  // the default skin's block colours
      seen.insert(s->BlockColorIndex);
      for (zolt::BlockObject* b : s->GetBlocks()) EXPECT_EQ(b->BlockColorIndex().Value(), s->BlockColorIndex);
      // Back to the pools, so that later deals reuse objects that know the skin.
      for (zolt::BlockObject* b : s->BreakShape()) b->ReturnToManager();
    }
  }
  // Pooled objects drew from all eight colours once they knew the count.
  EXPECT_EQ(*seen.rbegin(), 7);
  // With index 0 locked, seven colours remain, 1 to 7. At least five of them must turn up, so the
  // draw is spread and not stuck on a few.
  EXPECT_GT(seen.size(), 4u);
}

TEST_F(Tray, BlocksAreLaidOutAroundTheSlotCentre) {
  p.tray->LoadShapes(10, 6, 1);  // a 4-bar, an L of three, a single block
  Frames(20);
  ShapeObject* bar = Slot(0);
  const auto blocks = bar->GetBlocks();
  ASSERT_EQ(blocks.size(), 4u);
  EXPECT_EQ(bar->PivotBlock, &blocks[0]->transform());
  // Positions are relative to the pivot, which is block 0, so the third block of the bar is two
  // cells to its right.
  EXPECT_EQ(blocks[2]->transform().localPosition().xy(), (Vec2{2, 0}));
  // The holder centres the bar: -(0 + 3) / 2.
  EXPECT_NEAR(blocks[0]->transform().parent()->localPosition().x, -1.5f, 1e-4);
  // Shapes are shown at 0.7 of board size while they wait in the tray.
  EXPECT_NEAR(bar->transform().localScale().x, 0.7f, 1e-5);

  // A turned shape gets the same blocks, re-laid.
  ShapeObject* l = Slot(1);
  const auto before = l->GetBlocks();
  l->Rotate();
  Frames(20);
  EXPECT_EQ(l->Id(), 7);
  // The same pointers in the same order: turning moves the existing blocks and takes no new ones
  // from the pool.
  EXPECT_EQ(l->GetBlocks(), before);
  EXPECT_EQ(before[2]->transform().localPosition().xy(), (Vec2{-1, -1}));  // (-1, 1) drawn at (x, -y)
}

TEST_F(Tray, BrokenShapeHandsItsBlocksToTheCaller) {
  p.tray->LoadShapes(12, -1, -1);
  ShapeObject* square = Slot(0);
  int snapped = 0, returned = 0;
  bool mapWasNull = false;
  // The check inside the handler fixes the order: the shape's return is announced while snapped is
  // still 0, so before OnSnapped.
  auto s1 = square->ReturnToManager().Subscribe([&](engine::Unit) { ++returned; EXPECT_EQ(snapped, 0); });
  auto s2 = square->OnSnapped().Subscribe([&](const std::shared_ptr<const ShapeObject::SnapMap>& m) {
    ++snapped;
    // A null map tells listeners that the shape left the tray without landing on any cells.
    mapWasNull = !m;
  });
  const auto blocks = square->BreakShape();
  EXPECT_EQ(blocks.size(), 4u);
  EXPECT_EQ(returned, 1);
  EXPECT_EQ(snapped, 1);
  EXPECT_TRUE(mapWasNull);
  EXPECT_EQ(Slot(0), nullptr);
  EXPECT_EQ(p.blocks->BlockOnBoardCount(), 0);  // not put on cells
  // The shape lets go of its blocks, so returning them to the pool is up to whoever called
  // BreakShape.
  EXPECT_TRUE(square->GetBlocks().empty());
}

}  // namespace
}  // namespace viewtest
