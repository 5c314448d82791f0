// Glue between scenes, cameras, drags and events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EconomyEvents.h"
#include "core/events/EventBroadcaster.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/economy/items/IInventory.h"
#include "home/screen/widgets/FixScrollRect.h"
#include "home/screen/widgets/InventoryStockUpdateBroadcaster.h"
#include "home/screen/widgets/ParticleCollisionCallbackHandler.h"
#include "home/screen/widgets/WorldSpaceCanvasCameraLinker.h"

namespace {

using Log = std::vector<std::string>;

class HomeGlue : public ::testing::Test {
 protected:
  engine::Engine& engine() { return backend.engine(); }
  engine::HeadlessBackend backend{{"", 1, false}};
};

// A pager that records the drags it is handed.
class Pager : public engine::Component,
              public engine::IBeginDragHandler,
              public engine::IDragHandler,
              public engine::IEndDragHandler {
 public:
  // The log is held by reference, so the entries land in the test's own vector, which must be
  // alive while drags are delivered.
  explicit Pager(Log& log) : log_(log) {}
  void OnBeginDrag(engine::PointerEventData&) override { log_.push_back("pager:begin"); }
  // Records just the horizontal part, cut to a whole number.
  void OnDrag(engine::PointerEventData& e) override { log_.push_back("pager:drag:" + std::to_string(int(e.delta.x))); }
  void OnEndDrag(engine::PointerEventData&) override { log_.push_back("pager:end"); }

 private:
  Log& log_;
};

TEST_F(HomeGlue, FixScrollRectHandsEachDragToTheListThenThePager) {
  auto& canvasGo = engine().CreateObject("Canvas");
  canvasGo.AddComponent<engine::Canvas>();
  auto& viewport = canvasGo.AddChild("List").AddComponent<engine::RectTransform>();
  viewport.SetSizeDelta({800, 400});
  auto& content = viewport.gameObject().AddChild("Content").AddComponent<engine::RectTransform>();
  // Content 1200 high in a view 400 high leaves 800 units to scroll, so the list has a real drag
  // to handle.
  content.SetSizeDelta({800, 1200});
  auto& list = viewport.gameObject().AddComponent<engine::ScrollRect>();
  list.SetContent(&content);
  Log log;
  auto& pager = engine().CreateObject("Pager").AddComponent<Pager>(log);
  auto& fix = engine().CreateObject("Item").AddComponent<zolt::FixScrollRect>(&list, &pager);
  backend.Step();

  engine::PointerEventData e;
  // A diagonal move gives both receivers something: 50 along the list's axis and -30 along the
  // pager's.
  e.delta = {-30, 50};
  fix.OnBeginDrag(e);
  EXPECT_TRUE(list.isDragging());
  fix.OnDrag(e);
  fix.OnEndDrag(e);
  EXPECT_FALSE(list.isDragging());
  // Comparing the whole log proves that each phase reached the pager once and in order.
  EXPECT_EQ(log, (Log{"pager:begin", "pager:drag:-30", "pager:end"}));

  // Something that is no pager is passed over; the list still scrolls.
  auto& notPager = engine().CreateObject("Label").AddComponent<zolt::ParticleCollisionCallbackHandler>();
  // The field takes any component, so a target without the drag interfaces is possible. It must
  // not stop the list from getting its share of the drag.
  fix.horizontalScrollSnap.Reset(&notPager);
  fix.OnBeginDrag(e);
  EXPECT_TRUE(list.isDragging());
  fix.OnEndDrag(e);
}

// An inventory that never changes by itself: Obtain does nothing, Consume refuses and the stock
// reads 0. Updates arise when the test invokes the event directly.
class FakeInventory : public Korvi::ItemSystem::IInventory {
 public:
  // Hands out the public event itself, so a test that invokes updated reaches whoever subscribed
  // through the interface.
  engine::Event<const Korvi::ItemSystem::InventoryUpdatedPayload&>& OnStockUpdated() override { return updated; }
  void Obtain(const Korvi::ItemSystem::IItem&, int, int) override {}
  bool Consume(const Korvi::ItemSystem::IItem&, int, int) override { return false; }
  int GetStock(const Korvi::ItemSystem::IItem&) override { return 0; }
  engine::Event<const Korvi::ItemSystem::InventoryUpdatedPayload&> updated;
};

// The bus is static and keeps the subscriber's address, so the destructor has to unsubscribe
// before the object goes.
struct ItemEvents {
  ItemEvents() { zolt::EventBroadcaster::Subscribe<zolt::ItemEvent>(this, &ItemEvents::On); }
  ~ItemEvents() { zolt::EventBroadcaster::Unsubscribe<zolt::ItemEvent>(this, &ItemEvents::On); }
  void On(const zolt::ItemEvent& e) {
    // Flattens the event into item, amount, stock before, stock after and action, so that whole
    // events compare in one step.
    seen.push_back({e.ItemId, e.Amount, e.PreStock, e.Stock, e.ActionId});
  }
  std::vector<std::vector<int>> seen;
};

TEST_F(HomeGlue, StockUpdatesGoOnTheBusAsItemEvents) {
  FakeInventory inventory;
  ItemEvents events;
  zolt::InventoryStockUpdateBroadcaster::Build(inventory);
  // The payload names the earlier stock before the amount, while the recorded row has the amount
  // first. Here 4 + 3 = 7 is logged as 3, 4, 7; below, 1 - 1 = 0 is logged as -1, 1, 0. The
  // negative action id passes through unchanged.
  inventory.updated.Invoke(Korvi::ItemSystem::InventoryUpdatedPayload{"coin_block", 1201, 4, 3, 7, 20010});
  inventory.updated.Invoke(Korvi::ItemSystem::InventoryUpdatedPayload{"no_ads", 1300, 1, -1, 0, -5});
  EXPECT_EQ(events.seen, (std::vector<std::vector<int>>{{1201, 3, 4, 7, 20010}, {1300, -1, 1, 0, -5}}));
}

TEST_F(HomeGlue, ParticleCollisionsRaiseTheRelayEventAndKeepEarlierListeners) {
  auto& go = engine().CreateObject("Drops");
  auto& particles = go.AddComponent<engine::ParticleSystem>();
  int earlier = 0, relayed = 0;
  // Set before the relay is added, because the relay uses this same single callback slot and has
  // to call what it finds there.
  particles.onParticleCollision = [&](const engine::ParticleSystem::Particle&) { ++earlier; };
  particles.collideBelow = true;
  particles.collisionY = -0.5f;
  particles.burstCount = 3;
  auto& relay = go.AddComponent<zolt::ParticleCollisionCallbackHandler>();
  auto sub = relay.OnCollision.Subscribe([&] { ++relayed; });
  particles.Play();
  // 120 frames of 20 ms are 2.4 seconds, time for the burst of three to fall to the collision
  // height.
  backend.RunFrames(120, 20);
  // Without this check, the equality below would also hold if nothing had collided at all.
  EXPECT_GT(relayed, 0);
  EXPECT_EQ(relayed, earlier);
}

TEST_F(HomeGlue, CameraLinkerGivesItsCanvasTheMainCamera) {
  // The camera has to exist first: the link is checked right after the linker is added, with no
  // frame in between.
  auto& camera = engine().CreateObject("Main Camera").AddComponent<engine::Camera>();
  auto& canvasGo = engine().CreateObject("Plant Labels");
  auto& canvas = canvasGo.AddComponent<engine::Canvas>();
  canvas.renderMode = engine::Canvas::RenderMode::WorldSpace;
  canvasGo.AddComponent<zolt::WorldSpaceCanvasCameraLinker>();
  EXPECT_EQ(canvas.worldCamera(), &camera);
  EXPECT_TRUE(canvas.drawsSeparately());
}

}  // namespace
