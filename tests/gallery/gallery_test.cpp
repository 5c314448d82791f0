/*
 * Plays through the gallery on the headless backend: month, panel, popup answer and coins, then an
 * unload and a second load. Frames are stepped by hand, so each check waits a fixed number of
 * frames for its animation to end.
 */
#include <gtest/gtest.h>

#include "GalleryScene.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/popup/PopupLayer.h"

namespace {

// Press and release each get their own step, so the UI sees them in separate frames.
void Tap(engine::HeadlessBackend& b, engine::Vec2 p) {
  b.PointerDown(p);
  b.Step();
  b.PointerUp();
  b.Step();
}

TEST(GalleryTest, PopupAnswersSlidesPanelFliesCoinsAndShowsAMonth) {
  engine::HeadlessBackend backend({"", 7, false});
  gallery::RegisterGallery(backend.engine());
  backend.engine().LoadScene(gallery::kSceneName);
  backend.Step();
  gallery::GalleryDirector* d = gallery::FindDirector(backend.engine());
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->frame->IsCurrentScreen("gallery"));
  // Index 1 holding Monday the 1st means that the grid's weeks begin on Sunday.
  EXPECT_EQ(d->calender->DateSelectors()[1]->Date(), Korvi::DateTime(2021, 2, 1));  // a Monday

  d->SlidePanel(true);
  backend.RunFrames(30);
  EXPECT_TRUE(d->frame->IsPanelShowing("side"));

  engine::Task<> ask = d->AskPopup();
  backend.RunFrames(30);
  // The popup is centred at (540, 960) and its button sits 100 below.
  Tap(backend, {540, 960 - 100});  // the popup's yes button
  EXPECT_TRUE(ask.IsDone());
  EXPECT_EQ(d->lastResponse, "yes");
  backend.RunFrames(150);
  EXPECT_EQ(d->coins, 5);
  EXPECT_EQ(d->counterText->text(), "Coins 5");

  // The scene can be unloaded and loaded again: nothing points at the old objects.
  auto unload = backend.engine().UnloadSceneAsync(gallery::kSceneName);
  backend.RunFrames(2);
  EXPECT_EQ(UITransportDestination::Get("gallery.coins"), nullptr);
  backend.engine().LoadScene(gallery::kSceneName);
  backend.Step();
  // The first director went with its scene, so a new one is fetched.
  gallery::GalleryDirector* again = gallery::FindDirector(backend.engine());
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(UITransportDestination::Get("gallery.coins"), again->counter);
  again->FlyCoins(2);
  backend.RunFrames(120);
  // The new director counts from zero, hence 2 and not 7.
  EXPECT_EQ(again->coins, 2);
}

}  // namespace
