#include "features/items/RerollController.h"

#include <algorithm>
#include <stdexcept>

#include "core/environment/GameEnvironment.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/records/RemoteConfigFetcher.h"
#include "core/placing/ShapePlaceChecker.h"
#include "core/shapes/Shape.h"
#include "core/shapes/ShapeCatalog.h"
#include "core/shapes/ShapeFactory.h"
#include "core/shapes/conditions/AllSafe.h"
#include "core/tray/ShapeObjectPanel.h"
#include "engine/core/Log.h"

namespace zolt {

RerollController::RerollController(Wiring wiring)
    : ItemController(wiring), _allSafeCondition(std::make_shared<AllSafe>()) {}

RerollController::~RerollController() = default;

int RerollController::GetDefaultPrice() { return RemoteConfigFetcher::GetIntValue("reroll_price"); }

void RerollController::OnInitialize() {
  GameEnvironment* env = GameEnvironment::Get(*this);
  if (!env) throw std::logic_error("RerollController :: no GameEnvironment above the item");
  env->Register(*this);
  _shapeObjectPanel = &env->Get<ShapeObjectPanel>();
  _shapeFactory = &env->Get<ShapeFactory>();
  _shapePlaceChecker = env->Has<ShapePlaceChecker>() ? &env->Get<ShapePlaceChecker>() : nullptr;
}

bool RerollController::SomeShapeFits() const {
  if (!_shapePlaceChecker) return true;
  for (const Shape* s : ShapeCatalog::All())
    if (s && _shapePlaceChecker->CheckCanPlaceAnywhere(*s)) return true;
  return false;
}

void RerollController::Use() {
  if (!_shapeObjectPanel || !_shapeFactory) return;
  if (!SomeShapeFits()) {
    // No set can pass the fit condition: the rule's own deal, without its retries.
    engine::Log::Warning("RerollController :: No shape fits the board. Dealing without the fit condition.");
    _shapeObjectPanel->CleanAllContainers();
    _shapeObjectPanel->LoadNewRandomShapes();
    EventBroadcaster::Broadcast(PlayerActInGame(PlayerActInGame::Type::UseItem));
    return;
  }
  // Only this deal is constrained; the condition goes again even if the deal throws.
  _shapeFactory->conditions.push_back(_allSafeCondition);
  struct Remove {
    ShapeFactory* f;
    const std::shared_ptr<FactoryCondition>* c;
    ~Remove() {
      auto& list = f->conditions;
      if (auto it = std::find(list.begin(), list.end(), *c); it != list.end()) list.erase(it);
    }
  } remove{_shapeFactory, &_allSafeCondition};
  _shapeObjectPanel->CleanAllContainers();
  // A board where single shapes fit but no whole set does ends with the rule's
  // bounded retries and its fallback deal.
  _shapeObjectPanel->LoadNewRandomShapes();
  EventBroadcaster::Broadcast(PlayerActInGame(PlayerActInGame::Type::UseItem));
}

}  // namespace zolt
