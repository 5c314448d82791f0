// The app booted as `zolt --headless` boots it: the boot steps load the records and
// write what they own, the stored mute switch applies, the first run starts the
// tutorial game, a returning player reaches the home, and offline the boot waits.
#include "tests/app/app_support.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"

namespace {

using apptest::Placement;

class AppBootTest : public apptest::AppFixture {
 protected:
  static float MasterVolume() {
    float db = 1;
    engine::AudioSystem::Current().mixer().GetFloat("master_volume", db);
    return db;
  }
};

TEST_F(AppBootTest, AReturningPlayerBootsToTheHomeWithTheRecordsLoaded) {
  Start(true, true);
  FramesUntil(Placement::HOME);
  ASSERT_FALSE(failure_->failed()) << failure_->message();
  EXPECT_FALSE(log_.ContainsSubstring(engine::LogLevel::Error, "the boot stopped"));
  EXPECT_TRUE(log_.ContainsSubstring(engine::LogLevel::Info, "Booting process took"));
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::HOME);
  EXPECT_EQ(zolt::NormalGameServices::Current()->loading.LoadingCount().Value(), 0);
  // What the boot owns is written: the version, the stocks (default skins given).
  EXPECT_FALSE(engine::Settings::GetString("game_version", "").empty());
  EXPECT_TRUE(Korvi::Save::SaveManager::HaveSaveFile("inventory_stocks"));
  EXPECT_FLOAT_EQ(MasterVolume(), -80.0f);
  Close();

  // The next boot reads them back; the switch turned off by then leaves it unmuted.
  Start(true, false);
  FramesUntil(Placement::HOME);
  ASSERT_FALSE(failure_->failed()) << failure_->message();
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::HOME);
  EXPECT_FLOAT_EQ(MasterVolume(), 0.0f);
}

TEST_F(AppBootTest, AFirstRunGoesStraightIntoTheTutorialGame) {
  Start(false, false);
  FramesUntil(Placement::INGAME);
  ASSERT_FALSE(failure_->failed()) << failure_->message();
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::INGAME);
}

TEST_F(AppBootTest, OfflineTheBootWaitsAtTheConnectMessage) {
  platform::Reachability::Set(platform::NetworkReachability::NotReachable);
  Start(true, false);
  Frames(300);
  EXPECT_FALSE(log_.ContainsSubstring(engine::LogLevel::Info, "Version Checked"));
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::LOADING);
  EXPECT_EQ(zolt::NormalGameServices::Current()->loading.LoadingMessage().Value(), "boot_connect_to_the_internet");
  // Back online: the boot goes on within a second and reaches the home.
  platform::Reachability::Set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  FramesUntil(Placement::HOME);
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::HOME);
}

}  // namespace
