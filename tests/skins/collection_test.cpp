// The collection: its pages and cells, the equipped marker, the new-item marks and
// their save, the bonus panel and the preview opener.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "framework/dirtymark/DirtyMarkManager.h"
#include "framework/save/nrbf/SaveList.h"
#include "framework/time/DeviceClock.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "skins/collection/Collection.h"
#include "skins/collection/CollectionDirtyManager.h"
#include "skins/collection/CollectionItem.h"
#include "skins/collection/CollectionItemSelectionHandler.h"
#include "skins/collection/CollectionPage.h"
#include "skins/collection/CollectionTab.h"
#include "skins/collection/CollectionTemplate.h"
#include "skins/collection/SkinBonusPanel.h"
#include "skins/collection/TabToggle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "skins/preview/SkinPreviewPopup.h"
#include "skins/preview/SkinPreviewTemplates.h"
#include "skins/preview/ThemePurchasedPopup.h"
#include "skin_ui_support.h"

namespace {

using Korvi::DirtyMarkManager;

// A "collection_dirty" record as an earlier run (or an older content) left it.
class SavedMarks : public Korvi::Save::ISaveable {
 public:
  explicit SavedMarks(std::vector<std::string> ids) : ids_(std::move(ids)) {}
  std::string Key() const override { return "collection_dirty"; }
  // Writes the shape the collection reads back: a dictionary whose "marked" entry is a list of
  // strings, with duplicates and unknown ids kept as given.
  Korvi::Save::SaveDict GetSaveData() override {
    Korvi::Save::SaveList list(Korvi::Save::TypeRef::String());
    for (const auto& id : ids_) list.Add(Korvi::Save::SaveValue(id));
    Korvi::Save::SaveDict d;
    d.Set("marked", std::move(list));
    return d;
  }
  // Nothing to restore, as this class is used just to write a record.
  void Load(const Korvi::Save::SaveDict*) override {}

 private:
  std::vector<std::string> ids_;
};

class CollectionTest : public skinui_test::SkinUiRig {
 protected:
  // Builds the screen on top of an optional saved record. The record has to be on disk first,
  // because the marks are restored while the screen is built; the services are filled in before
  // the templates and the screen receive them.
  void Build(std::vector<std::string> saved = {}) {
    if (!saved.empty()) {
      SavedMarks marks(std::move(saved));
      Korvi::Save::SaveManager::Save(marks);
      // Saving finishes in the background; without the wait the screen could be built before the
      // record exists.
      Korvi::Save::SaveManager::WaitForPendingWrites();
    }
    // Marks are kept statically and outlast a test, so these would otherwise still be set from the
    // one before.
    for (const char* id : {"collection.coin.1001", "collection.coin.1003", "collection.special.1002"})
      DirtyMarkManager::Clean(id);
    services.coin = &coin;
    services.timeLimitItemManager = &timeLimits;
    AddHomeScreen();
    popupTable.Add(zolt::SkinPreviewPopup::kId, zolt::SkinPreviewPopupTemplate(services));
    popupTable.Add(zolt::ThemePurchasedPopup::kId, zolt::ThemePurchasedPopupTemplate());
    collection = &zolt::BuildCollectionScreen(screens->gameObject(), *screens, *frame, services, nullptr);
    Activate();
  }
  zolt::CollectionTab& Tab() { return *collection->Tabs().front(); }
  // Searches page by page, comparing skins by pointer, and gives null when no page holds the skin.
  zolt::CollectionItem* Cell(int id) {
    for (zolt::CollectionPage* p : Tab().CollectionPages())
      if (auto* c = p->GetCollectionItem(Skin(id).get())) return c;
    return nullptr;
  }
  // The manager's own list of marked ids, which is what gets saved. The badge values live apart in
  // DirtyMarkManager, so tests check both.
  const std::vector<std::string>& Marked() { return collection->DirtyManager()->MarkedItems(); }
  bool IsMarked(const std::string& id) {
    return std::find(Marked().begin(), Marked().end(), id) != Marked().end();
  }
  void OpenScreen() {
    frame->ShowScreen(zolt::Collection::kScreenId);
    backend.Step();
  }
  void CloseScreen() {
    frame->ShowScreen("home");
    backend.Step();
  }

  zolt::Collection* collection = nullptr;
};

TEST_F(CollectionTest, PagesSplitTheSkinsByHowTheyAreBoughtInRankOrder) {
  Build();
  const auto& pages = Tab().CollectionPages();
  ASSERT_EQ(pages.size(), 3u);
  auto ids = [](const zolt::CollectionPage& p) {
    std::vector<int> out;
    for (auto* c : p.Items()) out.push_back(c->Item()->Id());
    return out;
  };
  EXPECT_EQ(ids(*pages[0]), (std::vector<int>{kMint, kWood}));  // coins, by unlock rank
  EXPECT_EQ(ids(*pages[1]), (std::vector<int>{kNeon}));
  EXPECT_EQ(ids(*pages[2]), (std::vector<int>{kDefault}));
  // The mark id joins the screen, the way the skin is bought and its number. Saved records hold
  // these strings, so a change to the format would orphan them.
  EXPECT_EQ(Cell(kWood)->DirtyMarkId(), "collection.coin.1001");
  // Lock and ownership are separate overlays: wood shows both until its rank is reached and the
  // skin is received.
  EXPECT_TRUE(Cell(kWood)->ShowsLock());
  EXPECT_TRUE(Cell(kWood)->ShowsNotOwned());
  EXPECT_FALSE(Cell(kDefault)->ShowsNotOwned());
  EXPECT_TRUE(Cell(kDefault)->ShowsSelected());
}

TEST_F(CollectionTest, NewItemMarks) {
  // How a skin arrives, with the screen open or closed, and whether it is badged.
  struct Case {
    const char* what;
    bool open;
    int skin;
    bool unlockByRank;  // else: the skin is received
    bool marked;
  } cases[] = {
      {"received while closed", false, kMint, false, true},
      {"received while open (bought in the preview)", true, kNeon, false, false},
      {"unlocked by a rank-up while open", true, kWood, true, true},
  };
  // One screen serves all the cases, so their effects add up, and the checks after the loop rely
  // on that.
  Build();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.open) OpenScreen();
    if (c.unlockByRank)
      rank.RaiseTo(5);
    else
      inventory.Obtain(*Skin(c.skin), 1, -1);
    // Receiving a skin is badged while the screen is closed but not while it is open, whereas a
    // lock lifted by rank is badged even in front of the player.
    const std::string id = Cell(c.skin)->DirtyMarkId();
    EXPECT_EQ(IsMarked(id), c.marked);
    EXPECT_EQ(DirtyMarkManager::GetDirtyMark(id).Value(), c.marked);
    if (c.open) CloseScreen();
  }
  // The owned overlay and the lock follow at once.
  EXPECT_FALSE(Cell(kNeon)->ShowsNotOwned());
  EXPECT_FALSE(Cell(kWood)->ShowsLock());
  // The parent mark sums up its children: mint and wood are still marked, so "collection" is too,
  // although neon is not.
  EXPECT_TRUE(DirtyMarkManager::GetDirtyMark("collection").Value());
}

TEST_F(CollectionTest, ATapClearsTheMarkForGoodAndAMarkIsListedOnce) {
  Build();
  rank.RaiseTo(5);                           // wood's lock lifts: marked
  inventory.Obtain(*Skin(kWood), 1, -1);     // and then received while closed
  // Two separate events asked for the same mark, and the list must still hold it once.
  EXPECT_EQ(std::count(Marked().begin(), Marked().end(), "collection.coin.1001"), 1);
  OpenScreen();
  Cell(kWood)->Click();
  EXPECT_FALSE(IsMarked("collection.coin.1001"));
  EXPECT_FALSE(DirtyMarkManager::GetDirtyMark("collection.coin.1001").Value());
  // The tap also opened the preview, which is closed again before going on.
  popups->GetTopPopup().CloseSelf();
  Korvi::Save::SaveManager::WaitForPendingWrites();

  // The next run reads the record back.
  zolt::CollectionDirtyManager again(*collection, collection->Tabs(), possession, &locks);
  EXPECT_TRUE(again.MarkedItems().empty());

  // A tap on a cell without a badge writes the record all the same.
  Korvi::Save::SaveManager::DeleteAllSaveFiles();
  Cell(kMint)->Click();
  Korvi::Save::SaveManager::WaitForPendingWrites();
  EXPECT_TRUE(Korvi::Save::SaveManager::HaveSaveFile("collection_dirty"));
}

TEST_F(CollectionTest, SavedMarksComeBackAndUnknownOnesAreDroppedWithAWarning) {
  // Capturing starts before Build, because the warning is logged while the marks are being
  // restored.
  engine::LogCapture log;
  Build({"collection.coin.1001", "collection.gone.77", "collection.coin.1001"});
  // Three saved ids come down to one: the repeated wood id is merged and the one without a cell is
  // dropped.
  EXPECT_EQ(Marked(), (std::vector<std::string>{"collection.coin.1001"}));
  EXPECT_TRUE(DirtyMarkManager::GetDirtyMark("collection.coin.1001").Value());
  EXPECT_FALSE(DirtyMarkManager::GetDirtyMark("collection.gone.77").Value());
  EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Warning, "collection.gone.77"));
  Korvi::Save::SaveManager::WaitForPendingWrites();
  zolt::CollectionDirtyManager again(*collection, collection->Tabs(), possession, &locks);
  EXPECT_EQ(again.MarkedItems(), (std::vector<std::string>{"collection.coin.1001"}));
}

TEST_F(CollectionTest, ATappedSkinOpensItsPreviewAndEquippingMovesTheMarker) {
  Build();
  OpenScreen();
  Cell(kNeon)->Click();
  ASSERT_GT(popups->OpenCount(), 0);
  auto* preview = dynamic_cast<zolt::SkinPreviewPopup*>(&popups->GetTopPopup());
  // The cast gives null for any other kind of popup, so this also proves that the preview is the
  // one on top.
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->PreviewingSkin.get(), Skin(kNeon).get());
  // The skin is received before it is selected, so the popup equips one that is owned.
  inventory.Obtain(*Skin(kNeon), 1, -1);
  preview->SelectCurrentSkin();
  EXPECT_TRUE(Cell(kNeon)->ShowsSelected());
  EXPECT_FALSE(Cell(kDefault)->ShowsSelected());
}

// The previewer button shows the skin in use, also one chosen after the screen
// first showed; the tab bar's toggle shows the tab; a cell with a skin takes its
// initialised background.
TEST_F(CollectionTest, ThePreviewerShowsTheSkinInUseAndTheTabBarShowsItsTab) {
  Build();
  OpenScreen();
  inventory.Obtain(*Skin(kMint), 1, -1);
  // Equipped after the screen was shown, so a skin remembered at opening would be the wrong one in
  // the preview.
  equipment->EquipItem("skin", Skin(kMint));
  engine::GameObject* button = collection->gameObject().FindChild("collection_preview_button");
  ASSERT_NE(button, nullptr);
  button->GetComponent<engine::Button>()->Click();
  ASSERT_GT(popups->OpenCount(), 0);
  auto* preview = dynamic_cast<zolt::SkinPreviewPopup*>(&popups->GetTopPopup());
  ASSERT_NE(preview, nullptr);
  EXPECT_EQ(preview->PreviewingSkin.get(), Skin(kMint).get());
  preview->CloseSelf();
  // Gives the closing popup time to finish before the tab bar is tested.
  backend.RunFrames(40);

  auto* bar = collection->gameObject().GetComponent<zolt::TabToggle>();
  ASSERT_NE(bar, nullptr);
  auto* toggle = collection->gameObject().FindChild("TabBar")->FindChild("Tab_skin")->GetComponent<engine::Toggle>();
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(Tab().gameObject().activeSelf());
  // The link runs both ways: switching the toggle off hides the tab, and ShowTab brings back both
  // the tab and the toggle.
  toggle->SetIsOn(false);
  EXPECT_FALSE(Tab().gameObject().activeSelf());
  bar->ShowTab(Tab());
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(Tab().gameObject().activeSelf());

  EXPECT_NE(Cell(kWood)->gameObject().GetComponent<engine::Image>()->sprite(), nullptr);
}

// A page asked for with a lower priority than the current one is ignored, and
// logs nothing; an equal or higher one is taken and logged.
TEST_F(CollectionTest, APriorityPageBelowTheCurrentOneIsIgnoredSilently) {
  Build();
  OpenScreen();  // the current priority is -1 now
  engine::LogCapture log;
  // The last argument is the priority: -5 is below the current -1, so page 2 is refused.
  collection->SetPriorityPage(&Tab(), 2, -5);
  EXPECT_FALSE(log.ContainsSubstring(engine::LogLevel::Info, "Priority Page Set"));
  // 3 beats -1, so page 1 is taken and 3 becomes the priority to beat.
  collection->SetPriorityPage(&Tab(), 1, 3);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Collection :: Priority Page Set - SkinTab, 1"));
  // 2 would have beaten the initial -1 but is below 3, which shows that the accepted call raised
  // the bar.
  collection->SetPriorityPage(&Tab(), 2, 2);
  EXPECT_FALSE(log.ContainsSubstring(engine::LogLevel::Info, "Priority Page Set - SkinTab, 2"));
}

TEST_F(CollectionTest, TheBonusPanelSumsTheOwnedSkins) {
  Build();
  OpenScreen();
  backend.Step();
  auto* panel = collection->gameObject().GetComponentInChildren<zolt::SkinBonusPanel>(true);
  ASSERT_NE(panel, nullptr);
  inventory.Obtain(*Skin(kNeon), 1, -1);  // Special: +5 %
  const auto texts = panel->gameObject().GetComponentsInChildren<engine::Text>(true);
  auto has = [&](const std::string& s) {
    return std::any_of(texts.begin(), texts.end(), [&](auto* t) { return t->text() == s; });
  };
  // Neon's 5 % comes on top of the 3 % from the default skin. Two of the four skins are owned, and
  // one of the three in the Normal tier.
  EXPECT_TRUE(has("+ 8%"));
  EXPECT_TRUE(has("2/4"));
  EXPECT_TRUE(has("1 / 3"));
  EXPECT_FLOAT_EQ(panel->GetFillAmount(zolt::SkinTier::Normal), 1.0f / 3.0f);
  // A tier without skins has a total of zero and must give an empty bar, not the result of a
  // division by zero.
  EXPECT_FLOAT_EQ(panel->GetFillAmount(zolt::SkinTier::Premium), 0.0f);  // no Premium skin

  // Unfolding fills the bars again from empty; folding leaves them as they are.
  engine::Image* normalBar = nullptr;
  // Takes the first image named "Bar"; the 1/3 checked below confirms that it is the Normal
  // tier's.
  for (auto* image : panel->gameObject().GetComponentsInChildren<engine::Image>(true))
    if (!normalBar && image->gameObject().name() == "Bar") normalBar = image;
  ASSERT_NE(normalBar, nullptr);
  // The bar fills over several frames, so its final value is read once that has run out.
  backend.RunFrames(60);
  ASSERT_FLOAT_EQ(normalBar->fillAmount(), 1.0f / 3.0f);

  // The fold button: each way has its own sound.
  skinui_test::SoundLog sounds;
  panel->ToggleAppended();
  EXPECT_FLOAT_EQ(normalBar->fillAmount(), 0);
  backend.RunFrames(60);
  EXPECT_FLOAT_EQ(normalBar->fillAmount(), 1.0f / 3.0f);
  panel->ToggleAppended();
  // A few frames are enough here: a restarted fill would still be short of 1/3.
  backend.RunFrames(5);
  EXPECT_FLOAT_EQ(normalBar->fillAmount(), 1.0f / 3.0f);
  using Plays = decltype(sounds.plays);
  EXPECT_EQ(sounds.plays, (Plays{{"theme", "panel_unfold"}, {"theme", "panel_fold"}}));
}

TEST_F(CollectionTest, TheCoinCounterIsWhereCollectionCoinsLandAndFollowsTheBalance) {
  // Paid in before the screen exists, so the counter must start from the balance and not just add
  // up later gains.
  money.Gain(coin, 1200, -1, 0);
  Build();
  OpenScreen();
  UITransportDestination* landing = UITransportDestination::Get("collection_coin");
  ASSERT_NE(landing, nullptr);
  EXPECT_EQ(landing->gameObject().GetComponentInParent<zolt::Collection>(), collection);
  engine::Text* number = landing->gameObject().FindChild("Value")->GetComponent<engine::Text>();
  // The shown number may take some frames to reach the balance; 1200 then reads "1,200", and 500
  // more gives "1,700".
  backend.RunFrames(120);
  EXPECT_EQ(number->text(), "1,200");
  money.Gain(coin, 500, -1, 0);
  backend.RunFrames(120);
  EXPECT_EQ(number->text(), "1,700");
}

TEST_F(CollectionTest, ATimeLimitedSkinShowsItsTimeLeftUntilTheLimitGoes) {
  // The clock is static, so the destructor resets it even when an ASSERT leaves the test early.
  struct PinnedClock {
    PinnedClock() { Korvi::DeviceClock::SetUtcNow(Korvi::DateTime(2026, 3, 1, 12, 0, 0)); }
    ~PinnedClock() { Korvi::DeviceClock::Reset(); }
  } pinned;
  // From an hour up the label shows hours and minutes, below that minutes and seconds: 125 minutes
  // give "02:05" and 3570 seconds "59:30". 27 hours are a day and 3 hours, hence "03:00".
  struct Case {
    int skin;
    Korvi::TimeSpan left;
    const char* shown;
  } cases[] = {
      {kMint, Korvi::TimeSpan::FromMinutes(125), "02:05"},
      {kWood, Korvi::TimeSpan::FromSeconds(59 * 60 + 30), "59:30"},
      {kNeon, Korvi::TimeSpan::FromHours(27), "03:00"},  // whole days are not shown
  };
  // The limits exist before the screen is built, so the cells have to pick up running ones.
  for (const Case& c : cases) timeLimits.GetItemForTimeSpan(*Skin(c.skin), c.left);
  Build();
  OpenScreen();
  Tab().ShowPageWithItem(Skin(kMint).get());  // the coin page, ticking while shown
  backend.Step();
  auto label = [&](int id) { return Cell(id)->gameObject().FindChild("Fetched")->FindChild("Timer"); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skin);
    ASSERT_TRUE(label(c.skin)->activeSelf());
    EXPECT_EQ(label(c.skin)->FindChild("Text")->GetComponent<engine::Text>()->text(), c.shown);
  }
  EXPECT_FALSE(label(kDefault)->activeSelf());

  // Past wood's limit: its label goes at the next tick, the others count on.
  Korvi::DeviceClock::Advance(Korvi::TimeSpan::FromSeconds(59 * 60 + 31));
  // Frame time is separate from the device clock and takes milliseconds, so it is moved on by the
  // same span.
  backend.Step((59 * 60 + 31) * 1000.0);
  backend.RunFrames(70);
  // Both are checked: the limit itself is gone from the manager, and the cell has noticed and
  // hidden its label.
  EXPECT_FALSE(timeLimits.HaveTimeLimit(*Skin(kWood)));
  EXPECT_FALSE(label(kWood)->activeSelf());
  EXPECT_EQ(label(kMint)->FindChild("Text")->GetComponent<engine::Text>()->text(), "01:05");
}

}  // namespace
