#pragma once
#include <functional>

#include "engine/reactive/Subscription.h"

namespace engine {
class Component;
}

namespace zolt {

class Equipment;
struct ThemeSkin;

// Calls onTheme with the theme of the skin in the "skin" slot, now and after each
// change, once the theme is loaded; nothing once the owner is destroyed or a newer
// skin was equipped. Empty for no equipment or an empty slot.
engine::Subscription FollowEquippedTheme(const engine::Component& owner, const Equipment* equipment,
                                         std::function<void(const ThemeSkin&)> onTheme);

}  // namespace zolt
