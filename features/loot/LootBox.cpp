/*
 * Draws the prizes of one box round by round and keeps the round count in the save. Initialize has
 * to come before Open, which needs the table and goes on from the loaded round.
 */
#include "features/loot/LootBox.h"

#include <algorithm>
#include <stdexcept>

#include "framework/save/SaveManager.h"

namespace zolt {

void LootBox::Initialize(std::unique_ptr<LootTable> lootTable) {
  _lootTable = std::move(lootTable);
  Korvi::Save::SaveManager::Load(*this);
}

LootList LootBox::Open() {
  if (!_lootTable) throw std::logic_error("LootBox " + _name + " opened before its table was set");
  LootList loots = _lootTable->GetLoots(_round);
  // Listeners get the round just opened, as the count rises only afterwards; the save then stores
  // the next round.
  _lootBoxOpened.Invoke(_round, loots);
  _round += 1;
  Korvi::Save::SaveManager::Save(*this);
  return loots;
}

int LootBox::GetKeyRequirement(int offset) const {
  const int r = _round + offset;
  // Round 2 with offset 1 gives 5 * 3 + 20 = 35; a sum of 6 gives 50.
  return r >= 0 && r <= 5 ? 5 * r + 20 : 50;
}

std::string LootBox::Key() const {
  std::string name = _name;
  std::replace(name.begin(), name.end(), ' ', '_');
  return "lootbox" + name;
}

Korvi::Save::SaveDict LootBox::GetSaveData() { return Korvi::Save::SaveDict{{"round", static_cast<int32_t>(_round)}}; }

void LootBox::Load(const Korvi::Save::SaveDict* saveData) {
  if (!saveData) return;
  if (auto round = saveData->GetInt32("round")) _round = *round;
}

}  // namespace zolt
