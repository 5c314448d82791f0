#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/IDailyQuestManager.h"
#include "core/records/InGameConfigImpl.h"
#include "core/records/MigrationManager.h"
#include "core/records/PlayCounter.h"
#include "core/records/RankManager.h"
#include "core/records/RemoteConfigFetcher.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/SettingsStore.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/items/SimpleItem.h"
#include "framework/time/VersionManager.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "tests/core/records_support.h"

using Korvi::ItemSystem::Inventory;
using Korvi::ItemSystem::SimpleItem;
using zolt::InGameConfigImpl;

namespace {

struct FakeQuests : zolt::IDailyQuestManager {
  void SkipBeginnersQuest() override { ++skips; }
  int skips = 0;
};

class ConfigTest : public ::testing::Test {
 protected:
  ConfigTest() { Boot(); }
  void Boot() {
    platform::RemoteConfig::Instance().ResetForTests();
    zolt::RemoteConfigFetcher::SetDefaults();
    zolt::PlayCounter::Initialize();
    inventory_ = std::make_unique<Inventory>();
    inventory_->Initialize();
    config_ = std::make_unique<InGameConfigImpl>(*inventory_, noads_);
  }
  void Restart() {
    config_.reset();
    inventory_.reset();
    run_.Restart();
    Boot();
  }
  recordstest::Run run_;
  SimpleItem noads_{501, "noads", {}, 1};
  SimpleItem challengeKey_{502, "daily_challenge"};
  SimpleItem footerKey_{503, "footer_panel"};
  SimpleItem plantKey_{504, "daily_plant"};
  SimpleItem reroll_{505, "reroll"};
  std::unique_ptr<Inventory> inventory_;
  std::unique_ptr<InGameConfigImpl> config_;
};

TEST_F(ConfigTest, FirstRunDefaultsAndAdsFromTheSecondPlay) {
  config_->Initialize();
  EXPECT_FALSE(config_->DailyChallengeUnlocked());
  EXPECT_FALSE(config_->FooterPanelUnlocked());
  EXPECT_FALSE(config_->DailyPlantUnlocked());
  EXPECT_TRUE(config_->WowEffectOn());
  EXPECT_TRUE(config_->LevelUpEffectOn());
  EXPECT_FALSE(config_->AdsRemoved());
  EXPECT_FALSE(config_->AdsEnabled());
  int updates = 0;
  auto sub = config_->OnUpdated.Subscribe([&] { ++updates; });
  zolt::PlayCounter::IncreasePlayCount();
  EXPECT_FALSE(config_->AdsEnabled());
  zolt::PlayCounter::IncreasePlayCount();
  EXPECT_TRUE(config_->AdsEnabled());
  EXPECT_EQ(engine::Settings::GetInt("ads_enabled"), 1);
  EXPECT_EQ(updates, 0);
}

TEST_F(ConfigTest, APlayerWithEnoughPlaysGetsAdsAtStart) {
  engine::Settings::SetInt("play_counter", 5);
  zolt::PlayCounter::Initialize();
  config_->Initialize();
  EXPECT_TRUE(config_->AdsEnabled());
}

TEST_F(ConfigTest, OnlyNoAdsStockChangesRaiseUpdates) {
  config_->Initialize();
  int updates = 0;
  auto sub = config_->OnUpdated.Subscribe([&] { ++updates; });
  inventory_->Obtain(reroll_, 3, -1);
  EXPECT_EQ(updates, 0);
  inventory_->Obtain(noads_, 1, -1);
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(config_->AdsRemoved());
  inventory_->Consume(noads_, 1, -1);
  EXPECT_EQ(updates, 2);
  EXPECT_FALSE(config_->AdsRemoved());
}

TEST_F(ConfigTest, UnlocksAreSavedAtOnceAndSurviveARestart) {
  config_->Initialize();
  int updates = 0;
  auto sub = config_->OnUpdated.Subscribe([&] { ++updates; });
  config_->UnlockFooterPanel();
  config_->UnlockFooterPanel();
  config_->UnlockDailyPlant();
  config_->SetWowEffectOn(false);
  EXPECT_EQ(updates, 4);
  Restart();
  config_->Initialize();
  EXPECT_TRUE(config_->FooterPanelUnlocked());
  EXPECT_TRUE(config_->DailyPlantUnlocked());
  EXPECT_FALSE(config_->DailyChallengeUnlocked());
  EXPECT_TRUE(config_->WowEffectOn());  // per run

  Korvi::Save::SaveDict partial{{"daily_challenge", true}, {"other", int32_t{3}}};
  config_->Load(&partial);
  EXPECT_TRUE(config_->DailyChallengeUnlocked());
  EXPECT_TRUE(config_->FooterPanelUnlocked());
}

class MigrationTest : public ConfigTest {
 protected:
  // Starts the app at `running` after `previous`, with the player at `rank`.
  void Migrate(const std::string& previous, const std::string& running, int rank = 1) {
    engine::Settings::SetString("game_version", previous);
    Korvi::VersionManager::CheckVersion(running);
    rankManager_ = std::make_unique<zolt::RankManager>(nullptr, nullptr);
    Korvi::Save::SaveDict r{{"rank", static_cast<int16_t>(rank)}, {"removed", uint32_t{0}}};
    rankManager_->Load(&r);
    config_->Initialize();
    auto& go = run_.backend().engine().CreateObject("MigrationManager");
    auto& m = go.AddComponent<zolt::MigrationManager>();
    m._inventory = inventory_.get();
    m._dailyChallenge = &challengeKey_;
    m._footerPanel = &footerKey_;
    m._noads = &noads_;
    m._dailyPlant = &plantKey_;
    m._dailyQuestManager = &quests_;
    m._rankManager = rankManager_.get();
    m._ingameConfig = config_.get();
    auto task = m.Load();
    ASSERT_TRUE(task.IsDone());
    task.Result();
  }
  FakeQuests quests_;
  std::unique_ptr<zolt::RankManager> rankManager_;
};

TEST_F(MigrationTest, AnOldPlayerGetsEverythingOnceAndItIsKept) {
  engine::Settings::SetInt("noads", 1);
  engine::LogCapture log;
  Migrate("1.7.2", "1.11.0", 5);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "MigrationManager :: Start loading"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "MigrationManager :: Loading done"));
  EXPECT_EQ(quests_.skips, 1);
  EXPECT_EQ(inventory_->GetStock(noads_), 1);
  EXPECT_TRUE(config_->DailyChallengeUnlocked());
  EXPECT_TRUE(config_->FooterPanelUnlocked());
  EXPECT_TRUE(config_->DailyPlantUnlocked());

  // The next start on the same version runs nothing again; the flags stay.
  Restart();
  Migrate("1.11.0", "1.11.0", 5);
  EXPECT_EQ(quests_.skips, 1);
  EXPECT_TRUE(config_->DailyChallengeUnlocked());
  EXPECT_TRUE(config_->DailyPlantUnlocked());
  EXPECT_EQ(inventory_->GetStock(challengeKey_), 1);
}

TEST_F(MigrationTest, StepsRunOnlyWhenTheirVersionIsCrossed) {
  Migrate("1.9.4", "1.11.0", 4);
  EXPECT_EQ(quests_.skips, 0);                      // 1.8.0 not crossed
  EXPECT_EQ(inventory_->GetStock(plantKey_), 0);    // rank 4 gets no plant
  EXPECT_FALSE(config_->DailyChallengeUnlocked());  // no key was ever obtained
  EXPECT_FALSE(config_->DailyPlantUnlocked());
}

TEST_F(MigrationTest, AFreshInstallRunsNoStep) {
  engine::Settings::DeleteKey("game_version");
  Korvi::VersionManager::CheckVersion("1.11.0");
  EXPECT_FALSE(Korvi::VersionManager::CheckVersionPassed("1.11.0"));
}

}  // namespace
