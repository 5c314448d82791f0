// The theme tour: the home half waits for the collection button once the footer
// unlocks; the collection half reaches its end from every step and never waits for
// a tap that cannot come.
#include <gtest/gtest.h>

#include "engine/settings/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/ui/frame/UIPanel.h"
#include "framework/ui/popup/UIPopup.h"
#include "home/theme/ThemeTourSkin.h"
#include "home/theme/ThemeTutorial.h"
#include "home/theme/ThemeTutorialInCollection.h"
#include "skins/collection/Collection.h"
#include "skins/collection/CollectionItem.h"
#include "skins/collection/CollectionPage.h"
#include "skins/collection/CollectionTab.h"
#include "skins/collection/CollectionTemplate.h"
#include "skins/preview/SkinPreviewPopup.h"
#include "skins/preview/SkinPreviewTemplates.h"
#include "skins/preview/ThemePurchasedPopup.h"
#include "tests/skins/skin_ui_support.h"
#include "tests/support/FakeInGameConfig.h"
#include "tests/support/LastActivity.h"
#include "shell_base/analytics/UserActivityEventLogger.h"

namespace {

using Tour = zolt::ThemeTutorialInCollection;

// A plain popup to be closed by hand. Its id must match the popup table's entry and the tour's
// helpPopupId, since CloseHelp checks for it.
engine::Prefab HelpPopup() {
  return engine::Prefab("Help", [](engine::GameObject& go) {
    engine::RectTransform::Ensure(go).SetSizeDelta({600, 400});
    go.AddComponent<UIPopup>().SetId("theme_help");
  });
}

// The fixture sets up both halves of the tour over one frame: the real collection screen with its
// preview and purchase popups for one half, a footer with a collection toggle for the other. Each
// test starts with the collection shown.
class ThemeTourTest : public skinui_test::SkinUiRig {
 protected:
  ThemeTourTest() {
    // The done flag lives in the settings. One left over from before would make the tour not due
    // from the start.
    engine::Settings::Store().DeleteKey(Tour::KEY);
    zolt::UserActivityEventLogger::ResetForTests();
    // The tests read the tour's progress from the last reported activity, so a logger has to exist
    // before the first tap.
    root->AddChild("Loggers").AddComponent<zolt::UserActivityEventLogger>();
    AddHomeScreen();
    popupTable.Add(zolt::SkinPreviewPopup::kId, zolt::SkinPreviewPopupTemplate(services));
    popupTable.Add(zolt::ThemePurchasedPopup::kId, zolt::ThemePurchasedPopupTemplate());
    popupTable.Add("theme_help", HelpPopup());
    collection = &zolt::BuildCollectionScreen(screens->gameObject(), *screens, *frame, services, nullptr);
    auto& footerGo = Child(panels->gameObject(), "Footer");
    footer = &footerGo.AddComponent<UIPanel>();
    footer->SetId("footer");
    auto& button = Child(footerGo, "collection_button");
    collectionToggle = &button.AddComponent<engine::Toggle>();
    // The home half is handed only the frame and the config, not the toggle, so the panel's id and
    // this entry's name are its way to the button.
    footer->AddGameObjectEntry("collection_button", button);
    panels->AddPanel(*footer);
    Tour::Parts p;
    // Stays null if no page has this id.
    for (auto* page : collection->Tabs().front()->CollectionPages())
      if (page->PageId() == "coin") p.normalPage = page;
    p.tab = collection->Tabs().front();
    p.woodSkin = Skin(kWood);
    p.popupLayer = popups;
    p.uiFrame = frame;
    p.inventory = &inventory;
    p.itemLockManager = &locks;
    p.helpPopupId = "theme_help";
    tour = &root->AddComponent<Tour>(p);
    homeTour = &root->AddComponent<zolt::ThemeTutorial>(zolt::ThemeTutorial::Parts{frame, &config, nullptr, nullptr});
    Activate();
    frame->ShowScreen(zolt::Collection::kScreenId);
    backend.Step();
  }

  // GetTopPopup returns a reference, so the count is checked first and an empty layer becomes
  // null.
  UIPopup* Top() { return popups->OpenCount() ? &popups->GetTopPopup() : nullptr; }
  // A failed ASSERT leaves only this helper, not the calling test. The step after closing gives
  // the waiting tour a frame to go on.
  void CloseHelp() {
    ASSERT_NE(Top(), nullptr);
    ASSERT_EQ(Top()->Id(), "theme_help");
    Top()->CloseSelf();
    backend.Step();
  }
  // Looks through the pages of the first tab, shown or not, so the cell is found even before the
  // tour has turned to its page; null when no page has it.
  zolt::CollectionItem* WoodCell() {
    for (auto* page : collection->Tabs().front()->CollectionPages())
      if (auto* c = page->GetCollectionItem(Skin(kWood).get())) return c;
    return nullptr;
  }
  // The tour is finished once its key holds 1; a missing key counts as not finished.
  bool Done() { return engine::Settings::GetInt(Tour::KEY, 0) == 1; }

  testsupport::FakeInGameConfig config;
  zolt::Collection* collection = nullptr;
  UIPanel* footer = nullptr;
  engine::Toggle* collectionToggle = nullptr;
  Tour* tour = nullptr;
  zolt::ThemeTutorial* homeTour = nullptr;
};

// The full path: help popup, turn to wood's page, tap on the cell, preview after the wait, tap on
// the purchase button. Only this path reaches step 3 and reports activity 3113/4.
TEST_F(ThemeTourTest, TheWholeTourEndsAfterThePurchaseTap) {
  rank.RaiseTo(5);  // the quest lifted wood's lock
  EXPECT_TRUE(tour->ShouldInterrupt());
  engine::Task<> run = tour->Interrupt();
  // The collection opened on the equipped skin's page; the tour turns to wood's.
  ASSERT_FALSE(WoodCell()->gameObject().activeInHierarchy());
  CloseHelp();
  ASSERT_TRUE(WoodCell()->gameObject().activeInHierarchy());
  WoodCell()->Click();
  // Forty frames at 60 Hz are about 667 ms, so the wait is over and the tour now holds at the
  // purchase button.
  backend.RunFrames(40);  // the 500 ms wait
  ASSERT_FALSE(run.IsDone());
  ASSERT_EQ(Top()->Id(), zolt::SkinPreviewPopup::kId);
  Top()->Find("purchase_button")->GetComponent<engine::Button>()->Click();
  backend.Step();
  EXPECT_EQ(testsupport::LastActivity(), (testsupport::Activity{3113, 4}));
  EXPECT_TRUE(run.IsDone());
  EXPECT_EQ(tour->Step(), 3);
  EXPECT_TRUE(Done());
  EXPECT_FALSE(tour->ShouldInterrupt());
}

// In each case the purchase tap cannot come or is given up, so the tour must stop at step 2 and
// still count as done; otherwise it would hang or come back on every visit.
TEST_F(ThemeTourTest, EveryShortWayReachesTheEnd) {
  // Where the tour stops short, and how far it got.
  // The last activity is the skin's tap (3113/3): no purchase tap is reported.
  struct Case {
    const char* what;
    bool owned, locked, closePreviewAtOnce, closePreviewAtItsButton;
    int step;
  } cases[] = {
      // Locked first: rank-ups only go up.
      {"the skin is still locked by rank", false, true, false, false, 2},
      {"the skin is owned already", true, false, false, false, 2},
      {"the preview closed before the wait ended", false, false, true, false, 2},
      {"the preview closed while the tour pointed at its button", false, false, false, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The case before left the tour marked as done.
    engine::Settings::Store().DeleteKey(Tour::KEY);
    if (c.owned) inventory.Obtain(*Skin(kWood), 1, -1);
    if (!c.locked) rank.RaiseTo(5);
    engine::Task<> run = tour->Interrupt();
    CloseHelp();
    WoodCell()->Click();
    // Closes the preview before any frame has passed, well inside the 500 ms wait; the check
    // covers a tap that opened no popup.
    if (c.closePreviewAtOnce && Top()) Top()->CloseSelf();
    backend.RunFrames(40);
    if (c.closePreviewAtItsButton) {
      // The wait has passed and the tour is holding at the button, so closing the preview is what
      // has to end it.
      ASSERT_FALSE(run.IsDone());
      Top()->CloseSelf();
      backend.Step();
    }
    EXPECT_TRUE(run.IsDone());
    EXPECT_EQ(tour->Step(), c.step);
    EXPECT_TRUE(Done());
    EXPECT_EQ(testsupport::LastActivity(), (testsupport::Activity{3113, 3}));
    // Cases that end with a popup still open must not leave it on top of the next case's help
    // popup.
    while (Top()) {
      Top()->CloseSelf();
      backend.RunFrames(40);
    }
    // Takes the skin back, or the cases after this one would run with it owned as well.
    if (c.owned) inventory.Consume(*Skin(kWood), 1, -1);
  }
}

TEST_F(ThemeTourTest, UntilItsLastTapTheTourIsDueAgain) {
  engine::Task<> run = tour->Interrupt();
  CloseHelp();
  EXPECT_FALSE(run.IsDone());
  // The key is written at the end of the tour and not at its start, so a run broken off after the
  // help popup leaves it due.
  EXPECT_TRUE(tour->ShouldInterrupt());  // a quit here repeats the tour
}

TEST_F(ThemeTourTest, TheHomeHalfWaitsForTheFooterAndThenForTheCollectionButton) {
  EXPECT_FALSE(homeTour->ShouldInterrupt());
  config.UnlockFooterPanel();
  ASSERT_TRUE(homeTour->ShouldInterrupt());
  engine::Task<> run = homeTour->Interrupt();
  EXPECT_FALSE(run.IsDone());
  // No frame runs between this and the check: the toggle's change itself completes the wait.
  collectionToggle->SetIsOn(true);
  EXPECT_TRUE(run.IsDone());
  EXPECT_FALSE(homeTour->ShouldInterrupt());
}

TEST_F(ThemeTourTest, AHomeHalfThatGoesWhileWaitingEndsItsWait) {
  config.UnlockFooterPanel();
  engine::Task<> run = homeTour->Interrupt();
  ASSERT_FALSE(run.IsDone());
  backend.engine().Destroy(*homeTour);  // the app quits on the home
  backend.Step();
  // Canceled, not done: the wait ends with its component instead of staying open for a toggle that
  // nobody follows any more.
  EXPECT_TRUE(run.IsCanceled());
}

// With the footer inactive there is nothing to point at. The half finishes without waiting and
// also stops being due, so it does not try again on the next check.
TEST_F(ThemeTourTest, WithoutAButtonToTouchTheHomeHalfEndsAtOnce) {
  config.UnlockFooterPanel();
  footer->gameObject().SetActive(false);
  engine::Task<> run = homeTour->Interrupt();
  EXPECT_TRUE(run.IsDone());
  EXPECT_FALSE(homeTour->ShouldInterrupt());
}

TEST_F(ThemeTourTest, TheTourSkinIsWoodAndADoneBeginnerQuestKeepsItUnlocked) {
  EXPECT_EQ(zolt::ThemeTourSkin(table).get(), Skin(kWood).get());
  ASSERT_TRUE(locks.IsItemLocked(kWood));
  zolt::KeepTourSkinUnlocked(locks, Skin(kWood));  // no quest record: stays locked
  EXPECT_TRUE(locks.IsItemLocked(kWood));

  // Writes only the one entry the tour asks about, under the quest manager's save key, so no real
  // quest has to be played through.
  class Quest : public Korvi::Save::ISaveable {
   public:
    std::string Key() const override { return "daily_quest_manager"; }
    Korvi::Save::SaveDict GetSaveData() override {
      Korvi::Save::SaveDict d;
      d.Set("beginner2_done", true);
      return d;
    }
    void Load(const Korvi::Save::SaveDict*) override {}
  } quest;
  Korvi::Save::SaveManager::Save(quest);
  // The record must be in the file before the next call looks for it.
  Korvi::Save::SaveManager::WaitForPendingWrites();
  zolt::KeepTourSkinUnlocked(locks, Skin(kWood));
  // The rank is never raised in this test, so the saved quest record alone lifted the lock.
  EXPECT_FALSE(locks.IsItemLocked(kWood));
}

}  // namespace
