/*
 * Reads per-date decorations and lends a decorated day's skin to the player for one game.
 * Initialize turns the loaded list into a year, month, day lookup, so it must run after
 * _decoratorDatas is filled and before GetDecorator can find anything. HandleDecoration stores the
 * player's skin, equips the lent one and subscribes to the game close event, whose handler puts
 * the stored skin back. The _lending flag ties the stored skin and the subscription together.
 */
#include "home/dailychallenge/DailyChallengeDecoratorManager.h"

#include <cstdio>
#include <string>

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "skin_model/model/Equipment.h"

namespace zolt {

namespace {
constexpr const char* kSkinSlot = "skin";

DailyChallengeDecoratorManager::Date ReadDate(const engine::ContentNode& node) {
  const std::string text = node.AsString();
  int y = 0, m = 0, d = 0;
  char tail = 0;
  // The extra %c catches trailing text: "2026-02-03x" scans four fields, not three, and is
  // refused. "2026-02-30" scans well but fails on the length of the month.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3 || m < 1 || m > 12 || d < 1 ||
      d > Korvi::DateTime::DaysInMonth(y, m))
    node.Fail("is not a date YYYY-MM-DD: \"" + text + "\"");
  return {y, m, d};
}

std::shared_ptr<DailyChallengeDecorator> ReadDecorator(const engine::ContentNode& node,
                                                       const DailyChallengeDecoratorManager::SkinById& skinById) {
  auto decorator = std::make_shared<DailyChallengeDecorator>();
  decorator->color = node["color"].AsColor();
  if (auto skin = node.Find("skin")) {
    // A missing lookup function counts as an unknown skin, so an entry that names a skin fails
    // instead of losing it silently.
    decorator->skin = skinById ? skinById(skin->AsInt()) : nullptr;
    if (!decorator->skin) (*skin).Fail("names no skin: " + std::to_string(skin->AsInt()));
  }
  if (auto material = node.Find("backgroundMaterial")) {
    if (!material->IsObject()) material->Fail("is not an object of material properties");
    decorator->backgroundMaterial = std::make_shared<engine::Material>("DailyChallengeBackground");
    for (const std::string& key : material->Keys())
      decorator->backgroundMaterial->SetFloat(key, (*material)[key].AsFloat());
  }
  return decorator;
}
}  // namespace

std::vector<DailyChallengeDecoratorManager::DecoratorData> DailyChallengeDecoratorManager::LoadDecoratorDatas(
    const engine::ContentNode& file, const SkinById& skinById) {
  std::vector<DecoratorData> out;
  for (const engine::ContentNode& entry : file["decoratorDatas"].Elements()) {
    DecoratorData data;
    data.decorator = ReadDecorator(entry["decorator"], skinById);
    for (const engine::ContentNode& date : entry["dates"].Elements()) data.dates.push_back(ReadDate(date));
    out.push_back(std::move(data));
  }
  return out;
}

void DailyChallengeDecoratorManager::Initialize() {
  _decoratorDictionary.clear();
  // Dates of one entry share its decorator. Plain assignment is what lets a later entry replace an
  // earlier one for the same day.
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
  // This runs on each press, so picking another decorated day swaps the lent skin while
  // _originalSkin stays the player's own.
  _equipment->EquipItem(kSkinSlot, decorator->skin);
}

void DailyChallengeDecoratorManager::ResetSkinOnGameClosed(const GameCloseEvent&) {
  // Unsubscribing first makes one loan end at one close; the next HandleDecoration subscribes
  // afresh.
  EventBroadcaster::Unsubscribe<GameCloseEvent>(this, &DailyChallengeDecoratorManager::ResetSkinOnGameClosed);
  _lending = false;
  if (_equipment && _originalSkin) _equipment->EquipItem(kSkinSlot, _originalSkin);
  _originalSkin.reset();
}

void DailyChallengeDecoratorManager::OnDestroy() {
  // The destructor calls this too, and the cleared flag keeps a second call from unsubscribing
  // again.
  if (_lending)
    EventBroadcaster::Unsubscribe<GameCloseEvent>(this, &DailyChallengeDecoratorManager::ResetSkinOnGameClosed);
  _lending = false;
}

}  // namespace zolt
