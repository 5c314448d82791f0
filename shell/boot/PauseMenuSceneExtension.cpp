#include "shell/boot/PauseMenuSceneExtension.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/tutorial/InGameTutorialHandler.h"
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
  // The tutorial's extension runs first; a game without the tutorial has no handler.
  std::function<bool()> tutorialRunning;
  InGameTutorialHandler* tutorial = context.root->GetComponentInChildren<InGameTutorialHandler>(true);
  if (tutorial) {
    engine::ComponentRef<InGameTutorialHandler> ref(tutorial);
    tutorialRunning = [ref] { return ref.get() && ref.get()->DuringTutorial(); };
  }
  context.root->AddChild("QuitTracker").AddComponent<GameQuitEventTracker>(context.stepCounter, std::move(tutorialRunning));
  if (!context.hud) return;

  // Two bars on a faint square in the top right corner, beside the coins (the best
  // score holds the left one).
  engine::GameObject& go = context.hud->AddChild(kPauseButtonName);
  auto& rt = engine::RectTransform::Ensure(go);
  rt.SetAnchors({1, 1}, {1, 1});
  rt.SetSizeDelta({96, 96});
  rt.SetAnchoredPosition({-62, -80});
  go.AddComponent<engine::Image>().SetColor({1, 1, 1, 0.18f});
  for (float x : {-14.0f, 14.0f}) {
    engine::GameObject& bar = go.AddChild("Bar");
    auto& br = engine::RectTransform::Ensure(bar);
    br.SetSizeDelta({16, 52});
    br.SetAnchoredPosition({x, 0});
    bar.AddComponent<engine::Image>().SetColor({1, 1, 1, 0.9f});
  }
  auto& button = go.AddComponent<engine::Button>();
  go.AddComponent<InGamePauseButton>();
  UIFrame* frame = &ui.Frame();
  button.onClick.AddListener([frame] { frame->ShowPopup(InGamePauseMenu::kId); });
  // The pause menu is the way home and to a restart: the tutorial hides it for its run.
  if (tutorial) tutorial->AddGameObjectToDisable(go);
}

}  // namespace zolt
