/*
 * Adds the coin block feature to a normal game's scene and wires its parts together. Build creates
 * the manager and generator, hangs the timer and the paying processor under the scene's step
 * processors, then adds the viewer and the effects with their templates, sounds and coin counter
 * lookup. The manager meets the board only later, in a setup handed to the play loader.
 */
#include "features/coinblocks/CoinBlockSceneExtension.h"

#include <exception>

#include "core/board/BlockManager.h"
#include "core/board/GameBoardObject.h"
#include "core/environment/GameEnvironment.h"
#include "core/gameflow/GamePlayLoader.h"
#include "core/scene/NormalGameServices.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "features/coinblocks/CoinBlockDestroyTimer.h"
#include "features/coinblocks/CoinBlockEffector.h"
#include "features/coinblocks/CoinBlockGenerator.h"
#include "features/coinblocks/CoinBlockManager.h"
#include "features/coinblocks/CoinBlockObjectViewer.h"
#include "features/coinblocks/CoinBlockPrefabs.h"
#include "features/coinblocks/CoinBlockRemovedProcessor.h"
#include "features/coinblocks/CoinBlockSprites.h"
#include "framework/audio/AudioClipLibrary.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/ui/InGameCurrencyUI.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/ui/transport/TransportableImage.h"
#include "framework/ui/transport/TransportableImageController.h"
#include "framework/ui/transport/UITransportController.h"
#include "framework/ui/transport/UITransportable.h"

namespace zolt {

namespace {
// Turns a failed lookup into null, so a missing sound does not stop the scene from being built.
const Korvi::AudioClipObject* Sound(const char* id) {
  try {
    return Korvi::AudioClipLibrary::Default().Find(id);
  } catch (const std::exception&) {
    return nullptr;  // the boot reports a bad sound file; the coins play silent
  }
}
// Template for one coin icon in flight. TransportableImage is given the other two components, so
// both are added before it.
engine::Prefab FlyingCoin() {
  return engine::Prefab("FlyingCoin", [](engine::GameObject& go) {
    engine::RectTransform::Ensure(go);
    auto& image = go.AddComponent<engine::Image>();
    auto& transportable = go.AddComponent<UITransportable>();
    go.AddComponent<TransportableImage>().SetParts(&transportable, &image);
  });
}

// The fly-to controllers on the game screen, unless the scene has them already.
void AddFlightControllers(engine::GameObject& hud) {
  // The two controllers are checked separately, so a scene that has just one of them gets only the
  // other.
  if (!UITransportController::Instance()) {
    engine::GameObject& flight = hud.AddChild("CoinFlight");
    engine::RectTransform::Ensure(flight).StretchToParent();
    flight.AddComponent<UITransportController>();
  }
  if (!TransportableImageController::Instance()) {
    engine::GameObject& pool = hud.AddChild("FlyingCoinPool");
    engine::RectTransform::Ensure(pool).StretchToParent();
    engine::GameObject& icons = hud.AddChild("FlyingCoins");
    engine::RectTransform::Ensure(icons).StretchToParent();
    // Gets the template for new icons and the separate object made above as their pool.
    icons.AddComponent<TransportableImageController>().SetParts(FlyingCoin(), &pool);
  }
}

// The game screen's coin counter, whichever part of the scene made it.
InGameCurrencyUI* FindCoinCounter(engine::Scene* scene) {
  if (!scene) return nullptr;
  // Goes through the roots in order and returns the first counter found, or null when no root has
  // one.
  for (auto& root : scene->roots())
    if (auto* ui = root->GetComponentInChildren<InGameCurrencyUI>(true)) return ui;
  return nullptr;
}

}  // namespace

void CoinBlockSceneExtension::Build(GameSceneContext& c) {
  // Other modes get no coin blocks. The hud, camera and scene are not required here: without a
  // hud, for example, only the flight controllers are left out.
  if (c.mode != GameMode::Normal || !c.root || !c.board || !c.blocks || !c.playLoader) return;
  // Checked before anything is added, so a scene without step processors is left as it was rather
  // than half wired.
  engine::GameObject* steps = c.root->FindChild("StepProcessors");
  if (!steps) {
    engine::Log::Error("CoinBlockSceneExtension :: the game scene has no StepProcessors");
    return;
  }
  Korvi::Currency::ICurrencyManager* currencies = nullptr;
  const Korvi::Currency::ICurrencyType* coin = nullptr;
  // Without the services both pointers stay null; the processor accepts that and drops its queued
  // coins unpaid.
  if (NormalGameServices* services = NormalGameServices::Current(); services && services->currencies) {
    currencies = &services->currencies->Manager();
    coin = services->currencies->Find("coin");
  }

  engine::GameObject& go = c.root->AddChild("CoinBlocks");
  auto& manager = go.AddComponent<CoinBlockManager>();
  go.AddComponent<CoinBlockGenerator>(manager);
  // After the line remover: a coin block cleared by a placement is paid in that
  // step, with the countdown it showed before the step's count.
  auto& timer = steps->AddChild("CoinBlockDestroyTimer").AddComponent<CoinBlockDestroyTimer>();
  steps->AddChild("CoinBlockRemovedProcessor").AddComponent<CoinBlockRemovedProcessor>(currencies, coin);
  // Manager and timer each need the other, so they are linked once both exist.
  manager.SetDestroyTimer(&timer);
  timer.SetCoinBlockManager(&manager);

  CoinBlockObjectViewer::Parts view;
  view.overlayTemplate = CoinBlockPrefabs::Overlay();
  view.rayTemplate = CoinBlockPrefabs::Ray();
  // Rays come down from above the board, where the level display sits.
  view.rayStartPosition = c.board->transform().position() + engine::Vec3{0, c.board->Row() * 0.5f + 1.5f, 0};
  view.timer = &timer;
  view.manager = &manager;
  // The parts are moved into the viewer, so they must be complete by now and not be read
  // afterwards.
  go.AddChild("CoinBlockObjectViewer").AddComponent<CoinBlockObjectViewer>(std::move(view));

  CoinBlockEffector::Parts fx;
  fx.shownEffect = CoinBlockPrefabs::ShownEffect();
  fx.removedEffect = CoinBlockPrefabs::RemovedEffect();
  fx.runOutEffect = CoinBlockPrefabs::RunOutEffect();
  fx.board = c.board;
  fx.camera = c.camera;
  fx.shownSound = Sound("coin_block_shown");
  fx.clearSound = Sound("coin_block_clear");
  fx.justClearSound = Sound("coin_block_clear_just");
  fx.runOutSound = Sound("coin_block_run_out");
  fx.coinSprite = CoinBlockSprites::Coin();
  // Looked up when needed: the counter belongs to another part of the scene.
  fx.coinCounter = [scene = c.scene] { return FindCoinCounter(scene); };
  if (c.hud) AddFlightControllers(*c.hud);
  go.AddChild("CoinBlockEffector").AddComponent<CoinBlockEffector>(std::move(fx));

  // Local copies for the setup below: it runs after Build has returned, when the context c may be
  // gone.
  GameBoardObject* board = c.board;
  BlockManager* blocks = c.blocks;
  // Board() is read when the setup runs, not now, so the manager gets the board as it is at that
  // time. Until then the manager has neither board nor blocks.
  c.playLoader->AddSetup([&manager, board, blocks](GameEnvironment&) { manager.Initialize(board->Board(), *blocks); });
}

}  // namespace zolt
