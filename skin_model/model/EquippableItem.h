#pragma once
#include "framework/economy/items/IItem.h"

namespace zolt {

// Equipment slots hold items: their id is saved and their name logged.
using EquippableItem = Korvi::ItemSystem::IItem;

}  // namespace zolt
