#include <gtest/gtest.h>

#include "core/events/AudioEvents.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/placing/ShapePlaceChecker.h"
#include "core/placing/ShapePlaceSoundPlayer.h"
#include "core/placing/UniquePlaceIndicatorSingle.h"
#include "core/records/Vibration.h"
#include "platform/device/Vibrator.h"
#include "tests/core/view_fixture.h"

namespace viewtest {
namespace {

using zolt::BlockObject;
using zolt::PlacingPayload;
using zolt::ShapeObject;
using Placement = zolt::GamePlacementStack::Placement;

struct BusListener {
  int acts = 0;
  std::vector<zolt::PlayAudioEvent> sounds;
  void OnAct(const zolt::PlayerActInGame& e) {
    if (e.type == zolt::PlayerActInGame::Type::PlaceShape) ++acts;
  }
  void OnSound(const zolt::PlayAudioEvent& e) { sounds.push_back(e); }
  BusListener() {
    zolt::EventBroadcaster::Subscribe(this, &BusListener::OnAct);
    zolt::EventBroadcaster::Subscribe(this, &BusListener::OnSound);
  }
  ~BusListener() {
    zolt::EventBroadcaster::Unsubscribe(this, &BusListener::OnAct);
    zolt::EventBroadcaster::Unsubscribe(this, &BusListener::OnSound);
  }
};

class Drag : public Playground {
 protected:
  void SetUp() override {
    Playground::SetUp();
    subs_.push_back(p.input->OnShapeFit().Subscribe([this](engine::Unit) { ++fits_; }));
    subs_.push_back(p.input->OnShapeFailed().Subscribe([this](engine::Unit) { ++fails_; }));
    subs_.push_back(p.input->OnShapePicked().Subscribe([this](ShapeObject* s) { picked_.push_back(s); }));
    subs_.push_back(p.handler->OnPlacingDone().Subscribe([this](const PlacingPayload& pl) { payloads_.push_back(pl); }));
  }
  int ReadyToClearBlocks() {
    int n = 0;
    for (zolt::BlockCell* c : p.board->GetEveryCells())
      if (auto* b = dynamic_cast<BlockObject*>(c->Block()); b && b->ReadyToClear().Value()) ++n;
    return n;
  }
  int BufferedCells() {
    int n = 0;
    for (zolt::BlockCell* c : p.board->GetEveryCells()) n += c->IsBuffered();
    return n;
  }
  std::vector<engine::Subscription> subs_;
  int fits_ = 0, fails_ = 0;
  std::vector<ShapeObject*> picked_;
  std::vector<PlacingPayload> payloads_;
  BusListener bus_;
};

TEST_F(Drag, AFingerRestingOnAShapePicksItUpOnItsSeventhStillFrame) {
  SetTray(12, 1, 1);
  ShapeObject* square = Slot(0);
  backend_->PointerDown(Screen(square->transform().position()));
  backend_->Step();  // began
  for (int still = 1; still <= 6; ++still) {
    backend_->Step();
    EXPECT_EQ(p.input->CurrentShapeObject(), nullptr) << "still frame " << still;
  }
  backend_->Step();
  EXPECT_EQ(p.input->CurrentShapeObject(), square);
  EXPECT_TRUE(square->Selected().Value());
  EXPECT_TRUE(picked_.empty());
}

// A touch screen's first move often lands well away from the press: a one-row shape
// is picked up from where the finger went down, in whichever direction it flicks.
TEST_F(Drag, AQuickFlickPicksUpTheShapeUnderThePress) {
  SetTray(1, 1, 1);  // three-bars, one row high; a slot catches 336 points square
  for (const Vec2 flick : {Vec2{0, 200}, Vec2{0, -200}, Vec2{150, 150}}) {
    SCOPED_TRACE(testing::Message() << flick.x << "," << flick.y);
    ShapeObject* bar = Slot(1);
    const Vec2 at = Screen(bar->transform().position());
    backend_->PointerDown(at);
    backend_->Step();
    backend_->PointerMove(at + flick);
    backend_->Step();
    EXPECT_EQ(p.input->CurrentShapeObject(), bar);
    Release();
    Frames(30);
  }
  // A press the game never saw (made while it was paused) is not taken for the
  // last press it saw, on the bar.
  zolt::GamePlacementStack::Push(Placement::PAUSE);
  backend_->PointerDown(Screen({0, 9, 0}));
  backend_->Step();
  zolt::GamePlacementStack::Pop();
  backend_->PointerMove(Screen({0, 9, 0}) + Vec2{0, 200});
  backend_->Step();
  EXPECT_EQ(p.input->CurrentShapeObject(), nullptr);
  Release();
  // Nor does a press beside every shape pick one up when it moves onto none.
  backend_->PointerDown(Screen({0, 9, 0}));
  backend_->Step();
  backend_->PointerMove(Screen({0, 9, 0}) + Vec2{0, 200});
  backend_->Step();
  EXPECT_EQ(p.input->CurrentShapeObject(), nullptr);
  Release();
}

TEST_F(Drag, ATapReportsTheShapeAndPicksNothingUp) {
  SetTray(12, 1, 1);
  ShapeObject* one = Slot(1);
  const Vec2 at = Screen(one->transform().position());
  backend_->PointerDown(at);
  backend_->Step();
  backend_->PointerMove(at + Vec2{10, 0});  // 100 squared units: still a rest
  backend_->Step();
  Release();
  ASSERT_EQ(picked_.size(), 1u);
  EXPECT_EQ(picked_[0], one);
  EXPECT_EQ(p.input->CurrentShapeObject(), nullptr);
  EXPECT_FALSE(one->Selected().Value());

  // A tap on empty space, or one whose last frame moved, reports nothing.
  backend_->PointerDown(Screen({0, 9, 0}));
  backend_->Step();
  Release();
  backend_->PointerDown(Screen({0, 9, 0}));
  backend_->Step();
  backend_->PointerMove(Screen({2, 9, 0}));
  backend_->Step();
  Release();
  EXPECT_EQ(picked_.size(), 1u);

  // The tutorial's locked shapes are neither reported nor picked up.
  one->Interactable = false;
  backend_->PointerDown(at);
  backend_->Step();
  Release();
  EXPECT_EQ(picked_.size(), 1u);
}

TEST_F(Drag, DraggingPreviewsTheCellsAndTheLinesItWouldFill) {
  auto rows = Empty();
  rows[9] = ".333333333";
  for (int y = 0; y < 9; ++y) rows[static_cast<size_t>(y)][0] = '5';
  SetBoard(rows);
  SetTray(1, 12, 12);
  ShapeObject* single = Slot(0);
  const int colour = single->BlockColorIndex;

  DragOver(*single, {5, 5});
  EXPECT_TRUE(p.input->IsPlaceable());
  EXPECT_TRUE(Cell({5, 5}).IsBuffered());
  EXPECT_EQ(BufferedCells(), 1);
  EXPECT_EQ(ReadyToClearBlocks(), 0);

  DragOver(*single, {0, 9});  // completes row 9 and column 0
  ASSERT_EQ(p.input->CurrentShapeObject(), single);
  EXPECT_EQ(p.input->Pivot().Value(), (Vec2Int{0, 9}));
  EXPECT_EQ(BufferedCells(), 1);
  EXPECT_FALSE(Cell({5, 5}).IsBuffered());
  EXPECT_EQ(ReadyToClearBlocks(), 18);
  auto* rowBlock = dynamic_cast<BlockObject*>(Cell({4, 9}).Block());
  auto* colBlock = dynamic_cast<BlockObject*>(Cell({0, 2}).Block());
  EXPECT_EQ(rowBlock->BlockColorIndex().Value(), colour);
  EXPECT_EQ(colBlock->BlockColorIndex().Value(), colour);

  DragOver(*single, {4, 4});  // away again: the lines show their own colours
  EXPECT_EQ(ReadyToClearBlocks(), 0);
  EXPECT_EQ(rowBlock->BlockColorIndex().Value(), 3);
  EXPECT_EQ(colBlock->BlockColorIndex().Value(), 5);

  DragOver(*single, {0, 0});  // taken: nothing buffered, nothing to drop
  EXPECT_FALSE(p.input->IsPlaceable());
  EXPECT_EQ(BufferedCells(), 0);
  Release();
  EXPECT_EQ(fails_, 1);
  EXPECT_TRUE(payloads_.empty());
  Frames(30);
  EXPECT_NEAR(single->transform().position().y, p.tray->Containers()[0]->position().y, 0.05f);
}

TEST_F(Drag, AScriptedDropPlacesTheShapeAndPublishesThePlacement) {
  auto vibrator = std::make_shared<platform::Vibrator>(true, "Android OS 9 / API-28 (x)");
  platform::Vibrator::SetDevice(vibrator);
  zolt::Vibration::Shutdown();
  zolt::Vibration::Init();

  auto rows = Empty();
  rows[9] = ".333333333";
  for (int y = 0; y < 9; ++y) rows[static_cast<size_t>(y)][0] = '5';
  SetBoard(rows);
  SetTray(1, 4, 12);
  ShapeObject* single = Slot(0);
  const int colour = single->BlockColorIndex;
  DragOver(*single, {0, 9});
  Release();

  ASSERT_EQ(payloads_.size(), 1u);
  const PlacingPayload& pl = payloads_[0];
  EXPECT_EQ(pl.numClusterFilled, 2);
  EXPECT_EQ(pl.numBlockCleared, 19);
  EXPECT_EQ(pl.numResidue, 0);
  EXPECT_EQ(pl.pivot, (Vec2Int{0, 9}));
  EXPECT_EQ(pl.shapeSize, 1);
  EXPECT_EQ(pl.colorIdx, colour);
  EXPECT_EQ(pl.blockCellsCleared.size(), 19u);
  const Vec2 centre = p.board->GetRatioViewportPosition({0.5f, 0.5f});
  EXPECT_EQ(pl.boardCenter, centre);
  EXPECT_EQ(pl.blockCenter, centre);
  EXPECT_EQ(fits_, 1);
  EXPECT_EQ(bus_.acts, 1);
  ASSERT_FALSE(bus_.sounds.empty());
  EXPECT_EQ(bus_.sounds.back().key, "shape");
  EXPECT_EQ(bus_.sounds.back().mixerGroup, zolt::MixerGroup::SFX);
  EXPECT_EQ(Slot(0), nullptr);
  EXPECT_EQ(BufferedCells(), 0);
  // Lines filled: one peek.
  EXPECT_EQ(vibrator->Calls().size(), 1u);

  // A drop that fills nothing: the anchor is the pivot cell, and no vibration.
  vibrator->ClearCalls();
  DragOver(*Slot(1), {3, 2});  // a three-bar
  Release();
  ASSERT_EQ(payloads_.size(), 2u);
  const PlacingPayload& none = payloads_[1];
  EXPECT_EQ(none.numClusterFilled, 0);
  EXPECT_TRUE(none.blockCellsCleared.empty());
  EXPECT_EQ(none.numResidue, 3);
  EXPECT_EQ(none.blockCenter, p.board->GetRatioViewportPosition({3.0f / 9, 7.0f / 9}));
  EXPECT_TRUE(Cell({5, 2}).IsFilled());
  EXPECT_TRUE(vibrator->Calls().empty());

  zolt::Vibration::Shutdown();
  platform::Vibrator::SetDevice(nullptr);
}

TEST_F(Drag, LeavingTheGameMidDragReturnsTheShapeAndClearsThePreview) {
  auto rows = Empty();
  rows[9] = ".333333333";
  SetBoard(rows);
  SetTray(1, 12, 12);
  ShapeObject* single = Slot(0);
  const Vec3 home = single->transform().position();
  DragOver(*single, {0, 9});
  ASSERT_EQ(ReadyToClearBlocks(), 9);

  zolt::GamePlacementStack::Push(Placement::PAUSE);
  backend_->Step();
  EXPECT_EQ(p.input->CurrentShapeObject(), nullptr);
  EXPECT_FALSE(single->Selected().Value());
  EXPECT_EQ(single->TargetPosition().xy(), home.xy());
  EXPECT_TRUE(p.board->Board().ShapeBuffer().empty());
  EXPECT_EQ(BufferedCells(), 0);
  EXPECT_EQ(ReadyToClearBlocks(), 0);
  EXPECT_EQ(fails_, 0);
  // No line counts as full through a stale buffer.
  EXPECT_TRUE(p.board->Board().ForceCheckClustersFilled().empty());

  // While away, touches do nothing; back in the game the shape drags again.
  Release();
  EXPECT_EQ(fails_, 0);
  EXPECT_TRUE(payloads_.empty());
  zolt::GamePlacementStack::Pop();
  Frames(30);  // back in its slot; its collider returns when the scale tween ends
  DragOver(*single, {0, 9});
  Release();
  EXPECT_EQ(payloads_.size(), 1u);
}

TEST_F(Drag, DropsWaitForTheGameToAskForTheNextAction) {
  SetTray(1, 1, 1);
  p.input->SetAcceptingDrops(false);  // the turn loop is still busy with the last placement
  DragOver(*Slot(0), {2, 2});
  EXPECT_TRUE(p.input->IsPlaceable());
  Release();
  EXPECT_TRUE(payloads_.empty());
  EXPECT_EQ(fails_, 1);
  EXPECT_FALSE(Cell({2, 2}).IsFilled());
  EXPECT_EQ(BufferedCells(), 0);
  EXPECT_TRUE(p.board->Board().ShapeBuffer().empty());

  p.input->SetAcceptingDrops(true);
  Frames(30);
  DragOver(*Slot(0), {2, 2});
  Release();
  ASSERT_EQ(payloads_.size(), 1u);
  // A placement closes the gate until someone waits again (the playground does at once).
  EXPECT_TRUE(p.input->AcceptingDrops());
  EXPECT_TRUE(Cell({2, 2}).IsFilled());
}

TEST_F(Drag, InputStopsAtGameOverAndStartsAgainWithTheNextGame) {
  SetTray(1, 1, 1);
  DragOver(*Slot(0), {2, 2});
  zolt::EventBroadcaster::Broadcast(zolt::GameOverEvent::Build({}));
  EXPECT_FALSE(p.input->enabled());
  EXPECT_EQ(p.input->CurrentShapeObject(), nullptr);
  EXPECT_EQ(BufferedCells(), 0);
  zolt::EventBroadcaster::Broadcast(
      zolt::GameStartEvent(zolt::GameMode::Normal, 0, zolt::GameStartEvent::StartType::NEW, 1));
  EXPECT_TRUE(p.input->enabled());
}

TEST_F(Drag, ProgressCheckMarksShapesAndShowsTheSingleHint) {
  // Only the top-left 2 x 2 corner is free: the square fits once, the 4-bars nowhere.
  auto rows = std::vector<std::string>(10, std::string(10, '#'));
  rows[0] = "..########";
  rows[1] = "..########";
  SetBoard(rows);
  SetTray(12, 10, 11);
  bool overSeen = true;
  auto sub = p.monitor->OnCheckIsGameOver().Subscribe([&](bool over) { overSeen = over; });
  auto task = p.monitor->CanProgressMore();
  ASSERT_TRUE(task.IsDone());
  EXPECT_TRUE(task.Result());
  EXPECT_FALSE(overSeen);
  EXPECT_TRUE(Slot(0)->Placeable().Value());
  EXPECT_FALSE(Slot(1)->Placeable().Value());
  EXPECT_FALSE(Slot(2)->Placeable().Value());
  const auto& markers = p.indicator->Indicators();
  int shown = 0;
  for (auto* m : markers) shown += m->IsShown();
  EXPECT_EQ(shown, 4);
  EXPECT_EQ(markers[3]->transform().position().xy(), p.board->GetPosition({1, 1}).xy());

  // Nothing fits any more: over at once, the answer 250 ms later, the hint off.
  p.board->ForceClearAllCells();
  SetBoard(std::vector<std::string>(10, std::string(10, '#')));
  auto late = p.monitor->CanProgressMore();
  EXPECT_TRUE(overSeen);
  shown = 0;
  for (auto* m : markers) shown += m->IsShown();
  EXPECT_EQ(shown, 0);
  backend_->Step(200);
  EXPECT_FALSE(late.IsDone());
  backend_->Step(60);
  ASSERT_TRUE(late.IsDone());
  EXPECT_FALSE(late.Result());
}

TEST_F(Drag, TwoSingleFitsGiveNoHint) {
  auto rows = std::vector<std::string>(10, std::string(10, '#'));
  rows[0][0] = '.';
  rows[9][9] = '.';
  SetBoard(rows);
  SetTray(1, 12, -1);
  auto task = p.monitor->CanProgressMore();
  EXPECT_TRUE(task.Result());
  EXPECT_FALSE(p.monitor->GetShapePlaceChecker().UniquePlace().Value().has_value());
  EXPECT_TRUE(Slot(0)->Placeable().Value());
  EXPECT_FALSE(Slot(1)->Placeable().Value());
}

}  // namespace
}  // namespace viewtest
