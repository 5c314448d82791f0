/*
 * Picks the skin of the theme tour from the skin table and lifts its lock when the saved quest
 * record says the quest is done. That record is read through a small saveable that answers to the
 * quest's key.
 */
#include "home/theme/ThemeTourSkin.h"

#include "framework/save/ISaveable.h"
#include "framework/save/SaveManager.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skin_model/model/ItemLockManager.h"
#include "skin_model/model/SkinInfoTable.h"

namespace zolt {

namespace {

// Reads one flag of the daily quest's record and writes nothing.
class BeginnerQuestFlag : public Korvi::Save::ISaveable {
 public:
  std::string Key() const override { return "daily_quest_manager"; }
  Korvi::Save::SaveDict GetSaveData() override { return {}; }
  // A missing record and a missing flag both read as not done.
  void Load(const Korvi::Save::SaveDict* data) override {
    done = data && data->GetBool("beginner2_done").value_or(false);
  }
  bool done = false;
};

}  // namespace

// The wood skin wins wherever it stands in the table; null when neither pass finds a skin.
std::shared_ptr<IntegratedSkin> ThemeTourSkin(const SkinInfoTable& table) {
  for (const SkinInfo& info : table.skinInfos)
    if (info.skin && info.skin->EventId() == "skin_wood") return info.skin;
  for (const SkinInfo& info : table.skinInfos)
    if (info.skin && info.purchaseCondition == PurchaseCondition::Currency && info.currencyType == "coin")
      return info.skin;
  return nullptr;
}

void KeepTourSkinUnlocked(ItemLockManager& locks, const std::shared_ptr<IntegratedSkin>& skin) {
  if (!skin || !locks.IsItemLocked(skin->Id())) return;
  BeginnerQuestFlag flag;
  // Without a save file the lock stays as it is.
  if (!Korvi::Save::SaveManager::HaveSaveFile(flag)) return;
  Korvi::Save::SaveManager::Load(flag);
  if (flag.done) locks.Unlock(skin->Id());
}

}  // namespace zolt
