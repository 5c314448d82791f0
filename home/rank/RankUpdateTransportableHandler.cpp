/*
 * Turns a rank-up reward into staggered image flights toward the footer's collection button, coins
 * first and skin thumbnails after. One running delay is carried through both loops, so the starts
 * spread out over time although they are all requested in a single call. If the footer, its active
 * button, the destination or the flight controller is missing, nothing flies and both counters
 * stay at zero.
 */
#include "home/rank/RankUpdateTransportableHandler.h"

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIPanel.h"
#include "framework/ui/transport/TransportableImageController.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "skin_model/model/ITesselSkinItem.h"

namespace zolt {

void RankUpdateTransportableHandler::Handle(UIFrame* uiFrame, int specialCoinCount,
                                            const std::vector<std::shared_ptr<ITesselSkinItem>>& unlockedItems) {
  _coinFlights = _skinFlights = 0;
  UIPanel* footer = uiFrame ? uiFrame->GetPanel("footer") : nullptr;
  engine::GameObject* button = footer ? footer->Find("collection_button") : nullptr;
  if (!button || !button->activeInHierarchy()) return;
  UITransportDestination* target = button->GetComponent<UITransportDestination>();
  TransportableImageController* flights = TransportableImageController::Instance();
  if (!target || !flights) return;
  engine::Random& rng = engine::Random::Global();
  float delay = 0;
  for (int i = 0; i < specialCoinCount; ++i) {
    const engine::Vec2 at{static_cast<float>(rng.Range(-70, 71)), static_cast<float>(rng.Range(-70, 71))};
    flights->StartTransportation(_specialCoinSprite, target, at, {230, 230}, delay);
    ++_coinFlights;
    delay += rng.Range(0.1f, 0.2f);
  }
  // A gap between the groups: after three coins the first skin starts at 0.5 to 0.8, with none at
  // 0.2.
  delay += 0.2f;
  for (const auto& item : unlockedItems) {
    if (!item) continue;
    flights->StartTransportation(item->Thumbnail(), target, {0, 0}, {300, 300}, delay);
    ++_skinFlights;
    delay += rng.Range(0.0f, 0.3f);
  }
}

}  // namespace zolt
