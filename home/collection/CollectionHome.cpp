/*
 * Builds the skin side of the home in one pass: the header and footer panels, the collection
 * screen, four popups and the theme tours. The public function only returns a closure; nothing
 * exists until a HomeScreen runs it. Inside, the order carries the wiring: the collection screen
 * comes before the footer, each panel is listed in its layer before it wakes, and the tour overlay
 * comes before the tours that use it. The helpers each build one piece under the parent they are
 * given and hand back what the closure connects next.
 */
#include "home/collection/CollectionHome.h"

#include "engine/text/LocalizedText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UnmaskHole.h"
#include "framework/ui/frame/PanelLayer.h"
#include "framework/ui/frame/ScreenLayer.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/PopupLayer.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "framework/ui/widgets/DarkScreen.h"
#include "framework/ui/widgets/FingerPointer.h"
#include "home/rank/RankMedal.h"
#include "home/rank/RankTemplates.h"
#include "home/rank/UpdateRankPopup.h"
#include "home/screen/UIScreenInterruptController.h"
#include "home/screen/panels/HomeFooterPanel.h"
#include "home/screen/panels/HomeHeaderPanel.h"
#include "home/screen/widgets/GuideOverlay.h"
#include "home/theme/ThemeTutorial.h"
#include "home/theme/ThemeTutorialInCollection.h"
#include "skins/collection/Collection.h"
#include "skins/collection/CollectionPage.h"
#include "skins/collection/CollectionTab.h"
#include "skins/collection/CollectionTemplate.h"
#include "skins/preview/SkinPreviewPopup.h"
#include "skins/preview/SkinPreviewTemplates.h"
#include "skins/preview/ThemePurchasedPopup.h"
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/UiKit.h"

namespace zolt {

namespace {

// Pins a strip of the given height to the top or bottom edge of its parent. Anchors and pivot
// share the same y, so the strip grows inward from that edge: with top and 240 it hangs 240 units
// down from the parent's top. The zero in the size delta means no difference from the anchored
// width, so the strip is as wide as its parent.
engine::RectTransform& Edge(engine::GameObject& go, bool top, float height) {
  auto& rt = engine::RectTransform::Ensure(go);
  rt.SetAnchors({0, top ? 1.0f : 0.0f}, {1, top ? 1.0f : 0.0f});
  rt.SetPivot({0.5f, top ? 1.0f : 0.0f});
  rt.SetSizeDelta({0, height});
  rt.SetAnchoredPosition({0, 0});
  return rt;
}

// Returns the frame's panel layer, making one only when the frame has none. A new layer is handed
// to the frame before returning, so a later call finds it and does not build a second "Panels"
// object.
PanelLayer& EnsurePanelLayer(HomeScreen& home) {
  UIFrame& frame = home.Frame();
  if (PanelLayer* layer = frame.GetPanelLayer()) return *layer;
  engine::GameObject& panels = home.parts().root->AddChild("Panels");
  // The layer fills its parent, because the header and footer are anchored to its edges.
  engine::RectTransform::Ensure(panels).StretchToParent();
  // Above the screens, below the popups.
  panels.transform().SetSiblingIndex(home.Screen().gameObject().parent()->transform().GetSiblingIndex() + 1);
  auto& layer = panels.AddComponent<PanelLayer>();
  frame.SetPanelLayer(&layer);
  return layer;
}

// Panels are built asleep and woken once their layer lists them, since a panel's
// first steps show or hide it through the frame.
HomeHeaderPanel& BuildHeader(engine::GameObject& panels, UIFrame& frame, RankManager* rank) {
  engine::GameObject& go = panels.AddChild("Header");
  go.SetActive(false);
  Edge(go, true, 240);
  go.AddComponent<engine::Image>().SetColor(style::color::kSurface);
  // The name and the greeting on the left, inside the safe margin; the medal right.
  constexpr float kTextW = 640;
  // The label is placed by its centre, so the sum goes from the left edge of a 1080-wide panel
  // (-540), over the side margin, to half the text width (320). The centre lands at -220 plus the
  // margin, and the text itself begins right at the margin.
  const float textX = -540 + style::margin::kSide + kTextW * 0.5f;
  engine::Text& name = style::Label(go, "Name", {textX, 40}, {kTextW, 80}, style::Font::Heading);
  name.SetAlignment(engine::TextAnchor::MiddleLeft);
  engine::Text& greeting =
      style::Label(go, "Greeting", {textX, -40}, {kTextW, 60}, style::Font::Body, style::color::kAccent);
  greeting.SetAlignment(engine::TextAnchor::MiddleLeft);
  auto& welcome = greeting.gameObject().AddComponent<engine::LocalizedText>();
  RankMedal& medal = BuildRankMedal(go, &frame, {400, 0}, 180);
  HomeHeaderPanel::Parts p;
  p.rankManager = rank;
  p.rankMedal = &medal;
  p.nameText = &name;
  p.welcome = &welcome;
  p.greetings.any = {"home_greeting_any_0", "home_greeting_any_1"};
  p.greetings.midnight = {"home_greeting_midnight_0"};
  p.greetings.morning = {"home_greeting_morning_0"};
  p.greetings.afternoon = {"home_greeting_afternoon_0"};
  p.greetings.evening = {"home_greeting_evening_0"};
  p.greetings.goodName = "welcome_good_name";
  auto& header = go.AddComponent<HomeHeaderPanel>(std::move(p));
  header.AddGameObjectEntry("rank_medal", medal.gameObject());
  return header;
}

// Builds the bottom bar with its three toggles and returns it asleep; the caller lists it in the
// panel layer and then wakes it.
HomeFooterPanel& BuildFooter(engine::GameObject& panels, InGameConfig* config) {
  engine::GameObject& go = panels.AddChild("Footer");
  go.SetActive(false);
  Edge(go, false, 200);
  go.AddComponent<engine::Image>().SetColor(style::color::kSurface);
  auto& group = go.AddComponent<engine::CanvasGroup>();
  // All three toggles join this group, which makes them exclusive: turning one on turns the others
  // off.
  auto& toggles = go.AddComponent<engine::ToggleGroup>();
  engine::GameObject& bar = style::Box(go, "UnderBar", {0, -80}, {220, 12});
  style::RoundedFill(bar, style::color::kAccent, 6);
  // These three arrays and the array of made toggles are read by the same index: 0 is home, 1
  // collection, 2 statistics. Reordering one means reordering the others and the fixed indexes
  // used after the loop.
  const char* keys[] = {"footer_home", "footer_collection", "footer_statistics"};
  const char* names[] = {"home_button", "collection_button", "statistics_button"};
  const char* icons[] = {style::icon::kHome, style::icon::kCollection, style::icon::kStats};
  engine::Toggle* made[3] = {};
  for (int i = 0; i < 3; ++i) {
    // The index gives x positions of -340, 0 and 340; at 300 wide, neighbouring toggles keep a gap
    // of 40.
    engine::GameObject& t = style::Box(go, names[i], {-340.0f + 340.0f * static_cast<float>(i), 10}, {300, 150});
    // Alpha 0 keeps this background invisible, so only the icon and the label are seen over the
    // bar.
    t.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
    made[i] = &t.AddComponent<engine::Toggle>();
    made[i]->SetGroup(&toggles);
    style::Icon(t, "Icon", {0, 28}, 64, icons[i], style::color::kText);
    style::Label(t, "Label", {0, -38}, {280, 48}, style::Font::Caption, style::color::kText, keys[i]);
  }
  made[1]->gameObject().AddComponent<UITransportDestination>(HomeFooterPanel::kCollectionDestination);
  // The toggles wake now: the locked panel puts itself away on waking, and its
  // destination must be known before it first slides in (rewards fly to it then).
  go.SetActive(true);
  // Back to sleep before the footer component is added, so that the panel's own first steps wait
  // until the caller has listed it.
  go.SetActive(false);
  HomeFooterPanel::Parts p;
  p.graphicRaycaster = &group;
  p.homeButton = made[0];
  p.collectionButton = made[1];
  p.statisticsButton = made[2];
  p.underBar = &bar;
  p.inGameConfig = config;
  auto& footer = go.AddComponent<HomeFooterPanel>(p);
  footer.AddGameObjectEntry("collection_button", made[1]->gameObject());
  return footer;
}

// Describes the help popup as a function that fills the object it is given: a titled panel, a
// wrapped body text and one button that closes it.
engine::Prefab ThemeHelpPopupTemplate() {
  return engine::Prefab("ThemeHelpPopup", [](engine::GameObject& go) {
    engine::RectTransform::Ensure(go).SetSizeDelta({1080, 1920});
    style::Panel panel = style::MakePanel(go, "Panel", {0, 0}, {860, 700}, style::color::kSurface, "theme_help_title");
    engine::Text& body = style::Label(panel.object(), "Body", {0, 20}, {760, 300}, style::Font::Body,
                                      style::color::kText, "theme_help_body");
    body.SetWordWrap(true);
    engine::Button& ok = *style::MakeButton(panel.object(), "Ok", {0, -240}, {320, 120},
                                            {.kind = style::ButtonKind::Primary, .key = "message_popup_ok",
                                             .font = style::Font::Heading})
                              .button;
    auto& popup = go.AddComponent<UIPopup>();
    popup.SetId(kThemeHelpPopupId);
    // Capturing the popup by reference holds because the button sits below the popup's own object
    // and goes away with it.
    ok.onClick.AddListener([&popup] { popup.CloseSelf(); });
  });
}

// The tour's dimmer with its hole and the pointing hand, above everything else.
GuideOverlay BuildTourOverlay(engine::GameObject& root) {
  // The finger's order is 10 above the dimmer's, so the hand stays visible over the darkened
  // screen, and both lie above the home's own order.
  GuideOverlay::Look look;
  look.dimmerName = "TourOverlay";
  look.fingerName = "TourFinger";
  look.dimmerOrder = HomeScreen::kSortingOrder + 50;
  look.fingerOrder = HomeScreen::kSortingOrder + 60;
  look.dim = 0.7f;
  return GuideOverlay::Build(root, look);
}

}  // namespace

// The closure keeps its own copy of the config, so the caller's struct may be gone by the time the
// home is built. The copy shares ownership of the tour skin, but the services and managers it
// points at are not owned and must outlive the home.
HomeScreen::WidgetBuilder CollectionWidgetsBuilder(CollectionHomeConfig config) {
  return [config](HomeScreen& home) {
    UIFrame& frame = home.Frame();
    ScreenLayer* screens = frame.GetScreenLayer();
    engine::GameObject* screensObject = home.Screen().gameObject().parent();
    // Without a screen layer or a parent for the home screen the whole build stops here: no
    // panels, popups or tours are added. EnsurePanelLayer relies on that parent too, so this check
    // has to come first.
    if (!screens || !screensObject) return;

    // The screen first: the footer binds its toggles to it.
    Collection& collection = BuildCollectionScreen(*screensObject, *screens, frame, config.skins, nullptr);
    if (screensObject->activeInHierarchy()) {
      // The screen layer woke before this screen joined it: do its first steps here.
      collection.Initialize();
      // Put to sleep after its first steps, so that building the collection does not leave it
      // showing together with the home.
      collection.gameObject().SetActive(false);
    }

    PanelLayer& panels = EnsurePanelLayer(home);
    HomeHeaderPanel& header = BuildHeader(panels.gameObject(), frame, config.rankManager);
    panels.AddPanel(header);
    header.gameObject().SetActive(true);
    HomeFooterPanel& footer = BuildFooter(panels.gameObject(), config.inGameConfig);
    panels.AddPanel(footer);
    footer.gameObject().SetActive(true);

    home.AddPopup(SkinPreviewPopup::kId, SkinPreviewPopupTemplate(config.skins));
    home.AddPopup(ThemePurchasedPopup::kId, ThemePurchasedPopupTemplate());
    home.AddPopup(UpdateRankPopup::kId,
                  UpdateRankPopupTemplate(config.rankManager, config.inGameConfig, config.skinCurrency,
                                          config.skins.currencyManager, config.skins.adsManager));
    // The same id is set inside the template and passed to the collection tour as its help popup.
    // The three uses must agree, or the tour would ask for a popup the home does not know by that
    // id.
    home.AddPopup(kThemeHelpPopupId, ThemeHelpPopupTemplate());

    engine::GameObject& root = *home.parts().root;
    // One dimmer and one finger serve both tours, so a change to how either tour leaves them also
    // touches the other.
    const GuideOverlay tour = BuildTourOverlay(root);
    auto& homeTour = root.AddComponent<ThemeTutorial>(
        ThemeTutorial::Parts{&frame, config.inGameConfig, tour.finger, tour.dark});
    // The home's tour is added whether or not there is a tour skin; only the collection's part
    // below depends on it.
    home.Interrupts().AddInterrupter(homeTour);

    // The tab check also guards the front() calls below, which are undefined on an empty list.
    if (config.tourSkin && !collection.Tabs().empty()) {
      // Looks for the page "coin" in the first tab only. The loop runs to the end, so the last
      // match wins, and the pointer stays null when nothing matches.
      CollectionPage* page = nullptr;
      for (CollectionPage* p : collection.Tabs().front()->CollectionPages())
        if (p && p->PageId() == "coin") page = p;
      // The collection screen gets a controller of its own, bound to its screen id, so its tour is
      // a step of that screen and not one of the home's interrupts.
      auto& interrupts = root.AddComponent<UIScreenInterruptController>(frame, Collection::kScreenId);
      ThemeTutorialInCollection::Parts tp;
      tp.normalPage = page;
      tp.tab = collection.Tabs().front();
      tp.woodSkin = config.tourSkin;
      tp.fingerPointer = tour.finger;
      tp.darkScreen = tour.dark;
      tp.popupLayer = frame.GetPopupLayer();
      tp.uiFrame = &frame;
      tp.inventory = config.skins.inventory;
      tp.itemLockManager = config.skins.itemLockManager;
      tp.helpPopupId = kThemeHelpPopupId;
      auto& collectionTour = root.AddComponent<ThemeTutorialInCollection>(std::move(tp));
      interrupts.AddInterrupter(collectionTour);
    }
  };
}

}  // namespace zolt
