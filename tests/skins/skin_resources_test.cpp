// Skin parts: each loaded once while in use, waited for, and released when a game
// closes unless the skin is the equipped one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Addressables.h"
#include "engine/async/Task.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skin_model/model/SkinResourceManager.h"
#include "framework/save/SaveManager.h"
#include "tests/engine/TestSupport.h"

namespace {

using zolt::IntegratedSkin;
using zolt::SkinResourceManager;

std::shared_ptr<IntegratedSkin> Skin(int id, const std::string& name) {
  return std::make_shared<IntegratedSkin>(IntegratedSkin::Definition{
      id, "skin_" + name, name, zolt::SkinTier::Normal, "nick", name + "#block", name + "#theme", {}});
}

engine::Task<> Wait(engine::Task<> task, bool& done) {
  co_await std::move(task);
  done = true;
}

class SkinResourcesTest : public ::testing::Test {
 protected:
  SkinResourcesTest() {
    Korvi::Save::SaveManager::Initialize();  // equipping saves
    for (const auto& s : {a, b}) {
      engine::Addressables::Register<zolt::BlockSkin>(
          s->BlockSkinReference(),
          [] { return std::make_shared<zolt::BlockSkin>(std::vector<zolt::BlockSkin::Entry>(1)); });
      engine::Addressables::Register<zolt::ThemeSkin>(s->ThemeSkinReference(),
                                                      [] { return std::make_shared<zolt::ThemeSkin>(); });
    }
    engine::Addressables::SetLatencyMs(100);
    equipment.AddSlotTypeConstraint<IntegratedSkin>("skin");
  }
  ~SkinResourcesTest() override { Korvi::Save::SaveManager::WaitForPendingWrites(); }
  static int Loads(const IntegratedSkin& s) {
    return engine::Addressables::LoaderRuns(s.BlockSkinReference()) +
           engine::Addressables::LoaderRuns(s.ThemeSkinReference());
  }

  testsupport::TempDir dir;
  engine::HeadlessBackend backend{{dir.path(), 1, false}};
  std::shared_ptr<IntegratedSkin> a = Skin(1, "a"), b = Skin(2, "b");
  zolt::Equipment equipment;
};

TEST_F(SkinResourcesTest, EachPartLoadsOnceUntilReleasedAndOnlyTheEquippedSkinSurvivesAClose) {
  bool before = false;
  auto nothingCurrent = Wait(SkinResourceManager::WaitCurrentSkinLoadingDone(), before);
  EXPECT_TRUE(before);  // nothing equipped yet

  equipment.EquipItem("skin", a);
  SkinResourceManager::LinkEquipment(equipment);
  equipment.EquipItem("skin", b);
  equipment.EquipItem("skin", a);  // still loading: no second loads
  equipment.EquipItem("skin", b);
  bool current = false;
  auto waiting = Wait(SkinResourceManager::WaitCurrentSkinLoadingDone(), current);
  EXPECT_FALSE(SkinResourceManager::IsSkinLoadingDone(b));
  backend.Step(50);
  EXPECT_FALSE(current);
  backend.Step(60);
  EXPECT_TRUE(current);
  EXPECT_TRUE(SkinResourceManager::IsSkinLoadingDone(b));
  EXPECT_EQ(Loads(*a), 2);
  EXPECT_EQ(Loads(*b), 2);
  ASSERT_TRUE(a->Block() && a->Theme());

  // A game closes with b equipped: a's parts go, b's stay.
  SkinResourceManager::UnloadUnusedSkins();
  EXPECT_FALSE(a->Block());
  EXPECT_FALSE(a->Theme());
  EXPECT_FALSE(SkinResourceManager::HasLoads(*a));
  EXPECT_FALSE(engine::Addressables::IsLoaded(a->BlockSkinReference()));
  EXPECT_TRUE(b->Block() && b->Theme());

  // A fetch on the released skin waits for its next load, which starts afresh.
  int fetched = 0;
  a->FetchTheme([&](const zolt::ThemeSkin&) { ++fetched; });
  SkinResourceManager::LoadSkin(a);
  backend.Step(110);
  EXPECT_EQ(fetched, 1);
  EXPECT_EQ(Loads(*a), 4);
  EXPECT_EQ(Loads(*b), 2);

  // Loaded already: the wait ends at once.
  bool loaded = false;
  auto atOnce = Wait(SkinResourceManager::WaitSkinLoadingDone(a), loaded);
  EXPECT_TRUE(loaded);
}

TEST_F(SkinResourcesTest, AskingAboutASkinNeverPutToLoadingStartsItsLoads) {
  // The preview asks about a skin a game's close released: it loads again rather than failing.
  EXPECT_FALSE(SkinResourceManager::HasLoads(*a));
  EXPECT_FALSE(SkinResourceManager::IsSkinLoadingDone(a));
  EXPECT_TRUE(SkinResourceManager::HasLoads(*a));
  bool done = false;
  auto waitB = Wait(SkinResourceManager::WaitSkinLoadingDone(b), done);
  backend.Step(110);
  EXPECT_TRUE(done);
  EXPECT_TRUE(SkinResourceManager::IsSkinLoadingDone(a));
  EXPECT_EQ(Loads(*a), 2);
  EXPECT_EQ(Loads(*b), 2);
}

}  // namespace
