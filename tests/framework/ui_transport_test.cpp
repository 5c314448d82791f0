/*
 * Follows icons that fly across the UI to a destination. TransportableImageController takes an
 * icon from its pool, pops it up and hands it to the flight; the destination then raises its
 * receive event and punches its scale, and the icon goes back to the pool before the caller's
 * callback runs. CurrencyTransportController sends a burst of such icons in one call. The fixture
 * builds the controllers, the pool and one destination under a single canvas, and the tests count
 * 60 frames to the second to check the timing.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/economy/currency/CurrencyType.h"
#include "framework/ui/transport/CurrencyTransportController.h"
#include "framework/ui/transport/TransportableImageController.h"
#include "framework/ui/transport/UITransportController.h"
#include "framework/ui/transport/UITransportDestination.h"

using namespace engine;

namespace {

// The function runs for each icon made from the prefab. SetParts comes last because it links the
// two components added just before it.
Prefab IconPrefab() {
  return Prefab("icon", [](GameObject& go) {
    RectTransform::Ensure(go);
    auto& image = go.AddComponent<Image>();
    auto& t = go.AddComponent<UITransportable>();
    go.AddComponent<TransportableImage>().SetParts(&t, &image);
  });
}

class TransportTest : public ::testing::Test {
 protected:
  TransportTest() : backend({"", 1, false}) {
    root = &backend.engine().CreateObject("UI");
    root->AddComponent<Canvas>();
    RectTransform::Ensure(*root).SetSizeDelta({1080, 1920});
    flight = &Full("Flight").AddComponent<UITransportController>();
    GameObject& pool = Full("IconPool");
    auto& iconsGo = Full("Icons");
    // The prefab and the pool have to be known before the controller wakes, so its object stays
    // inactive until SetParts has run.
    iconsGo.SetActive(false);
    icons = &iconsGo.AddComponent<TransportableImageController>();
    icons->SetParts(IconPrefab(), &pool);
    iconsGo.SetActive(true);
    currency = &root->AddComponent<CurrencyTransportController>();
    dst = &Destination("ui_test.coins", {300, 800});
  }
  GameObject& Full(const char* name) {
    auto& go = root->AddChild(name);
    RectTransform::Ensure(go).StretchToParent();
    return go;
  }
  UITransportDestination& Destination(const std::string& id, Vec2 pos) {
    auto& go = root->AddChild("dst_" + id);
    auto& rt = RectTransform::Ensure(go);
    rt.SetSizeDelta({200, 100});
    rt.SetAnchoredPosition(pos);
    return go.AddComponent<UITransportDestination>(id);
  }
  // Only icons active in the hierarchy count as out, which leaves aside those that lie idle in the
  // pool.
  std::vector<TransportableImage*> IconsOut() {
    std::vector<TransportableImage*> out;
    for (auto* i : root->GetComponentsInChildren<TransportableImage>())
      if (i->gameObject().activeInHierarchy()) out.push_back(i);
    return out;
  }

  HeadlessBackend backend;
  GameObject* root = nullptr;
  UITransportController* flight = nullptr;
  TransportableImageController* icons = nullptr;
  CurrencyTransportController* currency = nullptr;
  UITransportDestination* dst = nullptr;
};

TEST_F(TransportTest, IconPopsUpFliesShrinksPunchesAndIsBackInThePoolBeforeTheCallback) {
  int frame = 0, arrivedAt = -1;
  Vec2 arrivedPos, arrivedSize{-1, -1};
  // The event fires inside backend.Step, before the loop increments frame, so arrivedAt holds the
  // number of frames completed before the arrival.
  auto sub = dst->OnReceiveTransportable.Subscribe([&](UITransportable& t) {
    arrivedAt = frame;
    arrivedPos = t.RectTransform().anchoredPosition();
    arrivedSize = t.RectTransform().sizeDelta();
  });
  // Starts at a value the pool cannot reach here, so a callback that never ran is not mistaken for
  // one that found a single idle icon.
  size_t idleInCallback = 99;
  int calls = 0;
  icons->StartTransportation(nullptr, dst, {-100, -200}, {120, 120}, 0, [&] {
    ++calls;
    idleInCallback = icons->IdleIconCount();
  });
  ASSERT_EQ(IconsOut().size(), 1u);
  TransportableImage* icon = IconsOut()[0];
  EXPECT_EQ(icon->uiTransportable().RectTransform().sizeDelta(), (Vec2{120, 120}));
  EXPECT_FLOAT_EQ(icon->transform().localScale().x, 0.0f);
  // 26 frames are two more than the 24 of the pop-up: the scale is full, yet the flight has barely
  // begun.
  for (; frame < 26; ++frame) backend.Step();
  EXPECT_FLOAT_EQ(icon->transform().localScale().x, 1.0f);  // popped up in 0.4 s
  EXPECT_EQ(arrivedAt, -1);
  float punched = 1;
  // Both loops share frame, so the count runs on from the launch. The limit of 120 ends the loop
  // if the callback never comes, and the check on calls then fails.
  for (; frame < 120 && calls == 0; ++frame) backend.Step();
  // The punch starts on arrival and takes a few frames to show, so the largest scale is sampled
  // over three more steps.
  for (int i = 0; i < 3; ++i) {
    backend.Step();
    punched = std::max(punched, dst->transform().localScale().x);
  }
  EXPECT_NEAR(arrivedAt, 24 + 42, 3);  // 0.4 s pop-up, then 0.7 s of flight
  EXPECT_NEAR(arrivedPos.x, 300, 0.5);
  EXPECT_NEAR(arrivedPos.y, 800, 0.5);
  EXPECT_LT(arrivedSize.x, 120 * 0.2f);  // all but shrunk; its last step lands in the same frame
  // The pooled icon still exists, so its final size can be read after the flight is over.
  EXPECT_NEAR(icon->uiTransportable().RectTransform().sizeDelta().x, 0, 0.5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(idleInCallback, 1u);
  EXPECT_GT(punched, 1.0f);
  backend.RunFrames(20);
  EXPECT_FLOAT_EQ(dst->transform().localScale().x, 1.0f);  // the punch ends where it began
}

// All three icons are out as soon as SendCurrency returns, scattered by at most 195 units on each
// axis. They must arrive in the order IconsOut lists them, with one callback for each icon.
TEST_F(TransportTest, CurrencyBurstStartsCountIconsAndArrivesInOrder) {
  Korvi::Currency::CurrencyType coin("Coin", "coin", ProceduralSprites::SoftCircle());
  std::vector<UITransportable*> arrivals;
  auto sub = dst->OnReceiveTransportable.Subscribe([&](UITransportable& t) { arrivals.push_back(&t); });
  int calls = 0;
  currency->SendCurrency(coin, dst, 3, [&] { ++calls; });
  auto out = IconsOut();
  ASSERT_EQ(out.size(), 3u);
  for (TransportableImage* i : out) {
    Vec2 p = i->uiTransportable().RectTransform().anchoredPosition();
    EXPECT_LE(std::fabs(p.x), 195.0f);
    EXPECT_LE(std::fabs(p.y), 195.0f);
    EXPECT_EQ(i->uiTransportable().RectTransform().sizeDelta(), (Vec2{160, 160}));
    EXPECT_EQ(i->image()->sprite().get(), coin.currencyImage.get());
  }
  backend.RunFrames(150);
  EXPECT_EQ(calls, 3);
  ASSERT_EQ(arrivals.size(), 3u);
  for (size_t k = 0; k < 3; ++k) EXPECT_EQ(arrivals[k], &out[k]->uiTransportable());
  EXPECT_EQ(icons->IdleIconCount(), 3u);
  // A count of 0 puts no icon out.
  currency->SendCurrency(coin, dst, 0, [&] { ++calls; });
  EXPECT_TRUE(IconsOut().empty());
}

// Five frames in, the punch has moved the scale away from 1. A second arrival must put it back to
// 1 within the call; starting from the current scale would let repeated arrivals drift.
TEST_F(TransportTest, SecondArrivalRestartsThePunchFromScaleOne) {
  auto& t = root->AddChild("t").AddComponent<UITransportable>();
  dst->ReceiveTransportable(t);
  backend.RunFrames(5);
  EXPECT_NE(dst->transform().localScale().x, 1.0f);
  dst->ReceiveTransportable(t);
  EXPECT_EQ(dst->transform().localScale(), (Vec3{1, 1, 1}));
}

TEST_F(TransportTest, SendAndSetParentEndsAsAChildOfTheDestination) {
  auto& go = Full("Loose");
  auto& rt = RectTransform::Ensure(go);
  // Full leaves the rect stretched over its parent, so the anchors are brought to the centre
  // before the size is given.
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetSizeDelta({50, 50});
  auto& t = go.AddComponent<UITransportable>();
  EXPECT_EQ(t.GetViewportPoint(), (Vec2{0.5f, 0.5f}));  // no camera, no canvas rect: the centre
  bool done = false;
  flight->SendAndSetParent(t, dst, [&] { done = true; });
  // The flight takes 0.7 s, or 42 frames, so 50 cover it. By then the object has the destination's
  // size of 200 by 100 and sits at its origin.
  backend.RunFrames(50);
  ASSERT_TRUE(done);
  EXPECT_EQ(go.parent(), &dst->gameObject());
  EXPECT_EQ(rt.anchoredPosition(), (Vec2{0, 0}));
  EXPECT_EQ(go.transform().localScale(), (Vec3{1, 1, 1}));
  EXPECT_NEAR(rt.sizeDelta().x, 200, 0.5);
  EXPECT_NEAR(rt.sizeDelta().y, 100, 0.5);
}

TEST_F(TransportTest, DestinationsRegisterUnderTheirIdWhileTheyLive) {
  LogCapture logs;
  // The second destination with the same id replaces the fixture's one in the lookup. Once it is
  // destroyed the id is empty: the lookup does not fall back to the first, and Get logs an error
  // and returns null.
  UITransportDestination& later = Destination("ui_test.coins", {0, 0});
  EXPECT_EQ(UITransportDestination::Get("ui_test.coins"), &later);
  backend.engine().DestroyImmediate(later.gameObject());
  EXPECT_EQ(UITransportDestination::Get("ui_test.coins"), nullptr);
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "No UITransportDestination id ui_test.coins exists."));

  // A flight without a destination ends at once: the icon is back and the callback ran.
  int calls = 0;
  icons->StartTransportation(nullptr, nullptr, {0, 0}, {80, 80}, 0, [&] { ++calls; });
  // 30 frames cover the 24 of the pop-up but not a further 42 of flight, so the callback can only
  // have run because the flight was skipped.
  backend.RunFrames(30);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(IconsOut().empty());
}

// The fixture's controller came first and stays the instance. The later one removes its whole
// object, not just the component, which is why the child can no longer be found.
TEST_F(TransportTest, SecondControllerOfAKindDestroysItself) {
  auto& extra = Full("Extra");
  extra.AddComponent<UITransportController>();
  backend.Step();
  EXPECT_EQ(UITransportController::Instance(), flight);
  EXPECT_EQ(root->FindChild("Extra"), nullptr);
}

}  // namespace
