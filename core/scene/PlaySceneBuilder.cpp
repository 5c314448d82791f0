/*
 * Creates the objects that the three play scenes share and gathers their pointers for the code
 * that finishes each scene. The constructor builds the board rig, the game flow, the step
 * processors and the HUD in that order, because later parts take pointers from earlier ones, and
 * fills parts and loaderParts on the way. A mode's Build then adds its handler, using
 * FillHandlerParts, and its play loader, and calls Extend at the end. The services may be null
 * throughout, in which case what they would supply is left out or replaced by a default.
 */
#include "core/scene/PlaySceneBuilder.h"

#include "core/board/BackgroundAdapter.h"
#include "core/effects/InGameEffectPlayer.h"
#include "core/environment/GameEnvironment.h"
#include "core/gameflow/GameLoader.h"
#include "core/gameflow/GameOverInterruptController.h"
#include "core/gameflow/GameOverSequencePlayer.h"
#include "core/gameflow/GameSaver.h"
#include "core/gameflow/GameStarter.h"
#include "core/gameflow/InGameQuitController.h"
#include "core/modes/BlockRemover.h"
#include "core/modes/NormalGamePlayPipeline.h"
#include "core/modes/PlayTimer.h"
#include "core/modes/StepCounter.h"
#include "core/modes/StepProcessorGroup.h"
#include "core/placing/ShapePlacingHandler.h"
#include "core/records/RankManager.h"
#include "core/scene/BoardPrefabs.h"
#include "core/scene/GameSceneExtension.h"
#include "core/scene/InGameLevelUI.h"
#include "core/scene/NormalGameHud.h"
#include "core/scene/NormalGameServices.h"
#include "core/scoring/ComboCounter.h"
#include "core/scoring/ScoreController.h"
#include "core/shapes/ShapeCatalog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/text/LocalizedText.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/economy/currency/CurrencyAssets.h"

namespace zolt {

PlaySceneBuilder::PlaySceneBuilder(engine::Scene& scene, const GameHudDisplays::Options& hud) {
  // Create loads the catalog too, but a scene can be built without services; the count check
  // avoids a second load.
  if (ShapeCatalog::Count() == 0) ShapeCatalog::LoadFromContent();
  services = NormalGameServices::Current();
  // The first one present wins: the caller's option, then the services' equipment, then the
  // default skin.
  const Equipment* equipment = hud.equipment                           ? hud.equipment
                               : services && services->equipment ? services->equipment
                                                                 : BoardPrefabs::DefaultEquipment();
  engine::Tween::SetCapacity(1000, 200);

  root = &scene.CreateObject("Game");
  parts.environment = &root->AddComponent<GameEnvironment>();
  // Without an opened template the environment keeps its own initial GameSerial.
  if (const GameTemplate* t = GameStarter::Template()) parts.environment->GameSerial = GameStarter::GetSerial(*t);
  parts.loader = &root->AddChild("GameLoader").AddComponent<GameLoader>(*parts.environment);

  const BoardRig rig = BoardPrefabs::BuildRig(*root, equipment);
  parts.camera = rig.camera;
  parts.board = rig.board;
  parts.blocks = rig.blocks;
  parts.tray = rig.tray;
  parts.handler = rig.handler;
  parts.input = rig.input;
  parts.monitor = rig.monitor;
  // A top-level object of the scene, outside root's tree, unlike the other parts made here.
  parts.score = &scene.CreateObject("Score").AddComponent<ScoreController>();
  parts.combo = &root->AddChild("ComboCounter").AddComponent<ComboCounter>();

  flow = &root->AddChild("GameFlow");
  // Needs the handler's placing event, so the rig must already be built.
  parts.stepCounter = &flow->AddComponent<StepCounter>(parts.handler->OnPlacingDone());
  parts.playTimer = &flow->AddComponent<PlayTimer>();
  parts.saver = &flow->AddComponent<GameSaver>();
  parts.sequencePlayer = &flow->AddComponent<GameOverSequencePlayer>();
  interrupts = &flow->AddComponent<GameOverInterruptController>();

  steps = &root->AddChild("StepProcessors");
  auto* group = &steps->AddComponent<StepProcessorGroup>();
  // The first child under steps. A mode that adds its own processor there, as the Number scene
  // does, comes after the line clearing.
  parts.remover = &steps->AddChild("BlockRemover").AddComponent<BlockRemover>();
  parts.pipeline = &root->AddChild("Pipeline").AddComponent<NormalGamePlayPipeline>();

  engine::GameObject& canvasGo = root->AddChild("Hud");
  canvasGo.AddComponent<engine::Canvas>();
  // The parameter hud hides the member of the same name, hence the explicit this.
  this->hud = &canvasGo;
  auto& noticeGo = canvasGo.AddChild("GameOverText");
  auto& rt = noticeGo.AddComponent<engine::RectTransform>();
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetSizeDelta({1000, 200});
  rt.SetAnchoredPosition({0, 420});
  auto& noticeText = noticeGo.AddComponent<engine::Text>();
  noticeText.SetFontSize(96);
  auto& notice = noticeGo.AddComponent<engine::LocalizedText>();
  // The caller's options are const, so the resolved equipment goes into a copy. The services'
  // config is used only where the caller gave none.
  GameHudDisplays::Options o = hud;
  o.equipment = equipment;
  if (!o.inGameConfig && services) o.inGameConfig = services->config;
  displays = &GameHudDisplays::Build(canvasGo, o);
  // The skin's background reacts to the trophy animation the level bar plays on a level-up.
  if (rig.backgroundAdapter) rig.backgroundAdapter->trophyAnimationInvoker = displays->parts().level;
  // Null without services; the HUD accepts that.
  HighScoreManager* highScores = services ? services->highScores.get() : nullptr;
  parts.hud = &canvasGo.AddComponent<NormalGameHud>(notice, displays, highScores);
  // Gives the notice its score even in a mode whose loader never calls the HUD's Initialize.
  parts.hud->SetScore(*parts.score);

  // Only what the modes have in common. The game-over handler, the score display and the mode's
  // own fields are left for each Build to set on its copy.
  NormalGamePlayLoader::Parts& lp = loaderParts;
  lp.camera = parts.camera;
  lp.board = parts.board;
  lp.visualizer = rig.visualizer;
  lp.blocks = parts.blocks;
  lp.shapes = rig.shapes;
  lp.tray = parts.tray;
  lp.handler = parts.handler;
  lp.input = parts.input;
  lp.monitor = parts.monitor;
  lp.indicator = rig.indicator;
  lp.uniqueIndicator = rig.uniqueIndicator;
  lp.score = parts.score;
  lp.highScoreManager = highScores;
  lp.playTimer = parts.playTimer;
  lp.stepCounter = parts.stepCounter;
  lp.sequencePlayer = parts.sequencePlayer;
  lp.interruptController = interrupts;
  lp.stepProcessorGroup = group;
  lp.pipeline = parts.pipeline;
  lp.gameOverUI = parts.hud;

  // The full-screen effects, over the HUD.
  auto& effectsGo = canvasGo.AddChild("InGameEffects");
  auto& effectsRect = effectsGo.AddComponent<engine::RectTransform>();
  // Anchored to opposite corners with no extra size, so the effects cover the whole canvas
  // whatever its size.
  effectsRect.SetAnchors({0, 0}, {1, 1});
  effectsRect.SetSizeDelta({0, 0});
  effectPlayer = &effectsGo.AddComponent<InGameEffectPlayer>();
}

// Call it before the handler is added, since the handler is built from these parts. Without
// services the currency, coin and rank fields keep the values they came with.
void PlaySceneBuilder::FillHandlerParts(GameOverSceneParts& over) const {
  over.inGameQuitController = &InGameQuitController::Instance();
  if (services) {
    over.currencyManager = &services->currencies->Manager();
    over.coin = services->currencies->Find("coin");
    over.rankManager = services->rank.get();
  }
  over.stepCounter = parts.stepCounter;
  over.comboCounter = parts.combo;
}

// Passes the finished scene to the extensions. It has to come after the mode's play loader exists,
// as the context carries a pointer to it, and after every part is set, as the pointers are copied
// here.
void PlaySceneBuilder::Extend(GameMode mode, GamePlayLoader& playLoader) {
  GameSceneContext context;
  context.scene = root->scene();
  context.root = root;
  context.hud = hud;
  context.mode = mode;
  context.environment = parts.environment;
  context.camera = parts.camera;
  context.board = parts.board;
  context.blocks = parts.blocks;
  context.tray = parts.tray;
  context.input = parts.input;
  context.handler = parts.handler;
  context.score = parts.score;
  context.stepCounter = parts.stepCounter;
  context.playTimer = parts.playTimer;
  context.interrupts = interrupts;
  context.effectPlayer = effectPlayer;
  context.playLoader = &playLoader;
  ExtendGameScene(context);
}

}  // namespace zolt
