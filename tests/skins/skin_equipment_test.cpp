// The equipment start-up at boot: saved slots, the default skin for an empty slot,
// an unowned skin replaced by the last owned one or the default, and the record of
// the last owned skin.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/settings/SettingsStore.h"
#include "framework/save/SaveManager.h"
#include "skin_model/loading/SkinSystemLoader.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skin_model/model/ItemPossession.h"
#include "skin_model/model/SkinInfoTable.h"
#include "skin_model/model/SkinResourceManager.h"
#include "tests/engine/TestSupport.h"
#include "tests/framework/save_test_support.h"

namespace {

using zolt::Equipment;
using zolt::IntegratedSkin;
using zolt::SkinTier;

constexpr const char* kRecord = "last_available_skin_id";
constexpr int kDefault = 1000, kA = 1, kB = 2, kUnregistered = 77, kNoSave = 0;

// Owned now: a set the test edits (a time limit that ran out is a skin leaving it).
struct Possession : zolt::IItemPossessionChecker {
  std::set<int> owned;
  bool CheckPossession(const Korvi::ItemSystem::IItem& item) const override { return owned.contains(item.Id()); }
};

std::shared_ptr<IntegratedSkin> Skin(int id, const std::string& name) {
  return std::make_shared<IntegratedSkin>(IntegratedSkin::Definition{
      id, "skin_" + name, name, SkinTier::Normal, "nick", name + "#block", name + "#theme", {}});
}

class EquipmentStartUpTest : public ::testing::Test {
 protected:
  EquipmentStartUpTest() {
    Korvi::Save::SaveManager::Initialize();
    for (const auto& s : {def, a, b}) {
      engine::Addressables::Register<zolt::BlockSkin>(
          s->BlockSkinReference(),
          [] { return std::make_shared<zolt::BlockSkin>(std::vector<zolt::BlockSkin::Entry>(1)); });
      engine::Addressables::Register<zolt::ThemeSkin>(s->ThemeSkinReference(),
                                                      [] { return std::make_shared<zolt::ThemeSkin>(); });
    }
  }
  ~EquipmentStartUpTest() override { Korvi::Save::SaveManager::WaitForPendingWrites(); }

  std::unique_ptr<Equipment> NewEquipment() {
    return std::make_unique<Equipment>([this](int id) -> Equipment::ItemPtr {
      for (const auto& s : {def, a, b})
        if (s->Id() == id) return s;
      return nullptr;
    });
  }
  // A save of the slot holding the item with that id, as an earlier run left it.
  void SaveSlot(int id) {
    Equipment earlier([](int) { return Equipment::ItemPtr{}; });
    earlier.EquipItem("skin", id == kUnregistered ? Skin(kUnregistered, "gone") : NewEquipment()->FindItem(id));
    Korvi::Save::SaveManager::WaitForPendingWrites();
  }
  void StartUp() {
    equipment = NewEquipment();
    zolt::SkinSystemLoader::Parts parts;
    parts.skinInfoTable = &table;
    parts.equipment = equipment.get();
    parts.defaultSkins = {def};
    parts.itemPossessionChecker = &possession;
    loader = std::make_unique<zolt::SkinSystemLoader>(parts);
    loader->InitializeEquipment();
  }
  int Equipped() const { return equipment->GetItem("skin")->Id(); }
  int SavedSlot() {
    Korvi::Save::SaveManager::WaitForPendingWrites();
    auto reread = NewEquipment();
    Korvi::Save::SaveManager::Load(*reread);
    return reread->IsSlotEmpty("skin") ? -1 : reread->GetItem("skin")->Id();
  }

  testsupport::TempDir dir;
  engine::HeadlessBackend backend{{dir.path(), 1}};
  std::shared_ptr<IntegratedSkin> def = Skin(kDefault, "default"), a = Skin(kA, "a"), b = Skin(kB, "b");
  zolt::SkinInfoTable table;
  Possession possession;
  std::unique_ptr<Equipment> equipment;
  std::unique_ptr<zolt::SkinSystemLoader> loader;
};

TEST_F(EquipmentStartUpTest, WhatIsEquippedAtBootAndWhatIsRecorded) {
  const struct Case {
    const char* what;
    int saved;                 // id in the saved slot; kNoSave for no file
    std::optional<int> record; // "last_available_skin_id" before boot; none: never written
    std::set<int> owned;
    int equipped, recordAfter;
  } cases[] = {
      {"first boot", kNoSave, std::nullopt, {kDefault}, kDefault, kDefault},
      {"an owned saved skin stays", kA, kDefault, {kDefault, kA}, kA, kA},
      {"unowned, no record: the default", kA, -1, {kDefault}, kDefault, kDefault},
      {"unowned, record 0: the default", kA, 0, {kDefault}, kDefault, kDefault},
      {"unowned: the last owned skin", kA, kB, {kDefault, kB}, kB, kB},
      // The record names a skin whose ownership ran out too: not put back.
      {"the recorded skin is no longer owned", kA, kB, {kDefault}, kDefault, kDefault},
      // The equipped skin's own id was recorded while it was owned (a time limit).
      {"the record is the unowned skin itself", kA, kA, {kDefault}, kDefault, kDefault},
      {"the record names no registered item", kA, 555, {kDefault}, kDefault, kDefault},
      {"a saved id no longer registered", kUnregistered, kB, {kDefault, kB}, kDefault, kDefault},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Korvi::Save::SaveManager::DeleteAllSaveFiles();
    engine::Settings::DeleteAll();
    if (c.saved != kNoSave) SaveSlot(c.saved);
    if (c.record) engine::Settings::SetInt(kRecord, *c.record);
    possession.owned = c.owned;
    StartUp();
    EXPECT_EQ(Equipped(), c.equipped);
    EXPECT_EQ(SavedSlot(), c.equipped);
    EXPECT_EQ(engine::Settings::GetInt(kRecord, -99), c.recordAfter);
  }
}

// Older files may hold the slot's id in another number type: it is converted, and
// a value that is no id leaves the slot to the default skin.
TEST_F(EquipmentStartUpTest, ASavedIdOfAnyIntegerWidthIsConverted) {
  const struct Case {
    const char* what;
    Korvi::Save::SaveValue id;
    int equipped;
  } cases[] = {
      {"Int16", int16_t{kA}, kA},
      {"UInt32", uint32_t{kA}, kA},
      {"Int64", int64_t{kA}, kA},
      {"Byte", uint8_t{kB}, kB},
      {"Int64 beyond Int32", int64_t{1} << 40, kDefault},
      {"text that is no number", "a", kDefault},
  };
  possession.owned = {kDefault, kA, kB};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Korvi::Save::SaveManager::DeleteAllSaveFiles();
    engine::Settings::DeleteAll();
    zolt_test::TestSaveable saved("equipment");
    saved.data.Set("skin", c.id);
    Korvi::Save::SaveManager::Save(saved);
    Korvi::Save::SaveManager::WaitForPendingWrites();
    StartUp();
    EXPECT_EQ(Equipped(), c.equipped);
  }
}

TEST_F(EquipmentStartUpTest, AfterBootTheRecordFollowsOnlyOwnedSkins) {
  possession.owned = {kDefault, kB};
  StartUp();
  std::vector<int> seen;
  auto sub = equipment->GetReactiveItem<IntegratedSkin>("skin").Subscribe(
      [&](const std::shared_ptr<IntegratedSkin>& s) { seen.push_back(s->Id()); });

  equipment->EquipItem("skin", a);  // lent, not owned: equipped and saved, not recorded
  EXPECT_EQ(SavedSlot(), kA);
  EXPECT_EQ(engine::Settings::GetInt(kRecord), kDefault);
  equipment->EquipItem("skin", b);
  EXPECT_EQ(engine::Settings::GetInt(kRecord), kB);
  // The held skin again: nothing changes, nothing is written.
  Korvi::Save::SaveManager::WaitForPendingWrites();
  Korvi::Save::SaveManager::DeleteAllSaveFiles();
  equipment->EquipItem("skin", b);
  Korvi::Save::SaveManager::WaitForPendingWrites();
  EXPECT_FALSE(Korvi::Save::SaveManager::HaveSaveFile("equipment"));

  struct Hat : Korvi::ItemSystem::IItem {
    int Id() const override { return 9; }
    int Max() const override { return 1; }
    const std::string& Name() const override { return name; }
    std::shared_ptr<const engine::Sprite> Thumbnail() const override { return nullptr; }
    std::string name = "hat";
  };
  engine::LogCapture log;
  equipment->EquipItem("skin", std::make_shared<Hat>());
  EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error,
                                    "Equipment :: Equipment slot skin requires type IntegratedSkin. Item hat not equipped."));
  EXPECT_EQ(Equipped(), kB);
  EXPECT_EQ(seen, (std::vector<int>{kDefault, kA, kB}));

  // The equipped skin is the one whose parts load.
  EXPECT_EQ(zolt::SkinResourceManager::CurrentSkin(), b);
}

// A board drawn outside the app's equipment (a bare scene, the item buttons) dresses
// itself with a stand-in; its first skin used to be saved over the player's choice.
TEST_F(EquipmentStartUpTest, AStandInEquipmentNeverOverwritesThePlayersChoice) {
  possession.owned = {kDefault, kA};
  StartUp();
  equipment->EquipItem("skin", a);
  ASSERT_EQ(SavedSlot(), kA);

  Equipment standIn;
  standIn.AddSlotTypeConstraint<IntegratedSkin>("skin");
  standIn.EquipItem("skin", def);
  standIn.EquipItem("skin", b);
  EXPECT_EQ(standIn.GetItem("skin")->Id(), kB);
  EXPECT_EQ(SavedSlot(), kA);
  StartUp();  // the next boot
  EXPECT_EQ(Equipped(), kA);
}

TEST_F(EquipmentStartUpTest, AnEmptyDefaultListStopsTheStartUp) {
  equipment = NewEquipment();
  zolt::SkinSystemLoader::Parts parts;
  parts.skinInfoTable = &table;
  parts.equipment = equipment.get();
  parts.itemPossessionChecker = &possession;
  zolt::SkinSystemLoader emptyDefaults(parts);
  EXPECT_THROW(emptyDefaults.InitializeEquipment(), std::invalid_argument);
  EXPECT_TRUE(equipment->IsSlotEmpty("skin"));
}

}  // namespace
