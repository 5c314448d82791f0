#pragma once
#include <memory>
#include <vector>

#include "skins/model/LastAvailableSkinIdHandler.h"

namespace Korvi::ItemSystem {
class IInventory;
}

namespace zolt {

class Equipment;
class IItemPossessionChecker;
class IntegratedSkin;
class SkinBonusManager;
class SkinInfoTable;

// The boot step that makes the skin system ready: the equipment start-up (saved
// slots, the default skin, an unowned skin replaced), the bonus sets and the
// analytics names. Runs after the skins are registered as items and the inventory
// is loaded.
class SkinSystemLoader {
 public:
  struct Parts {
    const SkinInfoTable* skinInfoTable = nullptr;
    Equipment* equipment = nullptr;
    // The first is the default skin; must not be empty.
    std::vector<std::shared_ptr<IntegratedSkin>> defaultSkins;
    const IItemPossessionChecker* itemPossessionChecker = nullptr;
    Korvi::ItemSystem::IInventory* inventory = nullptr;
    SkinBonusManager* skinBonusManager = nullptr;  // may be null
  };

  explicit SkinSystemLoader(Parts parts);
  ~SkinSystemLoader();

  // Throws on a missing part or an empty default list.
  void LoadSelf();
  void InitializeEquipment();

  const LastAvailableSkinIdHandler* LastAvailable() const { return lastAvailable_.get(); }

 private:
  Parts p_;
  std::unique_ptr<LastAvailableSkinIdHandler> lastAvailable_;
};

}  // namespace zolt
