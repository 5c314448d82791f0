/*
 * Marks tray shapes as rotatable when the item is used and turns a marked shape whenever it is
 * picked. The set of marked shapes drives the class: Use fills it, the pick subscription made in
 * OnInitialize filters by it, and Leave takes shapes out as they are removed from the game. While
 * it holds a shape, the item reports itself as not effective.
 */
#include "features/items/RotationItemController.h"

#include <stdexcept>

#include "core/environment/GameEnvironment.h"
#include "core/environment/GamePlacementStack.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/placing/ShapePlaceChecker.h"
#include "core/placing/ShapePlacerInput.h"
#include "core/records/PlayCounter.h"
#include "core/records/RemoteConfigFetcher.h"
#include "core/tray/ShapeObject.h"
#include "core/tray/ShapeObjectPanel.h"
#include "features/items/ShapeRotationIndicator.h"

namespace zolt {

RotationItemController::RotationItemController(Wiring wiring, ShapePlacerInput& shapePlacerInput,
                                               ShapeObjectPanel& shapeObjectPanel, IndicatorTemplate indicatorTemplate)
    : ItemController(wiring),
      _shapePlacerInput(&shapePlacerInput),
      _shapeObjectPanel(&shapeObjectPanel),
      _indicatorTemplate(std::move(indicatorTemplate)) {}

RotationItemController::~RotationItemController() = default;

int RotationItemController::GetDefaultPrice() { return RemoteConfigFetcher::GetIntValue("reroll_price"); }

void RotationItemController::OnInitialize() {
  GameEnvironment* env = GameEnvironment::Get(*this);
  if (!env) throw std::logic_error("RotationItemController :: no GameEnvironment above the item");
  env->Register(*this);
  _shapePlaceChecker = &env->Get<ShapePlaceChecker>();
  // Cleared first so that a second initialization does not leave two subscriptions, which would
  // turn a shape twice per pick.
  subscriptions_.Clear();
  subscriptions_.Add(_shapePlacerInput->OnShapePicked()
                         .Where([this](ShapeObject* s) { return s && _rotatableShapeObjects.contains(s); })
                         .Subscribe([](ShapeObject* s) {
                           s->Rotate();
                           EventBroadcaster::Broadcast(PlayerActInGame(PlayerActInGame::Type::UseItem));
                         }));
}

void RotationItemController::Use() {
  for (ShapeObject* s : _shapeObjectPanel->ShapeObjectsLoaded()) {
    // Shapes already marked are skipped, so they get no second indicator or removal watch.
    if (!s || !s->IsRotatable() || _rotatableShapeObjects.contains(s)) continue;
    _rotatableShapeObjects.insert(s);
    s->SetRotationMode(true);
    if (_indicatorTemplate)
      if (ShapeRotationIndicator* indicator = _indicatorTemplate(*s)) indicator->AttachTo(*s);
    leaveWatch_[s] = s->OnRemovedFromGame().First().Subscribe([this, s](engine::Unit) { Leave(s); });
  }
}

void RotationItemController::Leave(ShapeObject* shape) {
  // The set is keyed by address, so a stale entry could match a later shape allocated at the same
  // place.
  _rotatableShapeObjects.erase(shape);
  shape->SetRotationMode(false);
  // Dropped after this callback returns: the handle is safe to end from inside it.
  if (auto it = leaveWatch_.find(shape); it != leaveWatch_.end()) {
    engine::Subscription done = std::move(it->second);
    leaveWatch_.erase(it);
  }
}

bool RotationItemController::SomeTrayShapeRotatable() const {
  for (ShapeObject* s : _shapeObjectPanel->ShapeObjectsLoaded())
    if (s && s->IsRotatable()) return true;
  return false;
}

bool RotationItemController::CanSaveGame() {
  // The item does not count as a rescue until a game over has been counted.
  if (PlayCounter::GameOverCount() == 0) return false;
  if (!_shapePlaceChecker) return false;
  for (ShapeObject* s : _shapeObjectPanel->ShapeObjectsLoaded())
    if (s && s->IsRotatable() && _shapePlaceChecker->CheckRotatedShapes(s->GetShape())) return true;
  return false;
}

bool RotationItemController::IsEffective() {
  // With two marked shapes, removing one leaves the set at size 1 and the answer stays false; once
  // the second goes, the checks below decide.
  if (!_rotatableShapeObjects.empty()) return false;
  // At this placement a rotatable shape is not enough: one of them must also pass the check of its
  // rotated forms.
  if (GamePlacementStack::Current() == GamePlacementStack::Placement::OVER_INTERRUPT && !CanSaveGame()) return false;
  return SomeTrayShapeRotatable();
}

}  // namespace zolt
