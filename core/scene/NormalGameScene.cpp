#include "core/scene/NormalGameScene.h"

#include <algorithm>
#include <memory>

#include "core/board/BlockManager.h"
#include "core/board/BlockObject.h"
#include "core/board/GameBoard.h"
#include "core/board/GameBoardObject.h"
#include "core/effects/InGameEffectPlayer.h"
#include "core/environment/GameEnvironment.h"
#include "core/gameflow/GameLoader.h"
#include "core/gameflow/GameOverInterruptController.h"
#include "core/gameflow/GameOverSequencePlayer.h"
#include "core/gameflow/GameSaver.h"
#include "core/gameflow/GameStarter.h"
#include "core/gameflow/InGameQuitController.h"
#include "core/gameflow/NormalGameOverHandler.h"
#include "core/gameflow/NormalGamePlayLoader.h"
#include "core/modes/BlockRemover.h"
#include "core/modes/NormalGamePlayPipeline.h"
#include "core/modes/PlayTimer.h"
#include "core/modes/StepCounter.h"
#include "core/modes/StepProcessorGroup.h"
#include "core/placing/GameBoardBufferVisualizer.h"
#include "core/placing/ProgressMonitor.h"
#include "core/placing/ShapePlaceIndicator.h"
#include "core/placing/ShapePlaceSoundPlayer.h"
#include "core/placing/ShapePlacerInput.h"
#include "core/placing/ShapePlacingHandler.h"
#include "core/placing/ShapePlacingVibrationController.h"
#include "core/placing/UniquePlaceIndicator.h"
#include "core/placing/UniquePlaceIndicatorSingle.h"
#include "core/records/RankManager.h"
#include "core/scene/BoardPrefabs.h"
#include "core/scene/GameHudDisplays.h"
#include "core/scene/GameSceneExtension.h"
#include "core/scene/NormalGameHud.h"
#include "core/scene/NormalGameServices.h"
#include "core/scoring/ComboCounter.h"
#include "core/scoring/ScoreController.h"
#include "core/shapes/Shape.h"
#include "core/shapes/ShapeCatalog.h"
#include "core/tray/ShapeManager.h"
#include "core/tray/ShapeObject.h"
#include "core/tray/ShapeObjectPanel.h"
#include "core/tray/ShapeObjectPanelSoundPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/LocalizedText.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioClipObjectPlayer.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "skins/loading/SkinContentLoader.h"
#include "skins/model/Equipment.h"
#include "skins/model/IntegratedSkin.h"

namespace zolt {

namespace {

engine::Text& Label(engine::GameObject& canvas, const char* name, engine::Vec2 anchor, engine::Vec2 offset,
                    float fontSize) {
  auto& go = canvas.AddChild(name);
  auto& rt = go.AddComponent<engine::RectTransform>();
  rt.SetAnchors(anchor, anchor);
  rt.SetSizeDelta({1000, 200});
  rt.SetAnchoredPosition(offset);
  auto& text = go.AddComponent<engine::Text>();
  text.SetFontSize(fontSize);
  text.SetColor(engine::Color::White());
  return text;
}

}  // namespace

void NormalGameScene::Register(engine::Engine& engine) { engine.RegisterScene(kSceneName, &NormalGameScene::Build); }

NormalGameScene* NormalGameScene::Find(engine::Engine& engine) {
  engine::Scene* scene = engine.GetScene(kSceneName);
  return scene ? scene->FindComponent<NormalGameScene>() : nullptr;
}

void NormalGameScene::Build(engine::Scene& scene) {
  if (ShapeCatalog::Count() == 0) ShapeCatalog::LoadFromContent();
  NormalGameServices* services = NormalGameServices::Current();
  const Equipment* equipment = services && services->equipment ? services->equipment : BoardPrefabs::DefaultEquipment();
  // Every block animates its scale, fade and moves: room for a full board and tray.
  engine::Tween::SetCapacity(1000, 200);

  engine::GameObject& root = scene.CreateObject("Game");
  Parts p;
  p.environment = &root.AddComponent<GameEnvironment>();
  // Set again by the loader; the counters that bind keys at start read it.
  if (const GameTemplate* t = GameStarter::Template()) p.environment->GameSerial = GameStarter::GetSerial(*t);
  p.loader = &root.AddChild("GameLoader").AddComponent<GameLoader>(*p.environment);

  const BoardRig rig = BoardPrefabs::BuildRig(root, equipment);
  p.camera = rig.camera;
  p.board = rig.board;
  p.blocks = rig.blocks;
  p.tray = rig.tray;
  p.handler = rig.handler;
  p.input = rig.input;
  p.monitor = rig.monitor;

  // Outside the registry's tree: the loader registers the score under
  // IScoreGetter, where the dealing rules and the target check read it.
  p.score = &scene.CreateObject("Score").AddComponent<ScoreController>();
  p.combo = &root.AddChild("ComboCounter").AddComponent<ComboCounter>();

  engine::GameObject& flow = root.AddChild("GameFlow");
  p.stepCounter = &flow.AddComponent<StepCounter>(p.handler->OnPlacingDone());
  p.playTimer = &flow.AddComponent<PlayTimer>();
  p.saver = &flow.AddComponent<GameSaver>();
  NormalGameOverHandler::SceneParts over;
  over.inGameQuitController = &InGameQuitController::Instance();
  if (services) {
    over.currencyManager = &services->currencies->Manager();
    over.coin = services->currencies->Find("coin");
    over.rankManager = services->rank.get();
  }
  over.stepCounter = p.stepCounter;
  over.comboCounter = p.combo;
  p.gameOverHandler = &flow.AddComponent<NormalGameOverHandler>(over);
  p.sequencePlayer = &flow.AddComponent<GameOverSequencePlayer>();
  auto* interrupts = &flow.AddComponent<GameOverInterruptController>();

  // The board's step processors, in the order they run.
  engine::GameObject& steps = root.AddChild("StepProcessors");
  auto* group = &steps.AddComponent<StepProcessorGroup>();
  p.remover = &steps.AddChild("BlockRemover").AddComponent<BlockRemover>();

  engine::GameObject& pipelineGo = root.AddChild("Pipeline");
  p.pipeline = &pipelineGo.AddComponent<NormalGamePlayPipeline>();

  engine::GameObject& canvasGo = root.AddChild("Hud");
  canvasGo.AddComponent<engine::Canvas>();
  auto& notice = Label(canvasGo, "GameOverText", {0.5f, 0.5f}, {0, 420}, 96).gameObject().AddComponent<engine::LocalizedText>();
  GameHudDisplays::Options hudOptions;
  hudOptions.equipment = equipment;
  GameHudDisplays& displays = GameHudDisplays::Build(canvasGo, hudOptions);
  p.hud = &canvasGo.AddComponent<NormalGameHud>(notice, &displays, services ? services->highScores.get() : nullptr);

  NormalGamePlayLoader::Parts lp;
  lp.camera = p.camera;
  lp.board = p.board;
  lp.visualizer = rig.visualizer;
  lp.blocks = p.blocks;
  lp.shapes = rig.shapes;
  lp.tray = p.tray;
  lp.handler = p.handler;
  lp.input = p.input;
  lp.monitor = p.monitor;
  lp.indicator = rig.indicator;
  lp.uniqueIndicator = rig.uniqueIndicator;
  lp.score = p.score;
  lp.highScoreManager = services ? services->highScores.get() : nullptr;
  lp.playTimer = p.playTimer;
  lp.stepCounter = p.stepCounter;
  lp.gameOverHandler = p.gameOverHandler;
  lp.sequencePlayer = p.sequencePlayer;
  lp.interruptController = interrupts;
  lp.stepProcessorGroup = group;
  lp.pipeline = p.pipeline;
  lp.gameOverUI = p.hud;
  lp.scoreDisplay = p.hud;
  p.playLoader = &root.AddChild("GamePlayLoader").AddComponent<NormalGamePlayLoader>(lp);

  root.AddComponent<NormalGameScene>(p);

  // The full-screen effects, over the HUD.
  auto& effectsGo = canvasGo.AddChild("InGameEffects");
  auto& effectsRect = effectsGo.AddComponent<engine::RectTransform>();
  effectsRect.SetAnchors({0, 0}, {1, 1});
  effectsRect.SetSizeDelta({0, 0});
  auto* effectPlayer = &effectsGo.AddComponent<InGameEffectPlayer>();

  {
    GameSceneContext context;
    context.scene = &scene;
    context.root = &root;
    context.hud = &canvasGo;
    context.mode = GameMode::Normal;
    context.environment = p.environment;
    context.camera = p.camera;
    context.board = p.board;
    context.blocks = p.blocks;
    context.tray = p.tray;
    context.input = p.input;
    context.handler = p.handler;
    context.score = p.score;
    context.stepCounter = p.stepCounter;
    context.playTimer = p.playTimer;
    context.interrupts = interrupts;
    context.effectPlayer = effectPlayer;
    context.playLoader = p.playLoader;
    ExtendGameScene(context);
  }
}

}  // namespace zolt
