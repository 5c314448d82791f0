/*
 * Builds a playable board scene and keeps it going turn after turn. Build prepares the shared
 * catalogue and board size, has the rig created, initializes its parts in dependency order and
 * adds the driver last. From then on each finished placement removes the cleared blocks, asks the
 * tray for shapes and waits for the monitor to say whether a move is left. Drops are accepted
 * again once that answer is yes; otherwise board and tray are emptied and the turn begins anew.
 */
#include "core/scene/BoardPlayground.h"

#include <algorithm>

#include "core/board/BlockCell.h"
#include "core/board/BlockManager.h"
#include "core/board/BlockObject.h"
#include "core/board/BlockRenderer.h"
#include "core/board/GameBoard.h"
#include "core/board/GameBoardObject.h"
#include "core/environment/GameEnvironment.h"
#include "core/environment/GamePlacementStack.h"
#include "core/placing/GameBoardBufferVisualizer.h"
#include "core/placing/PlacingPayload.h"
#include "core/placing/ProgressMonitor.h"
#include "core/placing/ShapePlaceIndicator.h"
#include "core/placing/ShapePlaceSoundPlayer.h"
#include "core/placing/ShapePlacerInput.h"
#include "core/placing/ShapePlacingHandler.h"
#include "core/placing/ShapePlacingVibrationController.h"
#include "core/placing/UniquePlaceIndicator.h"
#include "core/placing/UniquePlaceIndicatorSingle.h"
#include "core/scene/BoardPrefabs.h"
#include "core/scene/CatalogShapeFactory.h"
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
#include "engine/tween/Tween.h"
#include "framework/audio/AudioClipObjectPlayer.h"
#include "skin_model/loading/SkinContentLoader.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/IntegratedSkin.h"

namespace zolt {

void BoardPlayground::Register(engine::Engine& engine) { engine.RegisterScene(kSceneName, &BoardPlayground::Build); }

BoardPlayground* BoardPlayground::Find(engine::Engine& engine) {
  engine::Scene* scene = engine.GetScene(kSceneName);
  return scene ? scene->FindComponent<BoardPlayground>() : nullptr;
}

void BoardPlayground::Build(engine::Scene& scene) {
  // Must come before BuildRig, which counts its hint markers from the catalogue; a catalogue that
  // is already filled is kept.
  if (ShapeCatalog::Count() == 0) ShapeCatalog::LoadFromContent();
  const Equipment* equipment = BoardPrefabs::DefaultEquipment();
  // Set before BuildRig too, since the frame and the board's top and bottom anchors are measured
  // from these statics.
  GameBoard::ROW = 10;
  GameBoard::COL = 10;
  // Every block animates its scale, fade and moves: room for a full board and tray.
  engine::Tween::SetCapacity(1000, 200);

  engine::GameObject& root = scene.CreateObject("Game");
  Parts p;
  p.environment = &root.AddComponent<GameEnvironment>();
  p.environment->GameSerial = kGameSerial;

  const BoardRig rig = BoardPrefabs::BuildRig(root, equipment);
  p.camera = rig.camera;
  p.board = rig.board;
  p.blocks = rig.blocks;
  p.shapes = rig.shapes;
  p.tray = rig.tray;
  p.handler = rig.handler;
  p.input = rig.input;
  p.visualizer = rig.visualizer;
  p.monitor = rig.monitor;
  p.indicator = rig.indicator;
  UniquePlaceIndicator& unique = *rig.uniqueIndicator;

  // The order a game loader follows.
  p.blocks->Initialize();
  // The board takes the initialized block manager, the handler the board, the input both of those,
  // and the monitor the input and tray; moving a call up would hand over a part that is not ready.
  p.board->Initialize(p.camera, *p.visualizer, *p.blocks);
  p.handler->Initialize(*p.board);
  p.input->Initialize(*p.handler, *p.board);
  p.tray->Initialize(*p.shapes, *p.blocks);
  p.monitor->Initialize(*p.input, *p.tray);
  p.indicator->Initialize(*p.board);
  unique.Initialize(*p.input, *p.indicator);

  root.AddChild("Playground").AddComponent<BoardPlayground>(p);
}

BoardPlayground::BoardPlayground(Parts parts) : parts_(parts), factory_(std::make_unique<CatalogShapeFactory>()) {
  // The environment is given a reference while this component keeps ownership, so the registered
  // factory lives just as long as the driver.
  parts_.environment->Register<ShapeFactory>(*factory_);
  factory_->Initialize(*parts_.environment);
}

BoardPlayground::~BoardPlayground() {
  // Undoes the push made in Start, if Start ran, and never empties the stack: HOME, INGAME goes
  // back to HOME, while a depth of 1 is left alone.
  if (pushedLocation_ && GamePlacementStack::Depth() > 1) GamePlacementStack::Pop();
}

void BoardPlayground::Start() {
  // Without the app shell nothing has placed the app at home yet.
  if (GamePlacementStack::Depth() == 0) GamePlacementStack::Push(GamePlacementStack::Placement::HOME);
  GamePlacementStack::Push(GamePlacementStack::Placement::INGAME);
  pushedLocation_ = true;
  subscriptions_.Add(parts_.handler->OnPlacingDone().Subscribe([this](const PlacingPayload& p) { OnPlaced(p); }));
  NextTurn();
}

void BoardPlayground::OnPlaced(const PlacingPayload& payload) {
  // Lines clear at once here; their blocks spin away and then go back to the pool.
  for (BlockCell* cell : payload.blockCellsCleared) {
    auto* block = dynamic_cast<BlockObject*>(cell->Block());
    // An empty cell, another kind of block or a refused removal is skipped, so no animation or
    // pool return starts for it.
    if (!block || !block->TryRemove(cell->Coords)) continue;
    block->Remove(BlockObject::RemoveType::PlayerAction);
    if (BlockRenderer* r = block->GetBlockRenderer()) r->PlayRemoveAnimation(0.25f);
    // The return to the pool waits while the removal animation plays. The block's own lifetime
    // token cancels the wait, and the callback then leaves the block untouched.
    engine::Engine::Current()->GetScheduler().After(
        250000, engine::TimeKind::Scaled,
        [block](bool canceled) {
          if (!canceled) block->ReturnToManager();
        },
        block->LifetimeToken());
  }
  NextTurn();
}

void BoardPlayground::NextTurn() {
  parts_.tray->LoadNewRandomShapes();
  // The lambda captures nothing and takes the driver as a parameter: parameters are copied into
  // the coroutine's frame, while captures would die with the lambda when NextTurn returns.
  auto check = [](BoardPlayground* self) -> engine::Task<> {
    // Taken before the wait, because the driver may be destroyed during it; the check afterwards
    // must come before any use of self.
    auto alive = self->LifetimeToken();
    const bool canGoOn = co_await self->parts_.monitor->CanProgressMore();
    if (alive.IsCancellationRequested()) co_return;
    if (!canGoOn) {
      engine::Log::Info("BoardPlayground :: nothing fits, starting over");
      self->parts_.board->ForceClearAllCells();
      self->parts_.tray->CleanAllContainers();
      // The nested turn runs its own check, so this one returns without enabling drops itself.
      self->NextTurn();
      co_return;
    }
    self->parts_.input->SetAcceptingDrops(true);
  };
  check(this).Forget();
}

}  // namespace zolt
