#include "shell/boot/PauseMenuSceneExtension.h"

#include "core/scene/GameHudDisplays.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/tutorial/InGameTutorialHandler.h"
#include "features/ui/GameUIFrame.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/style/UiKit.h"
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

  // Two bars on a round-cornered button in the top right corner, beside the coins
  // (the best score holds the left one).
  style::ButtonOptions opts;
  opts.kind = style::ButtonKind::Secondary;
  style::StyledButton styled =
      style::MakeButton(*context.hud, kPauseButtonName, {0, 0}, GameHudDisplays::kPauseButtonSize, opts);
  engine::GameObject& go = styled.object();
  auto& rt = engine::RectTransform::Ensure(go);
  rt.SetAnchors({1, 1}, {1, 1});
  rt.SetAnchoredPosition({GameHudDisplays::kPauseButtonX, GameHudDisplays::kTopRowY});
  for (float x : {-13.0f, 13.0f}) {
    engine::GameObject& bar = style::Box(go, "Bar", {x, 0}, {16, 46});
    style::RoundedFill(bar, style::color::kText, 6);
  }
  engine::Button& button = *styled.button;
  go.AddComponent<InGamePauseButton>();
  UIFrame* frame = &ui.Frame();
  button.onClick.AddListener([frame] { frame->ShowPopup(InGamePauseMenu::kId); });
  // The pause menu is the way home and to a restart: the tutorial hides it for its run.
  if (tutorial) tutorial->AddGameObjectToDisable(go);
}

}  // namespace zolt
