// The skin system booted over the app's records with the shipped catalogue: the
// owned skins' bonus in a Normal game's score, the equipped skin restored at the
// next start, and skin parts released when a game closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/events/ScoreEvents.h"
#include "core/gameflow/GameStarter.h"
#include "core/records/InGameConfig.h"
#include "core/scoring/IScoreBonusProvider.h"
#include "core/scoring/ScoreController.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/economy/items/Inventory.h"
#include "shell/boot/SkinSystemBoot.h"
#include "skin_model/loading/SkinUnlockCondition.h"
#include "skin_model/loading/SkinUnlockConditionTable.h"
#include "skin_model/model/SkinInfoTable.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/SkinResourceManager.h"
#include "tests/core/gameflow_support.h"

namespace {

constexpr int kDefaultSkin = 1000, kWood = 1001, kNeon = 1002, kRoyal = 1003;

struct Config : zolt::InGameConfig {
  bool footer = false;
  bool WowEffectOn() const override { return false; }
  void SetWowEffectOn(bool) override {}
  bool LevelUpEffectOn() const override { return false; }
  void SetLevelUpEffectOn(bool) override {}
  bool DailyChallengeUnlocked() const override { return false; }
  bool FooterPanelUnlocked() const override { return footer; }
  bool DailyPlantUnlocked() const override { return false; }
  bool AdsRemoved() const override { return false; }
  bool AdsEnabled() const override { return false; }
  void Initialize() override {}
  void UnlockDailyChallenge() override {}
  void UnlockFooterPanel() override { footer = true; }
  void UnlockDailyPlant() override {}
};

// Each placement's points as published, with the level factor it was scored at.
struct ScoreLog {
  ScoreLog() {
    zolt::EventBroadcaster::Subscribe<zolt::GetScoreEvent>(this, &ScoreLog::OnScore);
    zolt::EventBroadcaster::Subscribe<zolt::InGameLevelUp>(this, &ScoreLog::OnLevelUp);
  }
  ~ScoreLog() {
    zolt::EventBroadcaster::Unsubscribe<zolt::GetScoreEvent>(this, &ScoreLog::OnScore);
    zolt::EventBroadcaster::Unsubscribe<zolt::InGameLevelUp>(this, &ScoreLog::OnLevelUp);
  }
  void OnLevelUp(const zolt::InGameLevelUp& e) { level = e.level; }
  void OnScore(const zolt::GetScoreEvent& e) {
    // A placement's level-ups come before its score event; it was scored at the level before.
    raw.push_back((e.Detail.defaultScore + e.Detail.comboScore) * std::min(levelBefore, 10));
    paid.push_back(e.Detail.scoreSum);
    levelBefore = level;
  }
  int level = 1, levelBefore = 1;
  std::vector<int> raw, paid;
};

class SkinGameTest : public gameflowtest::GameFixture {
 protected:
  // A new run: records, the skin system, then (when asked) the game.
  void BootSkins() {
    Boot();
    zolt::NormalGameServices& services = zolt::NormalGameServices::Boot();
    services.config = &config;
    skins = &engine().PersistentScene().CreateObject("Skins").AddComponent<zolt::SkinSystemBoot>();
    skins->Boot(services);
  }
  Korvi::ItemSystem::Inventory& Stock() { return *zolt::NormalGameServices::Current()->inventory; }
  std::shared_ptr<zolt::IntegratedSkin> SkinOf(int id) { return skins->Table().FindById(id)->skin; }
  int Equipped() { return skins->GetEquipment().GetItem("skin")->Id(); }

  Config config;
  zolt::SkinSystemBoot* skins = nullptr;
};

TEST_F(SkinGameTest, TheOwnedSkinsBonusIsInTheScoreOnceTheFooterIsUnlocked) {
  const struct Case {
    bool footer;
    int percent;
  } cases[] = {{true, 8}, {false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.footer ? "footer unlocked" : "footer locked");
    config.footer = c.footer;
    BootSkins();
    Stock().Obtain(*SkinOf(kNeon), 1, -1);  // bought during the run: Special, 5 % beside the default's 3 %
    EXPECT_EQ(skins->Bonus().GetTotalBonus(), 8);
    ScoreLog log;
    Open(true);
    ASSERT_EQ(p.score->ScoreBonusProviders().size(), c.footer ? 1u : 0u);
    if (c.footer) {
      EXPECT_EQ(p.score->ScoreBonusProviders()[0]->Id(), "skin");
    }
    Play(12);
    ASSERT_EQ(log.paid.size(), 12u);
    // The bonus and its carried fraction, placement by placement.
    float residue = 0;
    int bonusPaid = 0;
    for (size_t i = 0; i < log.raw.size(); ++i) {
      float x = static_cast<float>(c.percent) * 0.01f * static_cast<float>(log.raw[i]) + residue;
      int b = 0;
      residue = x;
      if (x >= 1) {
        b = static_cast<int>(std::floor(x));
        residue = x - static_cast<float>(b);
      }
      EXPECT_EQ(log.paid[i], log.raw[i] + b) << i;
      bonusPaid += b;
    }
    if (c.footer) EXPECT_GT(bonusPaid, 0);
    else EXPECT_EQ(bonusPaid, 0);
    Close();
  }
}

// The skin step itself says what each sold skin costs: the shop, the collection and
// the missions' prices can ask before any home is built.
TEST_F(SkinGameTest, TheBootStepKnowsWhatEachSoldSkinCosts) {
  zolt::SkinUnlockConditionTable::ClearForTests();
  BootSkins();
  int sold = 0;
  for (const zolt::SkinInfo& info : skins->Table().skinInfos) {
    SCOPED_TRACE(info.skin->Id());
    const bool isSold = info.purchaseCondition == zolt::PurchaseCondition::Currency;
    const auto condition = zolt::SkinUnlockConditionTable::GetCondition(info.skin->Id());
    EXPECT_EQ(dynamic_cast<zolt::UnlockByPurchase*>(condition.get()) != nullptr, isSold);
    sold += isSold;
  }
  EXPECT_GT(sold, 0);
  zolt::SkinUnlockConditionTable::ClearForTests();
}

TEST_F(SkinGameTest, TheEquippedSkinIsRestoredAndPartsGoWhenTheGameCloses) {
  BootSkins();
  EXPECT_EQ(Equipped(), kDefaultSkin);
  Stock().Obtain(*SkinOf(kWood), 1, -1);
  skins->GetEquipment().EquipItem("skin", SkinOf(kWood));
  Open(true);
  // The board draws with the equipped skin's cell.
  const auto* cell = p.board->GetBlockCellObject(0, 0)->gameObject().GetComponentInChildren<engine::SpriteRenderer>();
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->sprite(), SkinOf(kWood)->Theme()->cell.Resolve());

  // A skin previewed meanwhile, and the first skin of the run, are released by the close.
  zolt::SkinResourceManager::LoadSkin(SkinOf(kRoyal));
  Frames(2);
  ASSERT_TRUE(SkinOf(kRoyal)->Theme());
  auto closing = zolt::GameStarter::CloseCurrentGame();
  ASSERT_TRUE(backend_->RunUntil([&] { return closing.IsDone(); }, 600));
  for (int id : {kRoyal, kDefaultSkin}) {
    EXPECT_FALSE(SkinOf(id)->Theme()) << id;
    EXPECT_FALSE(SkinOf(id)->Block()) << id;
    EXPECT_FALSE(zolt::SkinResourceManager::HasLoads(*SkinOf(id))) << id;
  }
  EXPECT_TRUE(SkinOf(kWood)->Theme() && SkinOf(kWood)->Block());
  Close();

  BootSkins();
  EXPECT_EQ(Equipped(), kWood);
  Stock().Consume(*SkinOf(kWood), 1, 0);  // no longer owned
  Close();

  // Recorded as the last owned skin, but not owned: the default comes back.
  BootSkins();
  EXPECT_EQ(Equipped(), kDefaultSkin);
}

}  // namespace
