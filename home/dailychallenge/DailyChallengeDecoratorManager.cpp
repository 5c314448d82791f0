#include "home/dailychallenge/DailyChallengeDecoratorManager.h"

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "skins/model/Equipment.h"

namespace zolt {

namespace {
constexpr const char* kSkinSlot = "skin";
}

void DailyChallengeDecoratorManager::Initialize() {
  _decoratorDictionary.clear();
  for (const DecoratorData& data : _decoratorDatas)
    for (const Date& d : data.dates) _decoratorDictionary[d.Year][d.Month][d.Day] = data.decorator;
}

const DailyChallengeDecorator* DailyChallengeDecoratorManager::GetDecorator(const Korvi::DateTime& date) const {
  auto y = _decoratorDictionary.find(date.Year());
  if (y == _decoratorDictionary.end()) return nullptr;
  auto m = y->second.find(date.Month());
  if (m == y->second.end()) return nullptr;
  auto d = m->second.find(date.Day());
  return d == m->second.end() ? nullptr : d->second.get();
}

void DailyChallengeDecoratorManager::HandleDecoration(const Korvi::DateTime& date) {
  const DailyChallengeDecorator* decorator = GetDecorator(date);
  if (!decorator || !decorator->skin || !_equipment) return;
  // Nothing to give back to: leave the slot alone.
  if (_equipment->IsSlotEmpty(kSkinSlot)) return;
  if (!_lending) {
    // Only the first press keeps the player's skin; a second press before the
    // game opens would otherwise keep the lent one as "original".
    _originalSkin = _equipment->GetItem(kSkinSlot);
    EventBroadcaster::Subscribe<GameCloseEvent>(this, &DailyChallengeDecoratorManager::ResetSkinOnGameClosed);
    _lending = true;
  }
  _equipment->EquipItem(kSkinSlot, decorator->skin);
}

void DailyChallengeDecoratorManager::ResetSkinOnGameClosed(const GameCloseEvent&) {
  EventBroadcaster::Unsubscribe<GameCloseEvent>(this, &DailyChallengeDecoratorManager::ResetSkinOnGameClosed);
  _lending = false;
  if (_equipment && _originalSkin) _equipment->EquipItem(kSkinSlot, _originalSkin);
  _originalSkin.reset();
}

void DailyChallengeDecoratorManager::OnDestroy() {
  if (_lending)
    EventBroadcaster::Unsubscribe<GameCloseEvent>(this, &DailyChallengeDecoratorManager::ResetSkinOnGameClosed);
  _lending = false;
}

}  // namespace zolt
