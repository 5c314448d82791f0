#pragma once
#include <memory>
#include <string>

#include "engine/reactive/Event.h"
#include "features/loot/ILoot.h"
#include "features/loot/LootTable.h"
#include "framework/save/ISaveable.h"

namespace zolt {

// One loot box: how many times it was opened (saved at once after each opening)
// and the key price of the next one.
class LootBox : public Korvi::Save::ISaveable {
 public:
  explicit LootBox(std::string name) : _name(std::move(name)) {}
  LootBox(const LootBox&) = delete;
  LootBox& operator=(const LootBox&) = delete;

  // (round opened, its prizes).
  engine::Event<int, const LootList&>& LootBoxOpened() { return _lootBoxOpened; }

  // Keeps the table and loads the saved round (none keeps 0).
  void Initialize(std::unique_ptr<LootTable> lootTable);
  // The round's prizes, not yet obtained; counts the round and saves. Throws
  // std::logic_error before Initialize.
  LootList Open();
  // Keys for the box `offset` rounds ahead: 20, 25 ... 45 for rounds 0 to 5, else 50.
  int GetKeyRequirement(int offset) const;

  int Round() const { return _round; }
  const std::string& name() const { return _name; }
  LootTable* Table() const { return _lootTable.get(); }

  // "lootbox" + the name with every space made "_".
  std::string Key() const override;
  Korvi::Save::SaveDict GetSaveData() override;
  void Load(const Korvi::Save::SaveDict* saveData) override;

 private:
  std::string _name;
  std::unique_ptr<LootTable> _lootTable;
  int _round = 0;
  engine::Event<int, const LootList&> _lootBoxOpened;
};

}  // namespace zolt
