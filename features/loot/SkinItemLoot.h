/*
 * Wraps one skin as a prize that goes into the inventory when obtained; picture and type are asked
 * of the item at each call, while the description is fixed at construction.
 */
#pragma once
#include <memory>
#include <string>

#include "features/loot/ILoot.h"
#include "framework/economy/items/IInventory.h"
#include "skin_model/model/ITesselSkinItem.h"

namespace zolt {

// A skin given for good.
class SkinItemLoot : public ILoot {
 public:
  // Inventory and item are kept by address, so both must outlive this loot.
  SkinItemLoot(std::string description, Korvi::ItemSystem::IInventory& inventory, const ITesselSkinItem& item)
      : _description(std::move(description)), _inventory(&inventory), _item(&item) {}

  std::shared_ptr<const engine::Sprite> Thumbnail() const override { return _item->Thumbnail(); }
  std::string Description() const override { return _description; }
  void Obtain() override { _inventory->Obtain(*_item, 1, -1); }
  std::string Type() const override { return _item->EventId(); }
  std::string Amount() const override { return "0"; }

 private:
  std::string _description;
  Korvi::ItemSystem::IInventory* _inventory;
  const ITesselSkinItem* _item;
};

}  // namespace zolt
