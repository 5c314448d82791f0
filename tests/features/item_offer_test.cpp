// The item offer at game over: it points at the first item that could save the
// game and counts 3-2-1; any item used meanwhile saves it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/WorldText.h"
#include "features/items/ItemInterrupter.h"
#include "tests/features/items_support.h"

namespace {

class ItemOffer : public itemstest::ItemsFixture {
 protected:
  void SetUp() override {
    ItemsFixture::SetUp();
    MakeGroup(true);
    auto& go = backend_->engine().CreateObject("Rescues");
    counter = &go.AddChild("Counter").AddComponent<engine::WorldText>();
    offer = &go.AddComponent<zolt::ItemInterrupter>();
    offer->SetSceneParts(counter, group);
    subs.push_back(offer->OnInterrupt().Subscribe(
        [this](const zolt::ItemInterrupter::InterruptPayload& p) { pointedAt.push_back(p.ItemControllerCanSaveGame); }));
    subs.push_back(offer->OnInterruptingDone().Subscribe([this] { ++done; }));
  }

  // Runs frames for `seconds`, noting each digit the player sees.
  void Run(float seconds) {
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      if (counter->gameObject().activeSelf() && (shown.empty() || shown.back() != counter->text()))
        shown.push_back(counter->text());
      backend_->Step();
    }
  }
  engine::Task<bool> Start() {
    EXPECT_TRUE(offer->ShouldInterrupt());
    return offer->Interrupt();
  }

  engine::WorldText* counter = nullptr;
  zolt::ItemInterrupter* offer = nullptr;
  std::vector<engine::Subscription> subs;
  std::vector<zolt::ItemController*> pointedAt;
  std::vector<std::string> shown;
  int done = 0;
};

TEST_F(ItemOffer, IsNotMadeWhenNoItemCanSaveTheGame) {
  Coins(0);  // both cost 400 and none is in stock
  EXPECT_FALSE(offer->ShouldInterrupt());
  EXPECT_EQ(reroll->canSaveAsked, 0) << "an unavailable item is not asked";
  inventory_.Obtain(rerollItem_, 1, -1);
  reroll->canSave = false;
  EXPECT_FALSE(offer->ShouldInterrupt());
  EXPECT_FALSE(counter->gameObject().activeSelf());
}

TEST_F(ItemOffer, AnItemUsedAtTwoStopsTheCountAndSavesTheGame) {
  inventory_.Obtain(rerollItem_, 1, -1);
  inventory_.Obtain(rotationItem_, 1, -1);
  auto run = Start();
  EXPECT_EQ(pointedAt, std::vector<zolt::ItemController*>{reroll});
  Run(1.5f);
  ASSERT_EQ(shown, (std::vector<std::string>{"3", "2"}));
  // Another item than the one pointed at saves the game too.
  rotation->TryUseItem();
  ASSERT_TRUE(run.IsDone());
  EXPECT_TRUE(run.Result());
  EXPECT_FALSE(counter->gameObject().activeSelf());
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(offer->OfferRunning());

  // The next game over comes at once: the stopped count must not run on into its offer.
  shown.clear();
  inventory_.Obtain(rerollItem_, 1, -1);
  auto next = Start();
  Run(1.9f);
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2"})) << "\"1\" of the first count never shows";
  EXPECT_FALSE(next.IsDone());
  EXPECT_EQ(done, 1);
  reroll->TryUseItem();
  EXPECT_TRUE(next.IsDone() && next.Result());
}

TEST_F(ItemOffer, TimesOutAfterThreeSecondsAndALaterUseChangesNothing) {
  inventory_.Obtain(rerollItem_, 2, -1);
  auto run = Start();
  // Each digit grows from double size while it fades in.
  EXPECT_EQ(counter->transform().localScale().x, 2.0f);
  EXPECT_EQ(counter->alpha(), 0.0f);
  Run(0.5f);
  EXPECT_FLOAT_EQ(counter->transform().localScale().x, 1.0f);
  EXPECT_FLOAT_EQ(counter->alpha(), 1.0f);
  Run(2.4f);
  EXPECT_FALSE(run.IsDone()) << "still counting at 2.9 s";
  Run(0.2f);
  ASSERT_TRUE(run.IsDone());
  EXPECT_FALSE(run.Result());
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1"}));
  EXPECT_EQ(counter->text(), "");
  EXPECT_FALSE(counter->gameObject().activeSelf());
  EXPECT_EQ(done, 1);
  reroll->TryUseItem();
  EXPECT_EQ(done, 1);

  // The next offer counts from 3 again.
  shown.clear();
  auto again = Start();
  Run(0.1f);
  EXPECT_EQ(shown, std::vector<std::string>{"3"});
  reroll->TryUseItem();
  EXPECT_TRUE(again.IsDone() && again.Result());
  EXPECT_EQ(done, 2);
}

TEST_F(ItemOffer, AnOfferWhoseSceneGoesEndsCanceledRatherThanWaitingForEver) {
  inventory_.Obtain(rerollItem_, 1, -1);
  auto run = Start();
  Run(0.5f);
  backend_->engine().Destroy(offer->gameObject());
  backend_->Step();
  EXPECT_TRUE(run.IsCanceled());
}

}  // namespace
