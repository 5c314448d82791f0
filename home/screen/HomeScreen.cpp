#include "home/screen/HomeScreen.h"

#include <utility>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/ui/UiParts.h"
#include "framework/ui/frame/ScreenLayer.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIScreen.h"
#include "framework/ui/popup/PopupLayer.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "home/screen/UIScreenInterruptController.h"
#include "shell/boot/GameStartButton.h"
#include "shell/boot/HomeUIActivator.h"
#include "shell/widgets/StartButtons.h"

namespace zolt {

namespace {

const engine::Color kBackground{0.09f, 0.11f, 0.2f, 1};
const engine::Color kTitle{0.98f, 0.8f, 0.3f, 1};
const engine::Color kPlay{0.25f, 0.72f, 0.38f, 1};
// The three squares under the title, in the tray's first colours.
const engine::Color kTiles[] = {{0.93f, 0.36f, 0.36f, 1}, {0.3f, 0.62f, 0.95f, 1}, {0.98f, 0.78f, 0.25f, 1}};

engine::RectTransform& Rect(engine::GameObject& go, engine::Vec2 pos, engine::Vec2 size) {
  auto& rt = engine::RectTransform::Ensure(go);
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(pos);
  return rt;
}

}  // namespace

void HomeScreen::Register(engine::Engine& engine, std::shared_ptr<const Config> config) {
  engine.RegisterScene(kSceneName, [config](engine::Scene& scene) { Build(scene, *config); });
}

HomeScreen* HomeScreen::Find(engine::Engine& engine) {
  engine::Scene* scene = engine.GetScene(kSceneName);
  return scene ? scene->FindComponent<HomeScreen>() : nullptr;
}

void HomeScreen::Build(engine::Scene& scene, const Config& config) {
  Parts p;
  engine::GameObject& root = scene.CreateObject("HomeUI");
  p.root = &root;
  p.canvas = &root.AddComponent<engine::Canvas>();
  p.canvas->SetSortingOrder(kSortingOrder);
  engine::RectTransform::Ensure(root).SetSizeDelta({1080, 1920});
  p.frame = &root.AddComponent<UIFrame>();

  engine::GameObject& screens = root.AddChild("Screens");
  engine::RectTransform::Ensure(screens).StretchToParent();
  auto& layer = screens.AddComponent<ScreenLayer>();
  p.frame->SetScreenLayer(&layer);

  engine::GameObject& home = screens.AddChild("Home");
  engine::RectTransform::Ensure(home).StretchToParent();
  home.AddComponent<engine::Image>().SetColor(kBackground);
  p.screen = &home.AddComponent<UIScreen>();
  p.screen->SetId(kScreenId);
  layer.AddScreen(*p.screen);

  ui::Label(home, "Title", {1000, 320}, {0, 560}, 200, kTitle).SetText("ZOLT");
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& tile = home.AddChild("Tile");
    Rect(tile, {-140.0f + 140.0f * static_cast<float>(i), 380}, {110, 110});
    tile.AddComponent<engine::Image>().SetColor(kTiles[i]);
  }

  engine::GameObject& widgets = home.AddChild("Widgets");
  engine::RectTransform::Ensure(widgets).StretchToParent();
  p.widgetRoot = &widgets;

  engine::GameObject& play = home.AddChild("Play");
  Rect(play, {0, -410}, {560, 170});
  play.AddComponent<engine::Image>().SetColor(kPlay);
  p.playButton = &play.AddComponent<engine::Button>();
  play.AddComponent<StartButtons>(&play.AddComponent<GameStartButton>(config.gameStart, config.playTemplate, false));
  // Within the button: the buttons beside it take their own presses.
  ui::Label(play, "Text", {560, 170}, {0, 0}, 90, engine::Color::White(), kPlayButtonId);
  p.screen->AddGameObjectEntry(kPlayElementId, play);
  // Coins won on the home fly into it.
  play.AddComponent<UITransportDestination>(kPlayButtonId);

  engine::GameObject& popups = root.AddChild("Popups");
  engine::RectTransform::Ensure(popups).StretchToParent();
  auto& popupLayer = popups.AddComponent<PopupLayer>();
  engine::GameObject& pool = root.AddChild("Pool");
  engine::RectTransform::Ensure(pool).StretchToParent();
  popupLayer.SetPoolParent(&pool);
  p.frame->SetPopupLayer(&popupLayer);

  // On the root, which stays active while screens come and go.
  p.interrupts = &root.AddComponent<UIScreenInterruptController>(*p.frame, kScreenId);
  p.interrupts->AddComponentToDisable(*p.playButton);
  root.AddComponent<HomeUIActivator>();

  HomeScreen& self = root.AddComponent<HomeScreen>(p);
  popupLayer.SetPopupTable(&self.popups_);
  for (const WidgetBuilder& build : config.widgets)
    if (build) build(self);
}

}  // namespace zolt
