#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace zolt {

class AdsManager;
class RewardedAdButton;

namespace ui {

// A rewarded offer's primary button in the style: its label, or a waiting line
// while no ad is ready (children "content" and "waiting"); it logs its views.
RewardedAdButton& OfferButton(engine::GameObject& parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                              const char* key, const char* waitingKey, AdsManager* ads);

}  // namespace ui
}  // namespace zolt
