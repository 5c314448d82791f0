/*
 * Builds the collection screen in code, as a tree of objects with their components wired by
 * pointer. BuildCollectionScreen makes the bonus panel and coin counter first, then the skin tab
 * with three pages, and last the Collection component that ties them together. Cells are not built
 * here: CellTemplate gives each page a prefab, and the page makes its cells from it later. Parts
 * are created before the components that point to them, and that order has to be kept.
 */
#include "skins/collection/CollectionTemplate.h"

#include <algorithm>
#include <cmath>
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
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/UiKit.h"

namespace zolt {

namespace {
using style::Box;
using style::Font;
namespace color = style::color;

constexpr engine::Vec2 kCell{280, 320};

std::shared_ptr<engine::Sprite> Rounded(int r) {
  return std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::RoundedRect(r));
}

// A flat part on its own box that lets touches through.
engine::Image& Fill(engine::GameObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                    engine::Color c, int radius = 0) {
  // Radius 0 gives a plain square-cornered image; anything above it leaves the work to the shared
  // rounded helper.
  engine::GameObject& go = Box(parent, name, pos, size);
  if (radius > 0) return style::RoundedFill(go, c, radius);
  auto& image = go.AddComponent<engine::Image>();
  image.SetColor(c);
  image.SetRaycastTarget(false);
  return image;
}

// A chevron pointing up, anti-aliased, white to be tinted.
std::shared_ptr<engine::Sprite> UpChevron() {
  // Painted on the first call and shared afterwards; tinting is done on the image that shows it,
  // so users of the sprite do not affect each other.
  static const auto sprite = engine::ProceduralSprites::WholeTexture(
      engine::ProceduralSprites::Paint("ui_up_chevron", 96, 96, [](float u, float v) {
        // Distance to the two strokes meeting at the tip, in pixels.
        auto stroke = [&](float ax, float ay, float bx, float by) {
          const float px = u - ax, py = v - ay, dx = bx - ax, dy = by - ay;
          // The nearest point on the stroke as a fraction of its length. Clamping it makes points
          // beyond an end measure to that end, which rounds the caps.
          const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
          return std::hypot(px - dx * t, py - dy * t) * 96;
        };
        // The nearer stroke counts, and 7 is half its width in pixels. Alpha falls from 1 to 0
        // over one pixel at the rim: 6.5 pixels from the centre line gives d = -0.5 and alpha 1, 7
        // gives 0.5, and 7.5 gives 0.
        const float d = std::min(stroke(0.5f, 0.72f, 0.18f, 0.38f), stroke(0.5f, 0.72f, 0.82f, 0.38f)) - 7;
        return engine::Color{1, 1, 1, std::clamp(0.5f - d, 0.0f, 1.0f)};
      }),
      96);
  return std::const_pointer_cast<engine::Sprite>(sprite);
}

engine::Prefab CellTemplate(ItemLockManager* locks, TimeLimitItemManager* timeLimits) {
  // The builder keeps plain copies of both manager pointers and owns neither, so the managers must
  // outlive the prefab and the cells made from it.
  return engine::Prefab("CollectionItem", [locks, timeLimits](engine::GameObject& go) {
    engine::RectTransform::Ensure(go).SetSizeDelta(kCell);
    auto& background = style::RoundedFill(go, color::kRaised, style::radius::kMedium, true);
    auto& button = go.AddComponent<engine::Button>();
    button.pressedColor = {0.85f, 0.85f, 0.85f, 1};

    // What belongs to a real skin hangs under this group, so the cell can switch it as a whole
    // against the "ComingSoon" group below.
    engine::GameObject& fetched = Box(go, "Fetched", {0, 0}, kCell);
    engine::GameObject& thumbObject = Box(fetched, "Thumbnail", {0, 20}, {220, 220});
    auto& thumb = thumbObject.AddComponent<engine::Image>();
    thumb.SetRaycastTarget(false);
    thumb.SetPreserveAspect(true);
    // A dark veil over the whole card, handed to the cell as its nonHolding part. It must not
    // catch touches, or it would cover the card's button.
    engine::Image& notOwned = Fill(fetched, "NonHolding", {0, 0}, kCell, color::kBackdrop.WithAlpha(0.45f),
                                  style::radius::kMedium);
    notOwned.SetRaycastTarget(false);
    // The rank that unlocks the skin, on a chip along the card's foot.
    engine::GameObject& lock = Box(fetched, "Lock", {0, 0}, kCell);
    Fill(lock, "Back", {0, -118}, {260, 64}, color::kSurface, style::radius::kSmall);
    style::Icon(lock, "LockIcon", {-100, -118}, 40, style::icon::kLock, color::kMutedText);
    engine::Text& unlock = style::Label(lock, "UnlockOn", {22, -118}, {196, 56}, Font::Caption, color::kText);
    auto& unlockKey = unlock.gameObject().AddComponent<engine::LocalizedText>();
    // Rank 0 only fills the text's argument for now; the cell receives this text as its unlock
    // condition.
    unlockKey.Set("skin_unlock_at_rank", int64_t{0});
    // The skin in use: a check on a green badge at the top right corner.
    engine::GameObject& selected = Box(fetched, "Selected", {0, 0}, kCell);
    // Half of 64 added to 104 and 124 puts the badge's edges at 136 and 156, 4 units inside the
    // card's right and top edges at 140 and 160.
    engine::GameObject& check = Box(selected, "Check", {104, 124}, {64, 64});
    auto& checkBack = check.AddComponent<engine::Image>();
    checkBack.SetSprite(std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::Disc()));
    checkBack.SetColor(color::kSuccess);
    checkBack.SetRaycastTarget(false);
    style::Icon(check, "Tick", {0, 0}, 40, style::icon::kCheck, color::kTextOnPrimary);
    // The time left while the skin is owned for a limited time.
    engine::GameObject& timer = Box(fetched, "Timer", {0, -118}, {200, 56});
    Fill(timer, "Back", {0, 0}, {200, 56}, color::kSurface, style::radius::kSmall);
    engine::Text& timerText = style::Label(timer, "Text", {0, 0}, {180, 52}, Font::Caption, color::kAccent);
    // Stays hidden until CollectionItemTimer finds a time limit on the skin.
    timer.SetActive(false);
    // Hangs on the card itself rather than on "Fetched", so switching that group does not touch
    // the mark. It lies 8 units inside the left and top edges.
    engine::GameObject& badge = Box(go, "NewMark", {-112, 132}, {40, 40});
    auto& dot = badge.AddComponent<engine::Image>();
    dot.SetSprite(std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::Disc()));
    dot.SetColor(color::kDanger);
    dot.SetRaycastTarget(false);
    auto& mark = badge.AddComponent<UIMark>();
    badge.SetActive(false);
    // A place kept for a skin to come: a locked, empty card.
    engine::GameObject& soon = Box(go, "ComingSoon", {0, 0}, kCell);
    style::Icon(soon, "Icon", {0, 0}, 96, style::icon::kLock, color::kMutedText);

    // Everything the cell steers is passed by pointer into this same card, so the objects above
    // must exist before the component is added.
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
    // A card holding a skin keeps the card's rounded look.
    p.initializedBackgroundSprite = Rounded(style::radius::kMedium);
    auto& cell = go.AddComponent<CollectionItem>(p);
    // Sits on the card and not on the timer object it switches. On that object, hiding the label
    // would disable this component too, and it could not show itself again.
    go.AddComponent<CollectionItemTimer>(&cell, timeLimits, &timer, &timerText);
    go.AddComponent<CollectionItemEventLogger>(UserActivityActionId::CLICK_SKIN);
  });
}

// One row per page. The id names the tab and page objects and serves as both page ids; condition
// and currency become the page's filter.
struct PageKind {
  const char* id;
  const char* titleKey;
  PurchaseCondition condition;
  const char* currency;
};
// The order here is the order of the tabs from left to right. The building loop runs over exactly
// three rows and spaces the tabs for three, so a new row needs changes there as well. The last
// row's empty currency is not compared, since its condition is not Currency.
const PageKind kPages[] = {{"coin", "collection_page_coin", PurchaseCondition::Currency, "coin"},
                           {"special", "collection_page_special", PurchaseCondition::Currency, "s_coin"},
                           {"basic", "collection_page_basic", PurchaseCondition::None, ""}};

engine::GameObject& BuildBonusPanel(engine::GameObject& parent, const SkinUiServices& s) {
  // Hung from its top edge: unfolding grows it downward, and what lies below its
  // folded height is clipped.
  engine::GameObject& panel = style::MakePanel(parent, "SkinBonusPanel", {0, 700}, {1000, 200}, color::kSurface).object();
  // With the pivot on the top edge, y = 700 is the panel's top. Folded, its foot is at 700 - 200 =
  // 500; unfolded, at 700 - 440 = 260.
  engine::RectTransform::Ensure(panel).SetPivot({0.5f, 1});
  panel.AddComponent<engine::RectMask>();
  engine::GameObject& head = Box(panel, "Head", {0, -100}, {1000, 200});
  // Anchored to the panel's top, so the head keeps its place while the height changes. Centred at
  // -100 and 200 high, it fills exactly the folded panel.
  head.GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
  style::Label(head, "Title", {-250, 50}, {440, 60}, Font::Body, color::kMutedText, "collection_bonus_title");
  engine::Text& percent = style::Label(head, "Percent", {-250, -30}, {440, 90}, Font::Title, color::kAccent);
  style::Label(head, "OwnedTitle", {170, 50}, {320, 60}, Font::Body, color::kMutedText, "collection_owned_title");
  engine::Text& owned = style::Label(head, "Owned", {170, -30}, {320, 90}, Font::Title, color::kText);
  style::StyledButton fold =
      style::MakeButton(head, "Fold", {410, 0}, {style::kMinTouch, style::kMinTouch}, style::ButtonOptions{});
  // The arrow turns with the panel: up while open, down while folded.
  engine::Image& arrowImage = Fill(fold.object(), "Arrow", {0, 0}, {52, 52}, color::kText);
  arrowImage.SetSprite(UpChevron());

  SkinBonusPanel::Parts p;
  p.skinInfoTable = s.skinInfoTable;
  p.skinBonusManager = s.skinBonusManager;
  p.bonusPercentText = &percent;
  p.skinOwnedText = &owned;
  // Both heights must agree with the boxes: the head takes the first 200 units and the detail the
  // next 240, which makes 440.
  p.appendedHeight = 440;
  p.foldedHeight = 200;
  p.appendButton = fold.button;
  p.appendArrow = &arrowImage;
  p.appendSound = Korvi::AudioClipLibrary::Default().Find("bonus_panel_unfold");
  p.unappendSound = Korvi::AudioClipLibrary::Default().Find("bonus_panel_fold");
  const char* tierKeys[] = {"skin_tier_normal", "skin_tier_special", "skin_tier_premium"};
  // Same order as tierKeys, so one index serves both. These point into the local p, which is why
  // the loop must fill them before p is handed to the component.
  SkinBonusPanel::TierBar* bars[] = {&p.normal, &p.special, &p.premium};
  // Spans -200 to -440 from the panel's top, just the stretch that unfolding uncovers.
  engine::GameObject& detail = Box(panel, "Detail", {0, -320}, {960, 240});
  detail.GetComponent<engine::RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
  for (int i = 0; i < 3; ++i) {
    // Rows at 70, 0 and -70, from the normal tier down to the premium one.
    const float y = 70.0f - 70.0f * static_cast<float>(i);
    style::Label(detail, "Tier", {-360, y}, {220, 60}, Font::Caption, color::kText, tierKeys[i]);
    Fill(detail, "BarBack", {0, y}, {440, 32}, color::kRaised, style::radius::kSmall);
    engine::Image& bar = Fill(detail, "Bar", {0, y}, {440, 32}, color::kAccent);
    // The image keeps its full 440 width, and the fill amount decides how much of it is drawn,
    // which is the value SkinBonusPanel animates.
    bar.SetFillMethod(engine::FillMethod::Horizontal);
    bars[i]->bar = &bar;
    bars[i]->percent = &style::Label(detail, "Percent", {290, y}, {120, 60}, Font::Caption, color::kAccent);
    bars[i]->count = &style::Label(detail, "Count", {400, y}, {120, 60}, Font::Caption, color::kMutedText);
  }
  panel.AddComponent<SkinBonusPanel>(p);
  return panel;
}

// The player's coins, the place the preview's ad coins fly to. It sits in the free
// stretch of the header band and draws on its own order, above the header and the
// preview, so the coins are seen to land.
void BuildCoinCounter(engine::GameObject& screen, engine::GameObject& screens, const SkinUiServices& s) {
  style::Counter c = style::MakeCounter(screen, "CoinCounter", {0, 0}, style::icon::kCoin, Font::Caption);
  engine::GameObject& counter = c.object();
  const float width = engine::RectTransform::Ensure(counter).sizeDelta().x;
  // Pins the right edge at 310 whatever the counter's width: a width of 200 puts the centre at 210
  // and the left edge at 110.
  engine::RectTransform::Ensure(counter).SetAnchoredPosition({310 - width * 0.5f, 840});  // clear of the rank badge
  auto& canvas = counter.AddComponent<engine::Canvas>();
  canvas.overrideSorting = true;
  // Searched from screens, because counter now carries a canvas of its own that a search from
  // there could return.
  const engine::Canvas* under = screens.GetComponentInParent<engine::Canvas>();
  // One above the canvas the screens lie in, so 5 gives 6; with no such canvas the order is 1.
  canvas.SetSortingOrder((under ? under->GetSortingOrder() : 0) + 1);
  // The style's coin icon stays when the currency brings no image of its own.
  if (s.coin && s.coin->currencyImage) c.icon->SetSprite(std::const_pointer_cast<engine::Sprite>(s.coin->currencyImage));
  c.value->SetText("0");
  auto& counterText = c.value->gameObject().AddComponent<CounterText>();
  auto& ui = counter.AddComponent<CurrencyUi>();
  ui._counterText = &counterText;
  ui._currencyType = s.coin;
  // Becomes null if the service is not a Currency::CurrencyManager.
  ui._currencyManager = dynamic_cast<Korvi::Currency::CurrencyManager*>(s.currencyManager);
  ui.SetAlwaysSync(true);
  counter.AddComponent<UITransportDestination>(UnlockByPurchaseView::kCoinDestination);
}

}  // namespace

Collection& BuildCollectionScreen(engine::GameObject& screens, ScreenLayer& layer, UIFrame& frame,
                                  const SkinUiServices& s, engine::Canvas* headerCanvas) {
  engine::GameObject& go = screens.AddChild("Collection");
  engine::RectTransform::Ensure(go).StretchToParent();
  go.AddComponent<engine::Image>().SetColor(color::kBackground);
  // Built ahead of the tab, whose CollectionSelectorArea needs the panel to measure itself
  // against.
  engine::GameObject& bonusPanel = BuildBonusPanel(go, s);
  BuildCoinCounter(go, screens, s);

  // One tab of skins; its pages by how they are bought.
  engine::GameObject& tabObject = Box(go, "SkinTab", {0, -160}, {1080, 1200});
  // The height must equal the 1200 of the tab's box. Each LateUpdate replaces the y given there:
  // folded, the top is 700 - 200 - 20 = 480 and the centre -120; unfolded, the top is 240 and the
  // centre -360.
  tabObject.AddComponent<CollectionSelectorArea>(&bonusPanel, 1200.0f);
  auto& group = tabObject.AddComponent<engine::ToggleGroup>();
  std::vector<TabViewPage*> pageViews;
  std::vector<engine::Toggle*> toggles;
  std::vector<CollectionPage*> pages;
  // One prefab serves the three pages; what differs between them is the filter.
  const engine::Prefab cell = CellTemplate(s.itemLockManager, s.timeLimitItemManager);
  for (int i = 0; i < 3; ++i) {
    const PageKind& kind = kPages[i];
    const std::string tabName = std::string("Toggle_") + kind.id;
    // Tabs centred at -340, 0 and 340, each 320 wide, leave gaps of 20 and span -500 to 500, the
    // width of the pages.
    engine::GameObject& tabButton = Box(tabObject, tabName.c_str(), {-340.0f + 340.0f * static_cast<float>(i), 540}, {320, 96});
    style::RoundedFill(tabButton, color::kSurface, style::radius::kMedium, true);
    auto& toggle = tabButton.AddComponent<engine::Toggle>();
    toggle.SetGroup(&group);
    // The chosen page's tab is raised, gold and underlined.
    engine::Image& on = Fill(tabButton, "On", {0, 0}, {320, 96}, color::kSecondary, style::radius::kMedium);
    Fill(on.gameObject(), "Line", {0, -40}, {200, 8}, color::kAccent, 4);
    on.gameObject().SetActive(false);
    engine::Text& tabLabel = style::Label(tabButton, "Label", {0, 0}, {288, 80}, Font::Body, color::kMutedText, kind.titleKey);
    // Added before the tab view gets the toggles, so that its first switch already reaches this
    // listener. The highlight and label are children of the toggle's own object, which keeps the
    // captured references valid as long as that tree stays whole.
    toggle.onValueChanged.AddListener([target = &on.gameObject(), &tabLabel](bool isOn) {
      target->SetActive(isOn);
      tabLabel.SetColor(isOn ? color::kText : color::kMutedText);
    });
    toggles.push_back(&toggle);

    const std::string pageName = std::string("Page_") + kind.id;
    engine::GameObject& pageObject = Box(tabObject, pageName.c_str(), {0, -60}, {1000, 1060});
    pageViews.push_back(&pageObject.AddComponent<TabViewPage>());
    engine::GameObject& content = Box(pageObject, "Content", {0, 0}, {1000, 1060});
    // Three columns take 3 * 280 + 2 * 40 = 920 of the 1000 units, and three rows take 3 * 320 + 2
    // * 40 = 1040 of the 1060.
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
    // The cells go under the object with the grid, and the page rebuilds the layout of this rect
    // once they are made.
    pp.contentRect = &content;
    pp.pageId = kind.id;
    pages.push_back(&pageObject.AddComponent<CollectionPage>(std::move(pp)));
  }
  auto& tabView = tabObject.AddComponent<TabView>();
  // Views, toggles and pages were pushed in the same turns of the loop, so an index means the same
  // page in each list. CollectionTab relies on this when it passes its own page index to ShowPage.
  tabView.SetParts(&group, pageViews, toggles);
  // "skin" is the equipment slot that the tab's selection handler works on.
  auto& tab = tabObject.AddComponent<CollectionTab>("skin", pages, &tabView);

  // The tab bar: one tab of skins, so its bar is not shown.
  engine::GameObject& tabBar = Box(go, "TabBar", {0, 0}, {0, 0});
  auto& tabGroup = tabBar.AddComponent<engine::ToggleGroup>();
  auto& skinTabToggle = tabBar.AddChild("Tab_skin").AddComponent<engine::Toggle>();
  skinTabToggle.SetGroup(&tabGroup);
  tabBar.SetActive(false);
  // Links the toggle to the tab's object, so the wiring is that of a bar with several tabs even
  // though the bar is hidden.
  go.AddComponent<TabToggle>(std::vector<TabToggle::TabLink>{{&skinTabToggle, &tabObject}});

  // Previews the skin in use, from the free space under the cells.
  engine::Button& preview =
      *style::MakeButton(go, "collection_preview_button", {0, -700}, {520, 112},
                         ButtonOptionsOf(style::ButtonKind::Accent, "collection_preview", nullptr, Font::Body))
           .button;
  go.AddComponent<CollectionPreviewer_Zolt>(&frame, s.equipment, &preview);

  auto& opener = go.AddComponent<SkinPreviewOpener>(&frame, SkinPreviewPopup::kId, headerCanvas);
  Collection::Parts cp;
  cp.skinPreviewOpener = &opener;
  cp.equipment = s.equipment;
  cp.collectionTabs = {&tab};
  cp.itemPossessionChecker = s.itemPossessionChecker;
  cp.itemLockManager = s.itemLockManager;
  auto& screen = go.AddComponent<Collection>(std::move(cp));
  // Comes last, when the objects and components the screen points to are in place.
  layer.AddScreen(screen);
  return screen;
}

}  // namespace zolt
