/*
 * Checks the vibration patterns against a recording device, and the debug-mode flag against the
 * settings store. For vibration, a test installs a device with a given system string, calls the
 * patterns and compares the calls that reached the device. The vibration switch and the debug flag
 * are both kept in the settings, so shutting down and initializing again, or binding again, stands
 * in for a new run.
 */
#include <gtest/gtest.h>

#include "core/records/DebugModeSettings.h"
#include "core/records/Vibration.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/settings/SettingsStore.h"
#include "platform/device/Vibrator.h"

using platform::Vibrator;
using Call = Vibrator::Call;
using Kind = Call::Kind;

namespace {

class VibrationTest : public ::testing::Test {
 protected:
  // Vibration is static and may still be set up for an earlier device. The new device goes in
  // first and the Shutdown and Init after it, so that Init meets the new system string. The new
  // device starts with no calls.
  void Install(bool mobile, const std::string& os) {
    device_ = std::make_shared<Vibrator>(mobile, os);
    Vibrator::SetDevice(device_);
    zolt::Vibration::Shutdown();
    zolt::Vibration::Init();
  }
  void TearDown() override {
    zolt::Vibration::Shutdown();
    Vibrator::SetDevice(nullptr);
  }
  engine::Engine engine_{{"", 1, false}};
  std::shared_ptr<Vibrator> device_;
};

TEST_F(VibrationTest, PatternsByVersion) {
  // Android has vibration effects with an amplitude from API 26 on. The API 25 row therefore
  // expects plain durations and a pattern without amplitudes.
  struct Case {
    std::string os;
    std::vector<Call> calls;
  } cases[] = {
      {"Android OS 8.0.0 / API-26 (OPR6)",
       {{Kind::OneShot, {50}, {30}, -1}, {Kind::OneShot, {100}, {30}, -1},
        {Kind::Waveform, {0, 50, 50, 50}, {0, 30, 30, 30}, -1}}},
      {"Android OS 7.1.1 / API-25 (NMF26)",
       {{Kind::Duration, {50}, {}, -1}, {Kind::Duration, {100}, {}, -1}, {Kind::Pattern, {0, 50, 50, 50}, {}, -1}}},
  };
  for (const Case& c : cases) {
    Install(true, c.os);
    zolt::Vibration::VibratePop();
    zolt::Vibration::VibratePeek();
    zolt::Vibration::VibrateNope();
    EXPECT_EQ(device_->Calls(), c.calls) << c.os;
  }
  // Left from the last case, whose string says API-25.
  EXPECT_EQ(zolt::Vibration::AndroidVersion(), 25);
}

TEST_F(VibrationTest, SwitchIsStoredAndGatesEveryPattern) {
  Install(true, "Android OS 9 / API-28");
  EXPECT_TRUE(zolt::Vibration::VibrationOn().Value());  // first start
  zolt::Vibration::SetVibrationOn(false);
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(engine::Settings::GetInt(zolt::Vibration::kVibrationOnKey, -1), 0);
  zolt::Vibration::VibratePeek();
  zolt::Vibration::Vibrate();
  EXPECT_TRUE(device_->Calls().empty());
  zolt::Vibration::Shutdown();  // a new run reads the stored switch
  zolt::Vibration::Init();
  EXPECT_FALSE(zolt::Vibration::IsVibrationAvailable());
  zolt::Vibration::SetVibrationOn(true);
  zolt::Vibration::VibratePeek();
  // One call in all, so the two made while the switch was off left nothing behind to be played
  // later.
  EXPECT_EQ(device_->Calls().size(), 1u);
  EXPECT_TRUE(zolt::Vibration::HasVibrator());
}

TEST_F(VibrationTest, NothingOffThePhone) {
  Install(false, "Linux");
  zolt::Vibration::VibratePop();
  // Cancel is held back off the phone too, not just the patterns.
  zolt::Vibration::Cancel();
  EXPECT_TRUE(device_->Calls().empty());
  EXPECT_FALSE(zolt::Vibration::HasVibrator());
  EXPECT_EQ(zolt::Vibration::AndroidVersion(), 0);
}

TEST(DebugModeSettingsTest, BuildSwitchStoresTheFlagAndSettingItQuits) {
  // SetDebugMode asks the engine to quit, so the test uses an engine of its own.
  engine::Engine e({"", 1, false});
  zolt::DebugModeSettings::Bind(false);
  EXPECT_FALSE(zolt::DebugModeSettings::IsDebugMode());
  EXPECT_FALSE(engine::Settings::HasKey(zolt::DebugModeSettings::kDebugFlagKey));
  zolt::DebugModeSettings::SetDebugMode(false);  // already off: still stored, still quits
  EXPECT_EQ(engine::Settings::GetInt(zolt::DebugModeSettings::kDebugFlagKey, -1), 0);
  EXPECT_TRUE(e.quitRequested());
  // Binding with true overwrites the 0 stored a moment ago, while binding with false leaves the
  // stored flag alone.
  zolt::DebugModeSettings::Bind(true);
  EXPECT_TRUE(zolt::DebugModeSettings::IsDebugMode());
  EXPECT_EQ(engine::Settings::GetInt(zolt::DebugModeSettings::kDebugFlagKey), 1);
  zolt::DebugModeSettings::Bind(false);  // the stored flag holds
  EXPECT_TRUE(zolt::DebugModeSettings::IsDebugMode());
  zolt::DebugModeSettings::Shutdown();
}

}  // namespace
