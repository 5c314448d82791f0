/*
 * Builds a demo scene of UI widgets in code and registers it with the engine under kSceneName.
 * Build assembles the object tree while its root is inactive, hangs the screen, panel and popup
 * layers on one UIFrame, and gives the director raw pointers to the widgets it drives. Once the
 * root is awake, the director's methods work through the frame and the manager singletons. A "yes"
 * from the popup sends five coins, and the counter's subscription raises the count and its text as
 * coins arrive.
 */
#include "GalleryScene.h"

#include <string>
#include <vector>

#include "engine/render/ProceduralSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/ui/frame/PanelLayer.h"
#include "framework/ui/frame/ScreenLayer.h"
#include "framework/ui/popup/PopupLayer.h"
#include "framework/ui/popup/PopupManager.h"
#include "framework/ui/transition/SlideElement.h"
#include "framework/ui/transition/UIElementGroup.h"
#include "framework/ui/transport/CurrencyTransportController.h"
#include "framework/ui/transport/TransportableImageController.h"
#include "framework/ui/transport/UITransportController.h"

using namespace engine;

namespace gallery {

namespace {

// A panel that slides in and out with its transition group.
class SlidingPanel : public UIPanel {
 protected:
  // With no UIElementGroup on the same object the panel opens and closes without a transition.
  // Build adds the group to the "side" object before this component.
  void OpenImpl(const UIPropertiesPtr&) override {
    if (auto* g = GetComponent<KorviCorp::UI::UIElementGroup>()) g->TurnOn(0.35f);
  }
  void CloseImpl() override {
    if (auto* g = GetComponent<KorviCorp::UI::UIElementGroup>()) g->TurnOff(0.35f);
  }
};

// Answers "yes" with its button.
class YesPopup : public UIPopup {
 protected:
  void OnAwake() override {
    if (GameObject* yes = Find("yes"))
      yes->GetComponent<Button>()->onClick.AddListener([this] {
        // The answer is stored before the popup closes, because AskPopup reads "response" from the
        // result once its wait on Show ends.
        Result()->Set("response", "yes");
        CloseSelf();
      });
  }
};

// Position and size are in canvas units relative to the parent's centre, with y pointing up. In
// the 1080 x 1920 root, the popup's yes button at {0, -100} is therefore centred on (540, 860).
GameObject& Rect(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
  GameObject& go = parent.AddChild(name);
  RectTransform& rt = RectTransform::Ensure(go);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(pos);
  return go;
}
GameObject& Full(GameObject& parent, const std::string& name) {
  GameObject& go = parent.AddChild(name);
  RectTransform::Ensure(go).StretchToParent();
  return go;
}
// Adds a new Image on every call, so it is meant for an object that has none yet. A calendar
// cell's second image sits on a child object for that reason.
Image& Fill(GameObject& go, Color c) {
  auto& image = go.AddComponent<Image>();
  image.SetColor(c);
  return image;
}
// The text lives on a stretched child of the parent, not on the parent itself. Raycasts are off so
// that a press on the words reaches the button or toggle behind them.
Text& Label(GameObject& parent, const std::string& text, float size, Color c) {
  GameObject& go = Full(parent, "label");
  auto& t = go.AddComponent<Text>();
  t.SetText(text);
  t.SetFontSize(size);
  t.SetColor(c);
  t.SetRaycastTarget(false);
  return t;
}

Prefab PopupPrefab() {
  return Prefab("gallery.result", [](GameObject& go) {
    go.SetActive(false);  // parts first, then it wakes
    RectTransform::Ensure(go).SetSizeDelta({640, 420});
    Fill(go, Color(0.95f, 0.95f, 0.92f));
    Label(Rect(go, "title", {0, 90}, {600, 100}), "Take the coins?", 56, Color::Black());
    GameObject& yes = Rect(go, "yes", {0, -100}, {260, 110});
    Fill(yes, Color(0.1f, 0.7f, 0.3f));
    yes.AddComponent<Button>();
    Label(yes, "Yes", 48, Color::White());
    auto& popup = go.AddComponent<YesPopup>();
    // Must come before SetActive(true): waking the object runs YesPopup::OnAwake, which skips the
    // click listener without complaint when it finds no "yes", and the popup could then not be
    // answered.
    popup.AddGameObjectEntry("yes", yes);
    go.SetActive(true);
  });
}

Prefab CoinPrefab() {
  return Prefab("coin", [](GameObject& go) {
    RectTransform::Ensure(go);
    auto& image = go.AddComponent<Image>();
    image.SetColor(Color(1.0f, 0.8f, 0.1f));
    auto& t = go.AddComponent<UITransportable>();
    go.AddComponent<TransportableImage>().SetParts(&t, &image);
  });
}

// The popup layer is given the address of this table, so the table has to outlive any one load of
// the scene.
struct Tables {
  UIPopupTable popups;
};

void Build(Scene& scene) {
  static Tables tables;  // data assets live for the whole run
  // Build runs again on a reload while the static table keeps its entry, so the prefab is added
  // only when the table is empty. Otherwise a second load would add "gallery.result" twice.
  if (tables.popups.PopupCount() == 0) tables.popups.Add("gallery.result", PopupPrefab());

  GameObject& root = scene.CreateObject("Gallery");
  // Kept inactive while the tree is assembled, so that components do not wake before their parts,
  // ids and layers are set.
  root.SetActive(false);
  root.AddComponent<Canvas>();
  RectTransform::Ensure(root).SetSizeDelta({1080, 1920});
  auto& frame = root.AddComponent<UIFrame>();
  auto& director = root.AddComponent<GalleryDirector>();
  director.frame = &frame;

  // Screen: background and title.
  auto& screens = Full(root, "Screens").AddComponent<ScreenLayer>();
  GameObject& screenGo = Full(screens.gameObject(), "gallery");
  Fill(screenGo, Color(0.18f, 0.26f, 0.45f));
  Label(Rect(screenGo, "title", {0, 860}, {1000, 120}), "UI gallery", 64, Color::White());
  auto& screen = screenGo.AddComponent<UIScreen>();
  screen.SetId("gallery");
  screens.AddScreen(screen);
  frame.SetScreenLayer(&screens);

  // The coin counter, a fly-to target.
  GameObject& counterGo = Rect(screenGo, "counter", {300, 700}, {320, 110});
  Fill(counterGo, Color(0.85f, 0.6f, 0.1f));
  director.counterText = &Label(counterGo, "Coins 0", 48, Color::White());
  // "gallery.coins" is the key by which UITransportDestination::Get finds this counter. FlyCoins
  // passes the pointer directly instead.
  director.counter = &counterGo.AddComponent<UITransportDestination>("gallery.coins");

  // Calendar: six weeks of cells under the month title.
  GameObject& calGo = Rect(screenGo, "calendar", {0, -420}, {720, 720});
  Fill(calGo, Color(0.9f, 0.9f, 0.95f));
  auto& toggleGroup = calGo.AddComponent<ToggleGroup>();
  toggleGroup.allowSwitchOff = true;
  Text& month = Label(Rect(calGo, "month", {0, 320}, {700, 80}), "", 48, Color::Black());
  std::vector<DateSelector*> cells;
  // Seven columns and six rows, 100 units apart, filled from the top left. Cell 8 has column 8 % 7
  // = 1 and row 8 / 7 = 1, which puts it at (-200, 120). The division is done on integers before
  // the cast, so all cells of a week share one y. Cells are 92 wide, which leaves a gap of 8.
  for (int i = 0; i < 42; ++i) {
    GameObject& cell = Rect(calGo, "day" + std::to_string(i),
                            {-300.0f + 100.0f * static_cast<float>(i % 7), 220.0f - 100.0f * static_cast<float>(i / 7)},
                            {92, 92});
    Fill(cell, Color(0.75f, 0.8f, 0.95f));
    auto& toggle = cell.AddComponent<Toggle>();
    GameObject& deco = Full(cell, "decorator");
    auto& decorator = Fill(deco, Color::Clear());
    // The decorator covers the whole cell, so it has to ignore raycasts or it would take the
    // presses meant for the toggle. It is created before the day label so that the number is drawn
    // over it.
    decorator.SetRaycastTarget(false);
    Text& day = Label(cell, "", 40, Color::Black());
    auto& selector = cell.AddComponent<DateSelector>();
    selector.SetParts(&toggle, &day, &decorator);
    cells.push_back(&selector);
  }
  director.calender = &calGo.AddComponent<Calender>();
  // The cells go in reading order, so an index into DateSelectors() is also the cell's place in
  // the grid.
  director.calender->SetParts(&month, &toggleGroup, cells);

  // A side panel that slides in from the left.
  auto& panels = Full(root, "Panels").AddComponent<PanelLayer>();
  GameObject& panelGo = Full(panels.gameObject(), "side");
  panelGo.AddComponent<KorviCorp::UI::UIElementGroup>();
  GameObject& slideGo = Rect(panelGo, "card", {-330, 350}, {360, 420});
  Fill(slideGo, Color(0.2f, 0.7f, 0.35f));
  Label(slideGo, "Panel", 56, Color::White());
  slideGo.AddComponent<KorviCorp::UI::SlideElement>().from = KorviCorp::UI::SlideElement::From::Left;
  auto& panel = panelGo.AddComponent<SlidingPanel>();
  // SlidePanel shows and hides the panel by this id, so the two strings must stay the same.
  panel.SetId("side");
  panels.AddPanel(panel);
  frame.SetPanelLayer(&panels);

  // Popups above everything but the flying coins.
  GameObject& pool = Full(root, "Pool");
  auto& popups = Full(root, "Popups").AddComponent<PopupLayer>();
  popups.SetPoolParent(&pool);
  popups.SetPopupTable(&tables.popups);
  frame.SetPopupLayer(&popups);
  Full(root, "PopupManager").AddComponent<PopupManager>().SetParts(&RectTransform::Ensure(root), &popups);

  // Fly-to: the flight canvas, the icon controller and the currency burst.
  Full(root, "Flight").AddComponent<UITransportController>();
  GameObject& iconPool = Full(root, "IconPool");
  GameObject& iconsGo = Full(root, "Icons");
  iconsGo.AddComponent<TransportableImageController>().SetParts(CoinPrefab(), &iconPool);
  root.AddComponent<CurrencyTransportController>();
  // The director owns the currency type. FlyCoins hands out a reference to it, so it must stay in
  // place while coins are being sent.
  director.coin = std::make_unique<Korvi::Currency::CurrencyType>("Coin", "coin", ProceduralSprites::SoftCircle());

  // Everything above is wired by now, so the tree can wake. The calendar is initialised after this
  // and before ShowMonth asks it for a month.
  root.SetActive(true);
  director.calender->Initialize();
  director.ShowMonth(2021, 2);
  // Runs once per coin that lands, so five coins raise the count by five in single steps. The
  // callback holds a bare director pointer; AddTo ties the subscription to the director so that it
  // does not outlive it.
  director.counter->OnReceiveTransportable
      .Subscribe([d = &director](UITransportable&) {
        ++d->coins;
        d->counterText->SetText("Coins " + std::to_string(d->coins));
      })
      .AddTo(director);
}

}  // namespace

engine::Task<> GalleryDirector::AskPopup() {
  // Binds the task to this component's lifetime before the long wait, because the code after the
  // wait writes members of this object.
  co_await engine::BindTo(LifetimeToken());
  UIPropertiesPtr result = co_await PopupManager::Instance()->Show("gallery.result", UIProperties::Get());
  // The result can be null, so it is tested before it is read. Coins fly only on an exact "yes".
  lastResponse = result ? result->Get<std::string>("response") : "";
  if (lastResponse == "yes") FlyCoins(5);
}

void GalleryDirector::SlidePanel(bool in) {
  if (in) frame->ShowPanel("side");
  else frame->HidePanel("side");
}

// Does nothing when there is no currency controller. The coin count is not touched here: it rises
// in Build's subscription when the coins reach the counter.
void GalleryDirector::FlyCoins(int count) {
  if (auto* c = CurrencyTransportController::Instance()) c->SendCurrency(*coin, counter, count);
}

void RegisterGallery(engine::Engine& engine) { engine.RegisterScene(kSceneName, Build); }

// Gives null while the scene is not loaded. A reload builds a new director, so callers must look
// it up again instead of keeping the old pointer.
GalleryDirector* FindDirector(engine::Engine& engine) {
  Scene* s = engine.GetScene(kSceneName);
  return s ? s->FindComponent<GalleryDirector>() : nullptr;
}

}  // namespace gallery
