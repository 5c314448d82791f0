/*
 * Writes the box's round into the label on enable; a later opening does not refresh it.
 */
#include "features/loot/LootBoxDebug.h"

#include <string>

#include "engine/ui/Text.h"
#include "features/loot/LootBox.h"

namespace zolt {

void LootBoxDebug::OnEnable() {
  if (_lootBox && _text) _text->SetText(std::to_string(_lootBox->Round()) + kRoundSuffix);
}

}  // namespace zolt
