#include "shell/boot/PauseMenuSceneExtension.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/ui/GameUIFrame.h"
#include "framework/ui/frame/UIFrame.h"
#include "shell/boot/GameQuitEventTracker.h"
#include "shell/boot/InGamePauseButton.h"
#include "shell/boot/InGamePauseMenu.h"

namespace zolt {

const AdsPlacement PauseMenuSceneExtension::kRestartPlacement{2103, "pause_restart"};

void PauseMenuSceneExtension::Build(GameSceneContext& context) {
  if (!context.root) return;
  GameUIFrame& ui = GameUIFrame::Ensure(*context.root);
  ui.AddPopup(InGamePauseMenu::kId, InGamePauseMenu::DefaultTemplate({inGameConfig_, adsManager_, &kRestartPlacement}));
  context.root->AddChild("QuitTracker").AddComponent<GameQuitEventTracker>(context.stepCounter, nullptr);
  if (!context.hud) return;

  // Two bars on a round-cornered square, in the top left corner.
  engine::GameObject& go = context.hud->AddChild(kPauseButtonName);
  auto& rt = engine::RectTransform::Ensure(go);
  rt.SetAnchors({0, 1}, {0, 1});
  rt.SetSizeDelta({120, 120});
  rt.SetAnchoredPosition({90, -90});
  go.AddComponent<engine::Image>().SetColor({1, 1, 1, 0.18f});
  for (float x : {-18.0f, 18.0f}) {
    engine::GameObject& bar = go.AddChild("Bar");
    auto& br = engine::RectTransform::Ensure(bar);
    br.SetSizeDelta({20, 64});
    br.SetAnchoredPosition({x, 0});
    bar.AddComponent<engine::Image>().SetColor({1, 1, 1, 0.9f});
  }
  auto& button = go.AddComponent<engine::Button>();
  go.AddComponent<InGamePauseButton>();
  UIFrame* frame = &ui.Frame();
  button.onClick.AddListener([frame] { frame->ShowPopup(InGamePauseMenu::kId); });
}

}  // namespace zolt
