// The boot names every skin and simple item in the action-id table; an id that
// repeats a fixed row or another item stops the boot, so the content must not.
#include <gtest/gtest.h>

#include "framework/economy/items/SimpleItemAssets.h"
#include "shell_base/analytics/ActionIdTable.h"
#include "skin_model/loading/SkinContentLoader.h"

namespace {

TEST(ActionIdItemsTest, EverySkinAndItemOfTheContentGetsARowOfItsOwn) {
  zolt::ActionIdTable::Initialize();
  const zolt::SkinInfoTable skins = zolt::SkinContentLoader::LoadInfoTable();
  for (const zolt::SkinInfo& info : skins.skinInfos) {
    EXPECT_NO_THROW(zolt::ActionIdTable::AddId(info.skin->Id(), info.skin->EventId())) << info.skin->Name();
    EXPECT_EQ(zolt::ActionIdTable::GetName(info.skin->Id()), info.skin->EventId());
  }
  auto items = Korvi::ItemSystem::SimpleItemAssets::Load();
  for (const auto& item : items->Items())
    EXPECT_NO_THROW(zolt::ActionIdTable::AddId(item->Id(), item->Name())) << item->Name();
  EXPECT_EQ(zolt::ActionIdTable::GetName(20009), "rank_up");  // fixed rows untouched
  zolt::ActionIdTable::Initialize();
}

}  // namespace
