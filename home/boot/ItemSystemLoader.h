#pragma once
#include <memory>
#include <vector>

#include "shell_base/boot/loader/Loader.h"

namespace Korvi::ItemSystem {
class Inventory;
class ItemManager;
class SimpleItem;
}  // namespace Korvi::ItemSystem

namespace zolt {

class IntegratedSkin;
class ItemPossessionChecker;
class SkinInfoTable;
class TimeLimitItemManager;

// The boot step of the item registry: the skins become known items, the stocks
// load, the default skins are owned (every boot, silently), the time limits and
// the possession checks start, the simple items become known, and from then on
// stock changes reach the analytics. A repeated item id stops the boot.
class ItemSystemLoader : public Loader {
 public:
  const SkinInfoTable* _skinInfoTable = nullptr;  // null: no skins
  Korvi::ItemSystem::ItemManager* _itemManager = nullptr;
  Korvi::ItemSystem::Inventory* _inventory = nullptr;
  std::vector<std::shared_ptr<IntegratedSkin>> _defaultSkins;
  TimeLimitItemManager* _timeLimitItemManager = nullptr;
  ItemPossessionChecker* _itemPossessionChecker = nullptr;
  std::vector<Korvi::ItemSystem::SimpleItem*> _simpleItems;

  engine::Task<> LoadSelf() override;
};

}  // namespace zolt
