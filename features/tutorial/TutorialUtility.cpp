/*
 * Carries out the tutorial's steps on the running game. Initialize hands over the game's objects,
 * which are not owned and are used unchecked, so it must come before the other calls; the overlay,
 * finger and camera come from the constructor and may be null, in which case their part of a step
 * is left out. OrderToPlaceShape and WaitPlacingAll both rest on ShapePlacing, which turns the
 * next placing notice into a result to await. _pending shows the order being waited for, and
 * _placing holds the open wait so that OnDestroy can cancel it.
 */
#include "features/tutorial/TutorialUtility.h"

#include <utility>

#include "core/board/GameBoardObject.h"
#include "core/placing/PlacingPayload.h"
#include "core/placing/ProgressMonitor.h"
#include "core/placing/ShapePlaceIndicator.h"
#include "core/placing/ShapePlacerInput.h"
#include "core/placing/ShapePlacingHandler.h"
#include "core/scoring/ScoreController.h"
#include "core/shapes/Shape.h"
#include "core/tray/ShapeObject.h"
#include "core/tray/ShapeObjectPanel.h"
#include "engine/async/CompletionSource.h"
#include "engine/scene/Transform.h"
#include "features/tutorial/TutorialFinger.h"
#include "features/tutorial/TutorialSystem.h"

namespace zolt {

namespace {
// Half the side of the box the overlay's hole frames around a tray slot, in world units.
constexpr float kSlotHalfSize = 1.4f;
}  // namespace

TutorialUtility::~TutorialUtility() = default;

void TutorialUtility::Initialize(GameBoardObject& gameBoardObject, ShapeObjectPanel& shapeObjectPanel,
                                 ShapePlaceIndicator& shapePlaceIndicator, ShapePlacingHandler& shapePlacingHandler,
                                 ProgressMonitor& progressMonitor, ShapePlacerInput& shapePlacerInput,
                                 ScoreController& scoreController) {
  _gameBoardObject = &gameBoardObject;
  _shapeObjectPanel = &shapeObjectPanel;
  // The slots are copied once here; the finger and the emphasis use this list, by slot index, from
  // then on.
  _shapeContainers = shapeObjectPanel.Containers();
  _shapePlaceIndicator = &shapePlaceIndicator;
  _shapePlacingHandler = &shapePlacingHandler;
  _progressMonitor = &progressMonitor;
  _shapePlacerInput = &shapePlacerInput;
  _scoreController = &scoreController;
}

void TutorialUtility::LoadMap(const CustomMap& map, bool useCounterBlock) {
  // The preset is converted to save data first, so it reaches the board through the same call as
  // saved cells.
  _gameBoardObject->LoadSaveData(map.Convert(useCounterBlock));
}

engine::Task<> TutorialUtility::LoadShapes(int shape0, int shape1, int shape2) {
  // Bound to this component's lifetime before anything else, because the rest of the task works
  // through members of this.
  co_await engine::BindTo(LifetimeToken());
  _shapeObjectPanel->LoadShapes(shape0, shape1, shape2);
  co_await _progressMonitor->CanProgressMore();
}

engine::Task<> TutorialUtility::LoadShape(int shapeId) {
  co_await engine::BindTo(LifetimeToken());
  _shapeObjectPanel->LoadSingleShape(shapeId);
  co_await _progressMonitor->CanProgressMore();
}

// Sets the whole scene for one forced move, waits for the move, then takes the overlay and
// indicator away and returns the number of clusters it filled. The cell lock and the shapes' flags
// are not undone here; a later free step has to open the cells itself.
engine::Task<int> TutorialUtility::OrderToPlaceShape(int containerOrder, engine::Vec2Int targetCell) {
  co_await engine::BindTo(LifetimeToken());
  const std::vector<ShapeObject*> loaded = _shapeObjectPanel->ShapeObjectsLoaded();
  ShapeObject* ordered = nullptr;
  for (size_t i = 0; i < loaded.size(); ++i) {
    ShapeObject* s = loaded[i];
    // An empty entry is skipped but still counts as a slot: with {A, null, B} and order 2, B is
    // the usable one and A is locked.
    if (!s) continue;
    const bool mine = static_cast<int>(i) == containerOrder;
    s->SetPlaceable(mine);
    s->Interactable = mine;
    if (mine) ordered = s;
  }
  OpenTargetCell(targetCell);
  if (ordered && ordered->HasShape()) _shapePlaceIndicator->Indicate(targetCell, ordered->GetShape().BlockCoords());
  PlayTutorialFinger(containerOrder, targetCell);
  ShowOverlay(containerOrder);
  // Set before the wait and cleared right after it, so PendingOrder tells of an order only while
  // the player is being asked for it.
  _pending = Order{containerOrder, targetCell};
  const int filled = co_await ShapePlacing();
  _pending.reset();
  HideOverlay();
  _shapePlaceIndicator->TurnOff();
  co_return filled;
}

void TutorialUtility::ShowOverlay(int containerOrder) {
  if (!tutorialSystem) return;
  // The hole is put on the slot before the screen comes on, so the dimmer does not first show with
  // an earlier target.
  EmphasizeContainer(containerOrder);
  tutorialSystem->EnableScreen();
}

void TutorialUtility::HideOverlay() {
  if (tutorialSystem) tutorialSystem->DisableScreen();
}

void TutorialUtility::EmphasizeContainer(int idx) {
  // A bad index or a missing camera leaves the current emphasis as it is.
  if (!tutorialSystem || !_camera || idx < 0 || idx >= static_cast<int>(_shapeContainers.size())) return;
  const engine::Vec3 c = _shapeContainers[static_cast<size_t>(idx)]->position();
  // The box is square around the slot's centre, at the slot's own depth: a slot at (0, -5) gives
  // (-1.4, -6.4) to (1.4, -3.6).
  tutorialSystem->EmphasizeTarget(*_camera, c - engine::Vec3{kSlotHalfSize, kSlotHalfSize, 0},
                                  c + engine::Vec3{kSlotHalfSize, kSlotHalfSize, 0});
}

// The tray is checked before each wait, so an empty tray ends the step at once and does not wait
// for a placement that no shape is left to make.
engine::Task<> TutorialUtility::WaitPlacingAll() {
  co_await engine::BindTo(LifetimeToken());
  while (!_shapeObjectPanel->ContainerEmpty()) co_await ShapePlacing();
}

void TutorialUtility::DisableInput() { _shapePlacerInput->SetEnabled(false); }
void TutorialUtility::EnableInput() { _shapePlacerInput->SetEnabled(true); }
void TutorialUtility::LockShapeColor0() { _shapeObjectPanel->LockColor0(true); }
void TutorialUtility::UnlockShapeColor0() { _shapeObjectPanel->LockColor0(false); }
void TutorialUtility::OpenEveryCells() { _gameBoardObject->OpenEveryCells(); }

void TutorialUtility::OpenTargetCell(engine::Vec2Int openCell) {
  // Locking comes first; the other way round the target would be locked too. A cell opened by an
  // earlier call is closed again by this.
  _gameBoardObject->LockEveryCells();
  _gameBoardObject->OpenCell(openCell);
}

void TutorialUtility::PlayTutorialFinger(int containerOrder, engine::Vec2Int openCell) {
  if (!_tutorialFinger || containerOrder < 0 || containerOrder >= static_cast<int>(_shapeContainers.size())) return;
  // The callback holds the finger itself and not this, and First ends the subscription after one
  // drag.
  TutorialFinger* finger = _tutorialFinger;
  // The first drag of any shape stops the hand for good.
  _fingerStop = _shapePlacerInput->OnStartMovingShape().First().Subscribe([finger](engine::Unit) { finger->Stop(); });
  // The hand moves from the slot to the place of the cell, both as positions in the world.
  finger->Play(_shapeContainers[static_cast<size_t>(containerOrder)]->position(), _gameBoardObject->GetPosition(openCell));
}

// Waits for the next placement and returns how many clusters it filled. Run one wait at a time:
// _placing has room for a single source, and that is the one OnDestroy cancels.
engine::Task<int> TutorialUtility::ShapePlacing() {
  co_await engine::BindTo(LifetimeToken());
  engine::CompletionSource<int> placed;
  // The member, the callback and this frame hold copies of one source, so a result or a cancel
  // through any of them ends the wait below.
  _placing = placed;
  // Kept in a local so that the subscription lasts as long as the wait and goes with the
  // coroutine's frame.
  engine::Subscription once = _shapePlacingHandler->OnPlacingDone().First().Subscribe(
      [placed](const PlacingPayload& p) mutable { placed.TrySetResult(p.numClusterFilled); });
  const int filled = co_await placed;
  _placing.reset();
  co_return filled;
}

void TutorialUtility::OnDestroy() {
  // The member is emptied before the cancel, since cancelling can resume the waiting code, which
  // then finds no open wait here.
  if (_placing) std::exchange(_placing, std::nullopt)->TrySetCanceled();
}

void TutorialUtility::InitializeScore() { _scoreController->ForceResetScore(); }

void TutorialUtility::ClearBoard() { _gameBoardObject->ForceClearAllCells(); }

}  // namespace zolt
