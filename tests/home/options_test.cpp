// The push switch and the options popup: what a fresh install subscribes, what
// turning it off stores and calls, and what the next start does; the popup's
// sound and vibration switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/Vibration.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/audio/AudioController.h"
#include "home/options/OptionPopup.h"
#include "home/options/PushMessageController.h"
#include "platform/messaging/Messaging.h"
#include "tests/home/daily_support.h"

namespace {

using zolt::PushMessageController;

// Sets up the push controller against a scripted messaging service that records its topic calls.
// Tests compare three things: the stored setting, the calls made and whether the topic ended up
// subscribed.
class PushTopic : public ::testing::Test, protected dailytest::FrameRig {
 protected:
  // Both the messaging service and the controller keep static state, which would otherwise carry
  // over from one test to the next.
  PushTopic() {
    platform::Messaging::Reset();
    PushMessageController::ResetForTests();
  }
  ~PushTopic() override { PushMessageController::ResetForTests(); }
  // The topic call completes over later frames, hence the three steps before a test looks at its
  // outcome.
  void StartController() {
    root->AddChild("Push").AddComponent<PushMessageController>();
    Step(3);
  }
  // Each entry is a sign and the topic: "+" for a subscribe, "-" for an unsubscribe, in the order
  // they were made.
  static std::vector<std::string> Calls() { return platform::Messaging::TopicCalls(); }
};

TEST_F(PushTopic, AFreshInstallSubscribesAndTurningOffStaysOffAtTheNextStart) {
  StartController();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"+defaultzolt"}));
  EXPECT_TRUE(platform::Messaging::IsSubscribed("defaultzolt"));

  PushMessageController::Unsubscribe();
  Step(3);
  // The default of -1 tells a stored 0, switched off, from a key that was never written.
  EXPECT_EQ(engine::Settings::GetInt("push_alarm_subscription", -1), 0);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"+defaultzolt", "-defaultzolt"}));
  EXPECT_FALSE(platform::Messaging::IsSubscribed("defaultzolt"));

  Restart();
  // Drops the controller's static state after the restart, so the "off" found below has to come
  // from the settings store.
  PushMessageController::ResetForTests();
  StartController();
  EXPECT_FALSE(PushMessageController::Subscribed().Value());
  // The call list runs on from before the restart. Its last entry still being an unsubscribe shows
  // that the new start did not subscribe again.
  EXPECT_EQ(Calls().back(), "-defaultzolt");
  EXPECT_FALSE(platform::Messaging::IsSubscribed("defaultzolt"));
}

TEST_F(PushTopic, AFailedCallIsForgottenAndTheNextChangeCallsAgain) {
  // Set before the controller exists, because its first subscribe goes out as it starts.
  platform::Messaging::ScriptTopicFailure(true);
  StartController();
  EXPECT_FALSE(platform::Messaging::IsSubscribed("defaultzolt"));
  platform::Messaging::ScriptTopicFailure(false);
  // Off and on again with no frame between them: both changes still have to reach the service, and
  // the record has to end as subscribed.
  PushMessageController::Unsubscribe();
  PushMessageController::Subscribe();
  Step(3);
  EXPECT_TRUE(platform::Messaging::IsSubscribed("defaultzolt"));
  // The failed subscribe at the start, then the unsubscribe and the subscribe.
  EXPECT_EQ(Calls().size(), 3u);
}

TEST_F(PushTopic, TokensAndMessagesAreLoggedWithoutTheTokenUntilTheControllerGoes) {
  // Capturing starts before the controller does, so that lines logged while it starts are searched
  // for the token too.
  engine::LogCapture log;
  platform::Messaging::Script(platform::Messaging::Outcome::Token, "tok-secret-123");
  engine::GameObject& go = root->AddChild("Push");
  go.AddComponent<PushMessageController>();
  Step(3);
  auto token = platform::Messaging::GetTokenAsync();
  Step(2);
  ASSERT_TRUE(token.IsDone());
  platform::Messaging::Deliver({"sender-7"});
  EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Info, "registration token"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Received a new message from: sender-7"));
  // Goes through the entries of every level, since a token in a debug or error line would be just
  // as much of a leak.
  for (const auto& e : log.Entries()) EXPECT_EQ(e.text.find("tok-secret-123"), std::string::npos) << e.text;

  run.backend().engine().Destroy(go);
  Step(1);
  // Only lines logged after the controller is gone may count for the last check.
  log.Clear();
  platform::Messaging::Deliver({"sender-8"});
  EXPECT_FALSE(log.ContainsSubstring(engine::LogLevel::Info, "sender-8"));
}

// Follows one switch both ways: the record sets the toggle at the opening, then the toggle changes
// the record, the marker object and the topic.
TEST_F(PushTopic, TheOptionsPushSwitchFollowsAndDrivesTheRecord) {
  StartController();
  // Only the push parts are filled in; the popup has to work with the remaining ones left at their
  // defaults.
  AddPopup(zolt::OptionPopup::kPopupId, [](engine::GameObject& go) {
    zolt::OptionPopup::Parts parts;
    parts.pushAlarmToggle = &go.AddChild("Push").AddComponent<engine::Toggle>();
    parts.pushAlarmToggleOn = &go.AddChild("PushOn");
    go.AddComponent<zolt::OptionPopup>(parts);
  });
  UIPopup* popup = frame->ShowPopup(zolt::OptionPopup::kPopupId);
  ASSERT_NE(popup, nullptr);
  Step(3);
  auto* toggle = popup->gameObject().FindChild("Push")->GetComponent<engine::Toggle>();
  engine::GameObject* on = popup->gameObject().FindChild("PushOn");
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(on->activeSelf());
  // Changing the toggle from code has to notify its listeners as a tap would, or nothing below
  // would change.
  toggle->SetIsOn(false);
  Step(3);
  EXPECT_FALSE(PushMessageController::Subscribed().Value());
  EXPECT_FALSE(on->activeSelf());
  EXPECT_EQ(Calls().back(), "-defaultzolt");
  EXPECT_EQ(zolt::OptionPopup::SupportUrl("help.example.org"), "https://help.example.org/hc/en-us");
}

// The sound switch follows the muted record, shown again at each opening, and
// mutes the master volume; the vibration switch follows and drives its record.
TEST_F(PushTopic, TheOptionsSoundAndVibrationSwitchesFollowAndDriveTheirRecords) {
  Korvi::AudioController audio;
  audio.Initialize();
  // Shutting down first drops any vibration state left from before, so that Init() starts over
  // from the store.
  zolt::Vibration::Shutdown();
  zolt::Vibration::Init();
  AddPopup(zolt::OptionPopup::kPopupId, [&audio](engine::GameObject& go) {
    zolt::OptionPopup::Parts parts;
    parts.audioController = &audio;
    parts.soundToggle = &go.AddChild("Sound").AddComponent<engine::Toggle>();
    parts.soundToggleOn = &go.AddChild("SoundOn");
    parts.vibrationToggle = &go.AddChild("Vibration").AddComponent<engine::Toggle>();
    parts.vibrationToggleOn = &go.AddChild("VibrationOn");
    go.AddComponent<zolt::OptionPopup>(parts);
  });
  UIPopup* popup = frame->ShowPopup(zolt::OptionPopup::kPopupId);
  ASSERT_NE(popup, nullptr);
  Step(3);
  // Captures the popup variable by reference, so after the reopening below the same helpers look
  // at the popup shown then.
  auto toggle = [&](const char* name) { return popup->gameObject().FindChild(name)->GetComponent<engine::Toggle>(); };
  auto shown = [&](const char* name) { return popup->gameObject().FindChild(name)->activeSelf(); };
  // Reads the mixer itself and not the controller's flag, so muting has to reach the actual output
  // level.
  auto master = [] {
    float db = 1;
    engine::AudioSystem::Current().mixer().GetFloat("master_volume", db);
    return db;
  };
  EXPECT_TRUE(toggle("Sound")->isOn());
  EXPECT_TRUE(shown("SoundOn"));
  EXPECT_TRUE(toggle("Vibration")->isOn());
  EXPECT_TRUE(shown("VibrationOn"));

  toggle("Sound")->SetIsOn(false);
  toggle("Vibration")->SetIsOn(false);
  Step(3);
  EXPECT_TRUE(audio.Muted());
  EXPECT_FLOAT_EQ(master(), Korvi::AudioController::kMutedDb);
  EXPECT_FALSE(shown("SoundOn"));
  EXPECT_FALSE(zolt::Vibration::VibrationOn().Value());
  EXPECT_EQ(engine::Settings::GetInt(zolt::Vibration::kVibrationOnKey, -1), 0);
  EXPECT_FALSE(shown("VibrationOn"));

  // Changed elsewhere (the pause menu's switches) while the popup was away.
  frame->ClosePopup(popup);
  // Lets the popup finish closing, so the two changes below really happen while it is away and
  // only the next opening can pick them up.
  Step(30);
  audio.Mute(false);
  zolt::Vibration::SetVibrationOn(true);
  popup = frame->ShowPopup(zolt::OptionPopup::kPopupId);
  Step(3);
  EXPECT_TRUE(toggle("Sound")->isOn());
  EXPECT_TRUE(shown("SoundOn"));
  EXPECT_FLOAT_EQ(master(), Korvi::AudioController::kUnmutedDb);
  EXPECT_TRUE(toggle("Vibration")->isOn());
  EXPECT_TRUE(shown("VibrationOn"));
  // The vibration record is static and outlives the fixture, so the test takes it down itself.
  zolt::Vibration::Shutdown();
}

}  // namespace
