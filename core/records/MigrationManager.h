#pragma once
#include <string>

#include "shell_base/boot/loader/Loader.h"

namespace Korvi::ItemSystem {
class IInventory;
class IItem;
}  // namespace Korvi::ItemSystem

namespace zolt {

class IDailyQuestManager;
class InGameConfig;
class RankManager;

// Boot step converting the data of older app versions, each step once, on the first
// start whose update crossed the step's version.
class MigrationManager : public Loader {
 public:
  static constexpr const char* kLegacyNoAdsKey = "noads";

  // Set with the boot scene.
  Korvi::ItemSystem::IInventory* _inventory = nullptr;
  const Korvi::ItemSystem::IItem* _dailyChallenge = nullptr;
  const Korvi::ItemSystem::IItem* _footerPanel = nullptr;
  const Korvi::ItemSystem::IItem* _noads = nullptr;
  const Korvi::ItemSystem::IItem* _dailyPlant = nullptr;
  IDailyQuestManager* _dailyQuestManager = nullptr;
  RankManager* _rankManager = nullptr;
  InGameConfig* _ingameConfig = nullptr;

  engine::Task<> LoadSelf() override;
  std::string LoaderName() const override { return "MigrationManager"; }

 private:
  void Migrate_1_8_0();
  void Migrate_1_10_0();
  void Migrate_1_11_0();
};

}  // namespace zolt
