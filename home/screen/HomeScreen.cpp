/*
 * Registers, builds and finds the home side's scene. Build puts a UI frame on one root object,
 * gives it a screen layer with the "home" screen and a popup layer, and gathers pointers to the
 * results in Parts. The HomeScreen component is made from those Parts near the end, and the widget
 * builders run last, because they reach the scene through its accessors.
 */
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
#include "framework/ui/frame/ScreenLayer.h"
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/UiKit.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIScreen.h"
#include "framework/ui/popup/PopupLayer.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "home/screen/UIScreenInterruptController.h"
#include "shell/boot/GameStartButton.h"
#include "shell/boot/HomeUIActivator.h"
#include "shell/widgets/StartButtons.h"

namespace zolt {


// The scene builder shares ownership of the config, so the config lives at least as long as the
// registration and can serve every later load.
void HomeScreen::Register(engine::Engine& engine, std::shared_ptr<const Config> config) {
  engine.RegisterScene(kSceneName, [config](engine::Scene& scene) { Build(scene, *config); });
}

// Null when the scene is not loaded, and also when it holds no HomeScreen.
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
  home.AddComponent<engine::Image>().SetColor(style::color::kBackground);
  p.screen = &home.AddComponent<UIScreen>();
  p.screen->SetId(kScreenId);
  layer.AddScreen(*p.screen);

  style::MakeLogo(home, "Title", style::kLogoPos, style::kLogoBlock);

  // Made before the play button, which keeps this full-screen layer of widgets under it.
  engine::GameObject& widgets = home.AddChild("Widgets");
  engine::RectTransform::Ensure(widgets).StretchToParent();
  p.widgetRoot = &widgets;

  // The one primary button on the home: the eye goes here first.
  style::StyledButton play = style::MakeButton(
      home, "Play", {0, -410}, {540, 180},
      {.kind = style::ButtonKind::Primary, .key = kPlayButtonId, .icon = style::icon::kPlay, .font = style::Font::Title,
       .cornerRadius = style::radius::kLarge});
  p.playButton = play.button;
  // The GameStartButton is created first, as the argument, because StartButtons takes a pointer to
  // it. It receives the raw pointers from the config, so the channel and the template must outlive
  // this scene.
  play.object().AddComponent<StartButtons>(
      &play.object().AddComponent<GameStartButton>(config.gameStart, config.playTemplate, false));
  p.screen->AddGameObjectEntry(kPlayElementId, play.object());
  // Coins won on the home fly into it.
  play.object().AddComponent<UITransportDestination>(kPlayButtonId);

  engine::GameObject& popups = root.AddChild("Popups");
  engine::RectTransform::Ensure(popups).StretchToParent();
  auto& popupLayer = popups.AddComponent<PopupLayer>();
  engine::GameObject& pool = root.AddChild("Pool");
  engine::RectTransform::Ensure(pool).StretchToParent();
  popupLayer.SetPoolParent(&pool);
  p.frame->SetPopupLayer(&popupLayer);

  // On the root, which stays active while screens come and go.
  p.interrupts = &root.AddComponent<UIScreenInterruptController>(*p.frame, kScreenId);
  // The controller switches this button off during a pass, so the player cannot start a game while
  // an interrupter is running.
  p.interrupts->AddComponentToDisable(*p.playButton);
  root.AddComponent<HomeUIActivator>();

  // Parts is copied here, so each field must be filled by now: the accessors dereference their
  // pointers without a check.
  HomeScreen& self = root.AddComponent<HomeScreen>(p);
  // The table is a member of HomeScreen, so it can be connected only once that component exists.
  // Popups that the builders add below land in this same table.
  popupLayer.SetPopupTable(&self.popups_);
  // An empty std::function would throw when called, so such entries are skipped.
  for (const WidgetBuilder& build : config.widgets)
    if (build) build(self);
}

}  // namespace zolt
