// A player's profile across a quit and a new start of the app, and a profile of an
// older version migrated on its first start of this one.
#include "tests/app/app_support.h"

#include "core/records/HighScoreManager.h"
#include "core/records/InGameConfig.h"
#include "core/scoring/ScoreController.h"
#include "engine/scene/Scene.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/economy/currency/CurrencyType.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/items/SimpleItem.h"
#include "framework/economy/items/SimpleItemAssets.h"
#include "framework/time/VersionManager.h"
#include "shell/boot/SkinSystemBoot.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/IntegratedSkin.h"

namespace {

using apptest::Placement;

constexpr int kWoodSkinId = 1001;  // sold for coins; not a starter skin

class AppRestartTest : public apptest::AppFixture {
 protected:
  // What the test reads back at the next start.
  struct Profile {
    int coins = 0, sCoins = 0, rerolls = 0, rotations = 0, highScore = 0, equippedSkin = 0, score = 0;
    std::vector<std::string> board;
  };

  Korvi::Currency::CurrencyManager& Currencies() { return Services().currencies->Manager(); }
  const Korvi::Currency::CurrencyType& Currency(const char* name) { return Services().currencies->Get(name); }
  const Korvi::ItemSystem::SimpleItem& Item(const char* name) { return Services().items->Get(name); }
  zolt::Equipment& Equipment() {
    return engine().PersistentScene().FindComponent<zolt::SkinSystemBoot>()->GetEquipment();
  }
  static std::shared_ptr<zolt::IntegratedSkin> Skin(int id) {
    for (const auto& s : zolt::SkinManager::GetAllSkins())
      if (s->Id() == id) return s;
    return nullptr;
  }
  int EquippedSkinId() {
    auto item = Equipment().GetItem("skin");
    return item ? item->Id() : 0;
  }
  Profile Records() {
    Profile p;
    p.coins = Currencies().GetAmount(Currency("coin"));
    p.sCoins = Currencies().GetAmount(Currency("s_coin"));
    p.rerolls = Services().inventory->GetStock(Item("reroll"));
    p.rotations = Services().inventory->GetStock(Item("rotation"));
    p.highScore = Services().highScores->GlobalHighScore().Value();
    p.equippedSkin = EquippedSkinId();
    return p;
  }
};

TEST_F(AppRestartTest, EveryRecordOfAPlayedAndQuitProfileIsReadBackAtTheNextStart) {
  Start(true, false);
  ASSERT_TRUE(FramesUntil(Placement::HOME));
  ASSERT_FALSE(failure_->failed()) << failure_->message();

  // The profile: coins of both kinds, items, a bought skin in use, a best score.
  Currencies().Gain(Currency("coin"), 1234, -1, 0);
  Currencies().Gain(Currency("s_coin"), 7, -1, 0);
  Services().inventory->Obtain(Item("reroll"), 3, -1);
  Services().inventory->Obtain(Item("rotation"), 2, -1);
  std::shared_ptr<zolt::IntegratedSkin> wood = Skin(kWoodSkinId);
  ASSERT_NE(wood, nullptr);
  ASSERT_NE(EquippedSkinId(), kWoodSkinId);
  Services().inventory->Obtain(*wood, 1, -1);
  Equipment().EquipItem("skin", wood);
  Services().highScores->RecordHighScore(4321, 100);

  // A Normal game, a few moves in, still running when the app quits.
  Play();
  Place(3);
  Profile before = Records();
  before.board = BoardRows();
  before.score = game_.score->CurrentScore().Value();
  ASSERT_NE(before.board, std::vector<std::string>(before.board.size(), std::string(before.board[0].size(), '.')));
  EXPECT_EQ(before.equippedSkin, kWoodSkinId);
  EXPECT_EQ(before.highScore, 4321);
  EXPECT_GE(before.coins, 1234);
  EXPECT_GE(before.rerolls, 3);
  Close();

  Start(true, false);
  ASSERT_TRUE(FramesUntil(Placement::HOME));
  ASSERT_FALSE(failure_->failed()) << failure_->message();
  const Profile after = Records();
  EXPECT_EQ(after.coins, before.coins);
  EXPECT_EQ(after.sCoins, before.sCoins);
  EXPECT_EQ(after.rerolls, before.rerolls);
  EXPECT_EQ(after.rotations, before.rotations);
  EXPECT_EQ(after.highScore, 4321);
  EXPECT_EQ(after.equippedSkin, kWoodSkinId);
  // The play button continues the quit game on its board and score.
  EXPECT_TRUE(Korvi::Save::SaveManager::HaveSaveFile("env_normal0"));
  Play();
  EXPECT_EQ(BoardRows(), before.board);
  EXPECT_EQ(game_.score->CurrentScore().Value(), before.score);
}

TEST_F(AppRestartTest, AProfileOf170MigratesOnItsFirstStartOfThisVersionOnly) {
  // The build is at least the newest version a migration names.
  ASSERT_GE(Korvi::VersionManager::CompareVersion(ZOLT_VERSION, "1.11.0"), 0);
  Start([] {
    engine::Settings::SetInt("tutorial_done", 1);
    engine::Settings::SetString("game_version", "1.7.0");
    engine::Settings::SetInt("play_counter", 7);
    engine::Settings::SetInt("game_over_counter", 0);
    engine::Settings::SetInt("noads", 1);  // the no-ads purchase of the old version
  });
  ASSERT_TRUE(FramesUntil(Placement::HOME));
  ASSERT_FALSE(failure_->failed()) << failure_->message();
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info,
                            std::string("Version Checked :: Current - ") + ZOLT_VERSION + ", Last - 1.7.0"));
  EXPECT_EQ(engine::Settings::GetString("game_version", ""), ZOLT_VERSION);
  // 1.8.0: the old purchase becomes the item, the play count the game-over count;
  // 1.11.0: the features of the granted unlock items are switched on and saved.
  EXPECT_EQ(Services().inventory->GetStock(Item("noads")), 1);
  EXPECT_EQ(engine::Settings::GetInt("game_over_counter", -1), 7);
  EXPECT_TRUE(Services().config->DailyChallengeUnlocked());
  EXPECT_TRUE(Services().config->FooterPanelUnlocked());
  EXPECT_FALSE(Services().config->DailyPlantUnlocked());  // rank 4 or less
  // Changes after the migration, which a second run must not undo.
  ASSERT_TRUE(Services().inventory->Consume(Item("noads"), 1, -1));
  Close();

  log_.Clear();
  Start([] { engine::Settings::SetInt("play_counter", 9); });
  ASSERT_TRUE(FramesUntil(Placement::HOME));
  ASSERT_FALSE(failure_->failed()) << failure_->message();
  EXPECT_TRUE(log_.Contains(engine::LogLevel::Info, std::string("Version Checked :: Current - ") + ZOLT_VERSION +
                                                        ", Last - " + ZOLT_VERSION));
  EXPECT_EQ(Services().inventory->GetStock(Item("noads")), 0);
  EXPECT_EQ(engine::Settings::GetInt("game_over_counter", -1), 7);
  EXPECT_TRUE(Services().config->DailyChallengeUnlocked());
  EXPECT_TRUE(Services().config->FooterPanelUnlocked());
}

}  // namespace
