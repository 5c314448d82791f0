/*
 * Turns claimed reward entries into staggered icon flights across the UI. For each entry it finds
 * a landing spot by reward id, picks a sprite and an icon count, then queues that many flights.
 * One running delay spans the whole list, so rewards leave in the order of the entries.
 */
#include "home/dailybonus/DailyBonusTransportableHandler.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIPanel.h"
#include "framework/ui/frame/UIScreen.h"
#include "framework/ui/transport/TransportableImageController.h"
#include "framework/ui/transport/UITransportDestination.h"

namespace zolt {

// Integer division drops the remainder: 250 coins give 2 icons, and 99 coins give none.
int DailyBonusTransportableHandler::GetCoinCount(const DailyBonusData::DailyBonusRewardEntry& entry) {
  return entry.id == "coin" ? entry.quantity / 100 : entry.quantity;
}

UITransportDestination* DailyBonusTransportableHandler::Destination(UIFrame& frame, const std::string& id) {
  engine::GameObject* target = nullptr;
  if (id == "coin") {
    if (UIScreen* home = frame.GetScreen(kHomeScreen)) target = home->Find(kPlayButton);
  } else if (UIPanel* footer = frame.GetPanel(kFooterPanel)) {
    target = footer->Find(kCollectionButton);
  }
  return target ? target->GetComponentInChildren<UITransportDestination>(true) : nullptr;
}

void DailyBonusTransportableHandler::SendTransportables(
    UIFrame& frame, const std::vector<DailyBonusData::DailyBonusRewardEntry>& entries) {
  TransportableImageController* flights = TransportableImageController::Instance();
  if (!flights) return;
  engine::Random& random = engine::Random::Global();
  float delay = 0;
  for (const DailyBonusData::DailyBonusRewardEntry& entry : entries) {
    UITransportDestination* destination = Destination(frame, entry.id);
    if (!destination) continue;
    const auto& sprite = entry.id == "coin" ? _coinSprite : _specialCoinSprite;
    const int count = GetCoinCount(entry);
    // More icons scatter over a wider square: 5 icons start within ±225 on each axis, from 5 * 15
    // + 150.
    const float r = static_cast<float>(count * 15 + 150);
    for (int i = 0; i < count; ++i) {
      const engine::Vec2 position{random.Range(-r, r), random.Range(-r, r)};
      flights->StartTransportation(sprite, destination, position, {160, 160}, delay);
      // Not reset between entries, so the next reward's first icon starts 0.02 to 0.05 after this
      // one's last.
      delay += random.Range(0.02f, 0.05f);
    }
  }
}

}  // namespace zolt
