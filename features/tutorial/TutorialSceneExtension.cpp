/*
 * Builds the tutorial into a Normal game scene in two stages. Build creates the finger, the
 * utility, one pipeline per script entry, the closing message and the handler, and gathers
 * pointers to the scene's parts. The handler is initialised later, in a setup callback queued on
 * the play loader, because the game pipeline and level controller are taken from the environment
 * passed to it. Find works on a finished scene and collects the built pieces from its root
 * objects.
 */
#include "features/tutorial/TutorialSceneExtension.h"

#include "core/environment/GameEnvironment.h"
#include "core/gameflow/GamePlayLoader.h"
#include "core/gameflow/GameSaver.h"
#include "core/modes/IGamePlayPipeline.h"
#include "core/modes/StepProcessorGroup.h"
#include "core/placing/ShapePlaceIndicator.h"
#include "core/records/HighScoreManager.h"
#include "core/scene/GameHudDisplays.h"
#include "core/scene/HighScoreUI.h"
#include "core/scene/InGameLevelUI.h"
#include "core/scene/NormalGameScene.h"
#include "core/scene/NormalGameServices.h"
#include "core/scene/ScoreUI.h"
#include "core/scoring/InGameLevelController.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/tutorial/InGameTutorialHandler.h"
#include "features/tutorial/TutorialFinger.h"
#include "features/tutorial/TutorialPlayPipeline.h"
#include "features/tutorial/TutorialSystem.h"
#include "features/tutorial/TutorialUtility.h"
#include "features/ui/ItemIcons.h"
#include "framework/ui/transition/FadeTextElement.h"
#include "framework/ui/transition/UIElementGroup.h"

namespace zolt {

TutorialSceneExtension::TutorialSceneExtension(std::shared_ptr<const TutorialScript> script,
                                               std::shared_ptr<TutorialSystem> system,
                                               PipelineHook onPipeline)
    : _script(std::move(script)), _system(system), _onPipeline(std::move(onPipeline)) {}

// Returns without adding anything outside Normal mode or when the root, the play loader or the
// script is missing. The other context members are optional at this point and are tested where
// they are used.
void TutorialSceneExtension::Build(GameSceneContext& context) {
  if (context.mode != GameMode::Normal || !context.root || !context.playLoader || !_script) return;
  engine::GameObject& root = *context.root;
  engine::GameObject& tutorialGo = root.AddChild("Tutorial");

  // The hand on its own canvas, over the tutorial's dimmer.
  TutorialFinger* finger = nullptr;
  // Without a camera or a scene the finger stays null, and the utility is created with that null.
  if (context.camera && context.scene) {
    auto& canvasGo = context.scene->CreateObject("TutorialFingerCanvas");
    canvasGo.AddComponent<engine::Canvas>().SetSortingOrder(TutorialSystem::kOverlayOrder + 1);
    auto& fingerGo = canvasGo.AddChild("TutorialFinger");
    auto& rt = engine::RectTransform::Ensure(fingerGo);
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetSizeDelta({150, 150});
    // The fingertip is what points.
    rt.SetPivot(ItemIcons::kFingertip);
    auto& fingerImage = fingerGo.AddComponent<engine::Image>();
    fingerImage.SetSprite(ItemIcons::PointingHand());
    // The hand is drawn on top, so as a raycast target it could catch touches meant for the shapes
    // beneath it.
    fingerImage.SetRaycastTarget(false);
    fingerImage.SetEnabled(false);  // until a drag is shown
    finger = &fingerGo.AddComponent<TutorialFinger>(fingerImage, *context.camera);
  }

  auto& utility = tutorialGo.AddComponent<TutorialUtility>(_system.get(), finger, context.camera);
  std::vector<TutorialPlayPipeline*> pipelines;
  for (const TutorialSnippets& steps : _script->pipelines) {
    // The pipeline gets its own list, but the entries are shared pointers, so the snippets
    // themselves stay shared with the script.
    auto& pipeline = tutorialGo.AddChild("TutorialPlayPipeline").AddComponent<TutorialPlayPipeline>(steps);
    // The hook runs before the handler is created with the list of pipelines, so a listener it
    // attaches is in place before that handler can play a step.
    if (_onPipeline) _onPipeline(pipeline);
    pipelines.push_back(&pipeline);
  }

  // The closing message, faded in and out by its group.
  KorviCorp::UI::UIElementGroup* closing = nullptr;
  // With no HUD there is no message, and the handler is given a null group.
  if (context.hud) {
    auto& msgGo = context.hud->AddChild("TutorialComplete");
    auto& rt = engine::RectTransform::Ensure(msgGo);
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetSizeDelta({1000, 200});
    rt.SetAnchoredPosition({0, 300});
    closing = &msgGo.AddComponent<KorviCorp::UI::UIElementGroup>();
    auto& text = msgGo.AddComponent<engine::Text>();
    text.SetFontSize(88);
    // Alpha 0 keeps the text invisible until its group fades it in.
    text.SetColor({1, 1, 1, 0});
    msgGo.AddComponent<engine::LocalizedText>().Set(_script->closingTextKey);
    auto& fade = msgGo.AddComponent<KorviCorp::UI::FadeTextElement>();
    fade.group.Reset(closing);
  }
  auto& handler = tutorialGo.AddComponent<InGameTutorialHandler>(utility, pipelines, closing);

  // May be null. Then the saver is not told about the tutorial and the progress monitor stays
  // null, which makes the queued setup below return early.
  NormalGameScene* scene = root.GetComponent<NormalGameScene>();
  // The lambda holds a reference to the handler, so the saver must not call it after the Tutorial
  // object is destroyed.
  if (scene && scene->parts().saver) scene->parts().saver->SetTutorialHandler([&handler] { return handler.DuringTutorial(); });

  InGameTutorialHandler::Parts parts;
  parts.gameBoardObject = context.board;
  parts.shapeObjectPanel = context.tray;
  parts.shapePlaceIndicator = root.GetComponentInChildren<ShapePlaceIndicator>(true);
  parts.shapePlacingHandler = context.handler;
  parts.progressMonitor = scene ? scene->parts().monitor : nullptr;
  parts.shapePlacerInput = context.input;
  parts.scoreController = context.score;
  if (engine::GameObject* steps = root.FindChild("StepProcessors"))
    parts.stepProcessorGroup = steps->GetComponent<StepProcessorGroup>();
  // Optional: the check in the setup callback does not cover it, so the handler can receive a null
  // manager.
  if (NormalGameServices* services = NormalGameServices::Current()) parts.highScoreManager = services->highScores.get();
  if (context.hud)
    if (auto* displays = context.hud->GetComponentInChildren<GameHudDisplays>(true)) {
      const GameHudDisplays::Parts& d = displays->parts();
      if (d.score) parts.gosToDisable.push_back(&d.score->gameObject());
      if (d.level) parts.gosToDisable.push_back(&d.level->gameObject());
    }
  const GameMode mode = context.mode;
  // The callback keeps its own copy of the parts and is mutable because it fills in the last two.
  // The copied pointers and the handler reference must still be valid when the loader runs it.
  context.playLoader->AddSetup({}, [&handler, parts, mode](GameEnvironment& env) mutable {
    parts.gamePlayPipeline = &env.Get<IGamePlayPipeline>();
    parts.levelController = &env.Get<InGameLevelController>();
    // If one of these parts is missing, the handler stays uninitialised and the callback just
    // returns.
    if (!parts.gameBoardObject || !parts.shapeObjectPanel || !parts.shapePlaceIndicator || !parts.shapePlacingHandler ||
        !parts.progressMonitor || !parts.shapePlacerInput || !parts.scoreController || !parts.stepProcessorGroup)
      return;
    handler.Initialize(mode, parts);
  });
}

// Fills each field from the first root that has it, so the pieces may come from different roots.
// This matters for the finger, which lives on its own canvas outside the Tutorial object.
TutorialSceneExtension::Built TutorialSceneExtension::Find(engine::Scene& scene) {
  Built b;
  for (auto& root : scene.roots()) {
    if (!b.handler) b.handler = root->GetComponentInChildren<InGameTutorialHandler>(true);
    if (!b.utility) b.utility = root->GetComponentInChildren<TutorialUtility>(true);
    if (!b.finger) b.finger = root->GetComponentInChildren<TutorialFinger>(true);
    // Covers a finger sitting directly on a root object.
    if (!b.finger) b.finger = root->GetComponent<TutorialFinger>();
    // The list is taken whole from one root and is not merged across roots.
    if (b.pipelines.empty()) b.pipelines = root->GetComponentsInChildren<TutorialPlayPipeline>(true);
  }
  return b;
}

}  // namespace zolt
