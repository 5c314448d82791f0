#include "skins/collection/CollectionTemplate.h"

#include <string>
#include <vector>

#include "engine/render/ProceduralSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/audio/AudioClipLibrary.h"
#include "framework/economy/currency/CurrencyManager.h"
#include "framework/economy/currency/CurrencyType.h"
#include "framework/ui/counters/CounterText.h"
#include "framework/ui/counters/CurrencyUi.h"
#include "framework/ui/frame/ScreenLayer.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "framework/ui/widgets/TabView.h"
#include "framework/ui/widgets/TabViewPage.h"
#include "framework/ui/widgets/UIMark.h"
#include "skins/collection/Collection.h"
#include "skins/collection/CollectionItem.h"
#include "skins/collection/CollectionItemTimer.h"
#include "skins/collection/CollectionPage.h"
#include "skins/collection/CollectionPreviewer_Zolt.h"
#include "skins/collection/CollectionTab.h"
#include "skins/collection/SkinBonusPanel.h"
#include "skins/collection/SkinPreviewOpener.h"
#include "skins/collection/TabToggle.h"
#include "skins/collection/CollectionSelectorArea.h"
#include "skins/collection/CollectionItemEventLogger.h"
#include "skins/preview/SkinPreviewPopup.h"
#include "skins/preview/UnlockByPurchaseView.h"
#include "skins/ui/SkinUiBuild.h"
#include "features/ui/ItemIcons.h"
#include "features/ui/Palette.h"

namespace zolt {

namespace {
using skinui::Box;
using skinui::Label;
using skinui::Panel;

const engine::Color kBackground{0.09f, 0.11f, 0.2f, 1};
const engine::Color kCard{0.2f, 0.23f, 0.35f, 1};
using palette::kInk;
using palette::kGold;
const engine::Color kGreen{0.3f, 0.85f, 0.45f, 1};
const engine::Color kShade{0.02f, 0.02f, 0.06f, 0.6f};

constexpr engine::Vec2 kCell{280, 320};

engine::Prefab CellTemplate(ItemLockManager* locks, TimeLimitItemManager* timeLimits) {
  return engine::Prefab("CollectionItem", [locks, timeLimits](engine::GameObject& go) {
    engine::RectTransform::Ensure(go).SetSizeDelta(kCell);
    auto& background = go.AddComponent<engine::Image>();
    background.SetColor(kCard);
    auto& button = go.AddComponent<engine::Button>();

    engine::GameObject& fetched = Box(go, "Fetched", {0, 0}, kCell);
    engine::GameObject& thumbObject = Box(fetched, "Thumbnail", {0, 10}, {220, 220});
    auto& thumb = thumbObject.AddComponent<engine::Image>();
    thumb.SetRaycastTarget(false);
    engine::Image& notOwned = Panel(fetched, "NonHolding", {0, 0}, kCell, kShade);
    notOwned.SetRaycastTarget(false);
    engine::GameObject& lock = Box(fetched, "Lock", {0, 0}, kCell);
    Panel(lock, "Back", {0, -110}, {260, 70}, {0, 0, 0, 0.75f}).SetRaycastTarget(false);
    engine::Text& unlock = Label(lock, "UnlockOn", {0, -110}, {260, 70}, 30, kInk, "");
    auto& unlockKey = unlock.gameObject().AddComponent<engine::LocalizedText>();
    unlockKey.Set("skin_unlock_at_rank", int64_t{0});
    engine::GameObject& selected = Box(fetched, "Selected", {0, 0}, kCell);
    Panel(selected, "Check", {100, 130}, {60, 60}, kGreen).SetRaycastTarget(false);
    Label(selected, "Tick", {100, 130}, {60, 60}, 40, kInk, "", "v");
    // The time left while the skin is owned for a limited time.
    engine::GameObject& timer = Box(fetched, "Timer", {-10, 125}, {140, 50});
    Panel(timer, "Back", {0, 0}, {140, 50}, {0, 0, 0, 0.75f}, true).SetRaycastTarget(false);
    engine::Text& timerText = Label(timer, "Text", {0, 0}, {140, 50}, 34, kGold, "");
    timer.SetActive(false);
    engine::GameObject& badge = Box(go, "NewMark", {-110, 140}, {50, 50});
    auto& dot = badge.AddComponent<engine::Image>();
    dot.SetSprite(std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::SoftCircle()));
    dot.SetColor({0.95f, 0.25f, 0.3f, 1});
    dot.SetRaycastTarget(false);
    auto& mark = badge.AddComponent<UIMark>();
    badge.SetActive(false);
    engine::GameObject& soon = Box(go, "ComingSoon", {0, 0}, kCell);
    Label(soon, "Text", {0, 0}, kCell, 36, kInk, "", "?");

    CollectionItem::Parts p;
    p.button = &button;
    p.itemLockManager = locks;
    p.lockOverlay = &lock;
    p.localizedUnlockCondition = &unlockKey;
    p.uiMark = &mark;
    p.fetchedGroup = &fetched;
    p.comingSoonGroup = &soon;
    p.selectedGroup = &selected;
    p.thumbnail = &thumb;
    p.background = &background;
    p.nonHolding = &notOwned.gameObject();
    // A placeholder cell is a plain card; one holding a skin gets a rim.
    p.initializedBackgroundSprite =
        std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::Cell(engine::Color::White()));
    auto& cell = go.AddComponent<CollectionItem>(p);
    go.AddComponent<CollectionItemTimer>(&cell, timeLimits, &timer, &timerText);
    go.AddComponent<CollectionItemEventLogger>(UserActivityActionId::CLICK_SKIN);
  });
}

struct PageKind {
  const char* id;
  const char* titleKey;
  PurchaseCondition condition;
  const char* currency;
};
const PageKind kPages[] = {{"coin", "collection_page_coin", PurchaseCondition::Currency, "coin"},
                           {"special", "collection_page_special", PurchaseCondition::Currency, "s_coin"},
                           {"basic", "collection_page_basic", PurchaseCondition::None, ""}};

engine::GameObject& BuildBonusPanel(engine::GameObject& parent, const SkinUiServices& s) {
  // Hung from its top edge: unfolding grows it downward, and what lies below its
  // folded height is clipped.
  engine::Image& back = Panel(parent, "SkinBonusPanel", {0, 700}, {1000, 200}, kCard);
  engine::GameObject& panel = back.gameObject();
  engine::RectTransform::Ensure(panel).SetPivot({0.5f, 1});
  panel.AddComponent<engine::RectMask>();
  engine::GameObject& head = Box(panel, "Head", {0, -100}, {1000, 200});
  head.GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
  Label(head, "Title", {-250, 50}, {460, 70}, 40, kInk, "collection_bonus_title");
  engine::Text& percent = Label(head, "Percent", {-250, -30}, {460, 90}, 70, kGold, "");
  Label(head, "OwnedTitle", {230, 50}, {360, 70}, 40, kInk, "collection_owned_title");
  engine::Text& owned = Label(head, "Owned", {230, -30}, {360, 90}, 60, kInk, "");
  engine::Button& fold = Panel(head, "Fold", {450, 0}, {70, 70}, kGold).gameObject().AddComponent<engine::Button>();
  engine::Image& arrow = Panel(fold.gameObject(), "Arrow", {0, 0}, {30, 30}, kInk, false);

  SkinBonusPanel::Parts p;
  p.skinInfoTable = s.skinInfoTable;
  p.skinBonusManager = s.skinBonusManager;
  p.bonusPercentText = &percent;
  p.skinOwnedText = &owned;
  p.appendedHeight = 440;
  p.foldedHeight = 200;
  p.appendButton = &fold;
  p.appendArrow = &arrow;
  p.appendSound = Korvi::AudioClipLibrary::Default().Find("bonus_panel_unfold");
  p.unappendSound = Korvi::AudioClipLibrary::Default().Find("bonus_panel_fold");
  const char* tierKeys[] = {"skin_tier_normal", "skin_tier_special", "skin_tier_premium"};
  SkinBonusPanel::TierBar* bars[] = {&p.normal, &p.special, &p.premium};
  engine::GameObject& detail = Box(panel, "Detail", {0, -320}, {960, 240});
  detail.GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
  for (int i = 0; i < 3; ++i) {
    const float y = 70.0f - 70.0f * static_cast<float>(i);
    Label(detail, "Tier", {-360, y}, {220, 60}, 34, kInk, tierKeys[i]);
    Panel(detail, "BarBack", {0, y}, {440, 36}, {0.1f, 0.1f, 0.15f, 1});
    engine::Image& bar = Panel(detail, "Bar", {0, y}, {440, 36}, kGold, false);
    bar.SetFillMethod(engine::FillMethod::Horizontal);
    bars[i]->bar = &bar;
    bars[i]->percent = &Label(detail, "Percent", {290, y}, {120, 60}, 34, kGold, "");
    bars[i]->count = &Label(detail, "Count", {400, y}, {140, 60}, 30, kInk, "");
  }
  panel.AddComponent<SkinBonusPanel>(p);
  return panel;
}

// The player's coins, the place the preview's ad coins fly to. It sits in the free
// stretch of the header band and draws on its own order, above the header and the
// preview, so the coins are seen to land.
void BuildCoinCounter(engine::GameObject& screen, engine::GameObject& screens, const SkinUiServices& s) {
  engine::GameObject& counter = Box(screen, "CoinCounter", {225, 840}, {170, 70});
  auto& canvas = counter.AddComponent<engine::Canvas>();
  canvas.overrideSorting = true;
  const engine::Canvas* under = screens.GetComponentInParent<engine::Canvas>();
  canvas.SetSortingOrder((under ? under->GetSortingOrder() : 0) + 1);
  Panel(counter, "Back", {0, 0}, {170, 70}, {0, 0, 0, 0.35f}, true).SetRaycastTarget(false);
  engine::Image& icon = Panel(counter, "Coin", {-55, 0}, {56, 56}, engine::Color::White(), false);
  icon.SetRaycastTarget(false);
  icon.SetSprite(s.coin && s.coin->currencyImage ? std::const_pointer_cast<engine::Sprite>(s.coin->currencyImage)
                                                 : ItemIcons::Coin());
  engine::Text& number = Label(counter, "Number", {25, 0}, {110, 70}, 36, kInk, "", "0");
  auto& counterText = number.gameObject().AddComponent<CounterText>();
  auto& ui = counter.AddComponent<CurrencyUi>();
  ui._counterText = &counterText;
  ui._currencyType = s.coin;
  ui._currencyManager = dynamic_cast<Korvi::Currency::CurrencyManager*>(s.currencyManager);
  ui.SetAlwaysSync(true);
  counter.AddComponent<UITransportDestination>(UnlockByPurchaseView::kCoinDestination);
}

}  // namespace

Collection& BuildCollectionScreen(engine::GameObject& screens, ScreenLayer& layer, UIFrame& frame,
                                  const SkinUiServices& s, engine::Canvas* headerCanvas) {
  engine::GameObject& go = screens.AddChild("Collection");
  engine::RectTransform::Ensure(go).StretchToParent();
  go.AddComponent<engine::Image>().SetColor(kBackground);
  engine::GameObject& bonusPanel = BuildBonusPanel(go, s);
  BuildCoinCounter(go, screens, s);

  // One tab of skins; its pages by how they are bought.
  engine::GameObject& tabObject = Box(go, "SkinTab", {0, -160}, {1080, 1200});
  tabObject.AddComponent<CollectionSelectorArea>(&bonusPanel, 1200.0f);
  auto& group = tabObject.AddComponent<engine::ToggleGroup>();
  std::vector<TabViewPage*> pageViews;
  std::vector<engine::Toggle*> toggles;
  std::vector<CollectionPage*> pages;
  const engine::Prefab cell = CellTemplate(s.itemLockManager, s.timeLimitItemManager);
  for (int i = 0; i < 3; ++i) {
    const PageKind& kind = kPages[i];
    engine::Image& tabButton =
        Panel(tabObject, std::string("Toggle_") + kind.id, {-340.0f + 340.0f * static_cast<float>(i), 540}, {320, 90}, kCard);
    auto& toggle = tabButton.gameObject().AddComponent<engine::Toggle>();
    toggle.SetGroup(&group);
    // The chosen page's toggle is underlined.
    engine::Image& on = Panel(tabButton.gameObject(), "On", {0, -40}, {320, 10}, kGold);
    on.SetRaycastTarget(false);
    on.gameObject().SetActive(false);
    toggle.onValueChanged.AddListener([target = &on.gameObject()](bool isOn) { target->SetActive(isOn); });
    Label(tabButton.gameObject(), "Label", {0, 0}, {320, 90}, 36, kInk, kind.titleKey);
    toggles.push_back(&toggle);

    engine::GameObject& pageObject = Box(tabObject, std::string("Page_") + kind.id, {0, -60}, {1000, 1060});
    pageViews.push_back(&pageObject.AddComponent<TabViewPage>());
    engine::GameObject& content = Box(pageObject, "Content", {0, 0}, {1000, 1060});
    auto& grid = content.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = kCell;
    grid.spacing = {40, 40};
    grid.constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 3;
    CollectionPage::Parts pp;
    pp.eventPageId = kind.id;
    pp.skinInfoTable = s.skinInfoTable;
    pp.itemFilter = {kind.condition, kind.currency};
    pp.collectionItemPrefab = cell;
    pp.contentRect = &content;
    pp.pageId = kind.id;
    pages.push_back(&pageObject.AddComponent<CollectionPage>(std::move(pp)));
  }
  auto& tabView = tabObject.AddComponent<TabView>();
  tabView.SetParts(&group, pageViews, toggles);
  auto& tab = tabObject.AddComponent<CollectionTab>("skin", pages, &tabView);

  // The tab bar: one tab of skins, so its bar is not shown.
  engine::GameObject& tabBar = Box(go, "TabBar", {0, 0}, {0, 0});
  auto& tabGroup = tabBar.AddComponent<engine::ToggleGroup>();
  auto& skinTabToggle = tabBar.AddChild("Tab_skin").AddComponent<engine::Toggle>();
  skinTabToggle.SetGroup(&tabGroup);
  tabBar.SetActive(false);
  go.AddComponent<TabToggle>(std::vector<TabToggle::TabLink>{{&skinTabToggle, &tabObject}});

  // Previews the skin in use, from the free space under the cells.
  engine::Button& preview =
      skinui::TextButton(go, "collection_preview_button", {0, -700}, {440, 110}, kGold, "collection_preview", 40);
  go.AddComponent<CollectionPreviewer_Zolt>(&frame, s.equipment, &preview);

  auto& opener = go.AddComponent<SkinPreviewOpener>(&frame, SkinPreviewPopup::kId, headerCanvas);
  Collection::Parts cp;
  cp.skinPreviewOpener = &opener;
  cp.equipment = s.equipment;
  cp.collectionTabs = {&tab};
  cp.itemPossessionChecker = s.itemPossessionChecker;
  cp.itemLockManager = s.itemLockManager;
  auto& screen = go.AddComponent<Collection>(std::move(cp));
  layer.AddScreen(screen);
  return screen;
}

}  // namespace zolt
