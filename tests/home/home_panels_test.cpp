// The home panels: the footer stays out of view until its unlock and follows the
// screens once in; the header's greeting comes from the time of day.
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "home/screen/panels/HomeFooterPanel.h"
#include "home/screen/panels/HomeHeaderPanel.h"
#include "tests/framework/ui_test_support.h"
#include "tests/support/FakeInGameConfig.h"

namespace {

class FooterTest : public ::testing::Test {
 protected:
  FooterTest() {
    ui.AddScreen("home");
    ui.AddScreen("collection");
    engine::GameObject& go = uitest::UiRig::Child(ui.panels->gameObject(), "Footer");
    auto& rt = engine::RectTransform::Ensure(go);
    // Anchored across the bottom edge with the pivot on the footer's own bottom, 0 means fully in
    // view and -200, its whole height, just out of view.
    rt.SetAnchors({0, 0}, {1, 0});
    rt.SetPivot({0.5f, 0});
    rt.SetSizeDelta({0, 200});
    group = &go.AddComponent<engine::CanvasGroup>();
    auto& toggles = go.AddComponent<engine::ToggleGroup>();
    bar = &uitest::UiRig::Child(go, "UnderBar");
    engine::Toggle* made[2];
    // The under bar is later expected at these same positions: -300 for the home, 0 for the
    // collection.
    const float x[] = {-300, 0};
    for (int i = 0; i < 2; ++i) {
      engine::GameObject& t = go.AddChild(i ? "collection_button" : "home_button");
      engine::RectTransform::Ensure(t).SetAnchoredPosition({x[i], 0});
      made[i] = &t.AddComponent<engine::Toggle>();
      // Sharing a group ties the toggles together, so switching one on switches the other off.
      made[i]->SetGroup(&toggles);
    }
    home = made[0];
    collection = made[1];
    // The footer gets the address of the fixture's config, so a test can change the unlock state
    // after the panel is built.
    HomeFooterPanel::Parts p{group, home, collection, nullptr, bar, &config};
    footer = &go.AddComponent<HomeFooterPanel>(p);
    ui.panels->AddPanel(*footer);
  }
  using HomeFooterPanel = zolt::HomeFooterPanel;

  uitest::UiRig ui;
  testsupport::FakeInGameConfig config;
  engine::CanvasGroup* group = nullptr;
  engine::GameObject* bar = nullptr;
  engine::Toggle* home = nullptr;
  engine::Toggle* collection = nullptr;
  HomeFooterPanel* footer = nullptr;
};

TEST_F(FooterTest, LockedItStaysOutOfViewWhateverShowsIt) {
  ui.Activate();
  EXPECT_TRUE(footer->IsLocked());
  EXPECT_FALSE(footer->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(footer->AnchoredY(), -200);
  // An explicit request to show the panel must not get past the lock, nor let the hidden footer
  // take touches.
  ui.frame->ShowPanel(HomeFooterPanel::kId);
  EXPECT_FALSE(footer->RaycasterOn());
  // Half a second is longer than the unlock slide needs, so a slide started by mistake would show
  // in the position.
  ui.Run(0.5f);
  EXPECT_FALSE(footer->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(footer->AnchoredY(), -200);
}

// On a phone whose home bar takes the bottom 90 units, hiding goes below it too.
TEST_F(FooterTest, HiddenItClearsTheSafeAreaInsetToo) {
  // The safe area is static, so the destructor clears it even when a check ends the test early. It
  // is set before Activate so that the first hidden position already counts the inset.
  struct Inset {
    Inset() { engine::Screen::SetSafeArea({0, 90, 1080, 1830}); }
    ~Inset() { engine::Screen::SetSafeArea({}); }
  } inset;
  ui.Activate();
  // The footer's height of 200 plus the inset of 90 gives -290.
  EXPECT_FLOAT_EQ(footer->GetDisappearY(), -290);
  EXPECT_FLOAT_EQ(footer->AnchoredY(), -290);
}

TEST_F(FooterTest, UnlockingSlidesItInAndItsTogglesFollowTheScreens) {
  ui.Activate();
  config.footer = true;
  engine::Task<> slide = footer->Unlock();
  // The slide takes frames, so its task is still open right after the call and completes within
  // the 0.4 seconds run next.
  EXPECT_FALSE(slide.IsDone());
  ui.Run(0.4f);
  EXPECT_TRUE(slide.IsDone());
  EXPECT_NEAR(footer->AnchoredY(), 0, 1e-3);
  EXPECT_TRUE(footer->RaycasterOn());

  // Opening the collection from elsewhere turns its toggle on and moves the bar.
  ui.frame->ShowScreen("collection");
  EXPECT_TRUE(collection->isOn());
  ui.Run(0.2f);
  // The bar's x equals that of the collection toggle, 0.
  EXPECT_NEAR(bar->GetComponent<engine::RectTransform>()->anchoredPosition().x, 0, 1e-3);
  // A touch on the home toggle shows the home.
  home->SetIsOn(true);
  // The link works both ways: a screen change sets the toggle above, and here the toggle changes
  // the screen.
  EXPECT_TRUE(ui.frame->IsCurrentScreen("home"));
  ui.Run(0.2f);
  EXPECT_NEAR(bar->GetComponent<engine::RectTransform>()->anchoredPosition().x, -300, 1e-3);
}

// Each border second still belongs to the earlier part of the day: 6:00:00 is midnight's and
// 6:00:01 is the morning's. The last second of the day is covered as well.
TEST(HeaderGreetingTest, EachTimeOfDayAddsItsOwnList) {
  zolt::HomeHeaderPanel::Greetings g{{"any"}, {"midnight"}, {"morning"}, {"afternoon"}, {"evening"}, "good"};
  struct Case {
    int hour, minute, second;
    const char* part;
  } cases[] = {{0, 0, 0, "midnight"},   {6, 0, 0, "midnight"},   {6, 0, 1, "morning"},
               {11, 0, 0, "morning"},   {11, 0, 1, "afternoon"}, {17, 0, 0, "afternoon"},
               {17, 0, 1, "evening"},   {23, 59, 59, "evening"}};
  // The general list comes first, followed by the one for the hour. The other three lists and the
  // separate last string must not appear.
  for (const Case& c : cases)
    EXPECT_EQ(zolt::HomeHeaderPanel::GreetingsAt(g, c.hour, c.minute, c.second),
              (std::vector<std::string>{"any", c.part}))
        << c.hour << ":" << c.minute << ":" << c.second;
}

}  // namespace
