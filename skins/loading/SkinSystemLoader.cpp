/*
 * Brings the skin slot into a usable state at boot, then registers the skins' names. LoadSelf
 * checks the parts and runs InitializeEquipment, which restores the saved slot, makes sure the
 * skin in it is owned or falls back, and only then starts recording the last owned skin and links
 * the resource manager to the equipment.
 */
#include "skins/loading/SkinSystemLoader.h"

#include <stdexcept>

#include "framework/save/SaveManager.h"
#include "skins/model/Equipment.h"
#include "skins/model/IntegratedSkin.h"
#include "skins/model/ItemPossession.h"
#include "skins/model/SkinBonusManager.h"
#include "skins/model/SkinInfoTable.h"
#include "skins/model/SkinNameTable.h"
#include "skins/model/SkinResourceManager.h"

namespace zolt {

SkinSystemLoader::SkinSystemLoader(Parts parts) : p_(std::move(parts)) {}
SkinSystemLoader::~SkinSystemLoader() = default;

void SkinSystemLoader::LoadSelf() {
  // The bonus manager is left out of this check because it is optional.
  if (!p_.skinInfoTable || !p_.equipment || !p_.itemPossessionChecker || !p_.inventory)
    throw std::logic_error("SkinSystemLoader :: a part is missing");
  InitializeEquipment();
  if (p_.skinBonusManager) p_.skinBonusManager->Initialize(*p_.skinInfoTable, *p_.inventory);
  for (const SkinInfo& info : p_.skinInfoTable->skinInfos)
    if (info.skin) SkinNameTable::Add(info.skin->Id(), info.skin->Name());
}

void SkinSystemLoader::InitializeEquipment() {
  if (p_.defaultSkins.empty() || !p_.defaultSkins.front())
    throw std::invalid_argument("SkinSystemLoader :: no default skin");
  // LoadSelf has checked both pointers; a direct call to InitializeEquipment needs them set as
  // well.
  Equipment& equipment = *p_.equipment;
  const IItemPossessionChecker& possession = *p_.itemPossessionChecker;

  lastAvailable_ = std::make_unique<LastAvailableSkinIdHandler>();
  // The constraint is added before the load, so it is in place when saved items come back into the
  // slot.
  equipment.AddSlotTypeConstraint<IntegratedSkin>("skin");
  Korvi::Save::SaveManager::Load(equipment);
  const std::shared_ptr<IntegratedSkin> defaultSkin = p_.defaultSkins.front();
  // Runs after the load, so the default fills the slot only when the save left it empty.
  if (equipment.IsSlotEmpty("skin")) equipment.EquipItem("skin", defaultSkin);

  const Equipment::ItemPtr equipped = equipment.GetItem("skin");
  if (!equipped || !possession.CheckPossession(*equipped)) {
    // The last skin the player owned comes back only when it is a skin that is still
    // owned (a time limit may have run out since it was recorded); otherwise the
    // default skin.
    Equipment::ItemPtr replacement;
    // Example: the slot holds skin 12, whose time ran out, and 7 is recorded. Skin 7 is looked up
    // and equipped if still owned; otherwise the default is, with no ownership check of its own.
    // An id of 0 or less is not looked up.
    if (const int id = lastAvailable_->LastAvailableSkinId(); id > 0) replacement = equipment.FindItem(id);
    if (!replacement || !std::dynamic_pointer_cast<IntegratedSkin>(replacement) ||
        !possession.CheckPossession(*replacement))
      replacement = defaultSkin;
    equipment.EquipItem("skin", replacement);
  }

  // Recording starts after the replacement above, so the recorded id is read before this
  // start-up's own equipping could change it.
  lastAvailable_->StartHandling(equipment, possession);
  SkinResourceManager::LinkEquipment(equipment);
}

}  // namespace zolt
