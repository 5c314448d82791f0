// The cloud start-up at boot and the cloud identity: loggers only with a usable
// analytics service, the push token awaited whatever happens, tokens never logged.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/records/DebugModeSettings.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/settings/SettingsStore.h"
#include "platform/analytics/Analytics.h"
#include "platform/cloud/CloudSettings.h"
#include "platform/messaging/Messaging.h"
#include "platform/social/SocialLogin.h"
#include "shell/boot/cloud/CloudServicesLoader.h"
#include "shell/boot/cloud/UserIdentityManager.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using platform::DependencyStatus;

// Analytics, messaging and debug settings are reached through static calls, so what one test
// leaves there would reach the next. The constructor and the destructor both reset them. The
// loader sits on an object in the persistent scene of an engine that belongs to the fixture.
class CloudStartTest : public ::testing::Test {
 protected:
  CloudStartTest() {
    platform::Analytics::ClearRecorded();
    platform::Messaging::Reset();
    zolt::DebugModeSettings::Shutdown();
    root = &backend.engine().PersistentScene().CreateObject("CloudServices");
    loader = &root->AddComponent<zolt::CloudServicesLoader>();
    // The three loggers are switched off before the start-up runs, so a child found active
    // afterwards was switched on by it. They are stored in this order, and Active() reports them
    // in the same order.
    for (const char* name : {"CloudAnalyticsEventLogger", "GameEventLogger", "UserActivityEventLogger"}) {
      engine::GameObject& child = root->AddChild(name);
      child.SetActive(false);
      children.push_back(&child);
    }
  }
  ~CloudStartTest() override {
    platform::Analytics::ClearRecorded();
    platform::Messaging::Reset();
    zolt::DebugModeSettings::Shutdown();
  }
  // Runs the start-up to its end.
  bool Load() {
    // Load gives the start-up at most ten frames. A false result means it was still running after
    // them. A fault is only recorded as a failed expectation and true is still returned, so
    // ASSERT_TRUE(Load()) stops a test on a hang but not on a fault.
    auto task = loader->Load();
    for (int i = 0; i < 10 && !task.IsDone(); ++i) backend.Step();
    if (!task.IsDone()) return false;
    EXPECT_FALSE(task.IsFaulted());
    return true;
  }
  std::vector<bool> Active() {
    std::vector<bool> out;
    for (auto* c : children) out.push_back(c->activeSelf());
    return out;
  }

  // Members are destroyed after the destructor body, so the static state is reset while the engine
  // is still alive. The raw pointers below refer to objects of this engine and own nothing.
  engine::HeadlessBackend backend{{"", 1, false}};
  engine::GameObject* root = nullptr;
  zolt::CloudServicesLoader* loader = nullptr;
  std::vector<engine::GameObject*> children;
};

TEST_F(CloudStartTest, AvailableServiceSwitchesTheLoggersOnAndSetsTheDebugProperty) {
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    // Recorded analytics are cleared in each round, so a "false" left by the first round cannot be
    // taken for the second round's answer.
    platform::Analytics::ClearRecorded();
    zolt::DebugModeSettings::Shutdown();
    // The flag is stored before Bind, so the settings bound for this round start from it: 0 has to
    // give the property "false", and 1 has to give "true".
    engine::Settings::SetInt(zolt::DebugModeSettings::kDebugFlagKey, debug ? 1 : 0);
    zolt::DebugModeSettings::Bind(false);
    platform::Messaging::Script(platform::Messaging::Outcome::Token, "tok-9f8e7d-secret");
    LogCapture logs;
    ASSERT_TRUE(Load());
    EXPECT_EQ(platform::Analytics::LogLevel(), platform::AnalyticsLogLevel::Warning);
    EXPECT_EQ(platform::Analytics::UserProperty("debug"), debug ? "true" : "false");
    EXPECT_EQ(Active(), (std::vector<bool>{true, true, true}));
    // At least one, not exactly one: messaging is not reset between the two rounds, so the count
    // may still include the first round's request.
    EXPECT_GE(platform::Messaging::TokenRequests(), 1);
    // The capture was opened before Load, so the search covers the whole start-up. A substring
    // search also finds the token inside a longer message.
    for (const auto& e : logs.Entries()) EXPECT_EQ(e.text.find("tok-9f8e7d-secret"), std::string::npos) << e.text;
  }
}

TEST_F(CloudStartTest, AnUnavailableServiceLeavesTheLoggersOffAndTheBootGoesOn) {
  platform::Analytics::ScriptDependencyStatus(DependencyStatus::UnavailableUpdating);
  LogCapture logs;
  ASSERT_TRUE(Load());
  EXPECT_EQ(Active(), (std::vector<bool>{false, false, false}));
  // An absent property is different from "false": with the service unavailable, nothing may be set
  // at all.
  EXPECT_FALSE(platform::Analytics::UserProperty("debug").has_value());
  EXPECT_TRUE(logs.ContainsSubstring(LogLevel::Error, platform::ToString(DependencyStatus::UnavailableUpdating)));
  EXPECT_EQ(platform::Messaging::TokenRequests(), 1);  // asked all the same
}

TEST_F(CloudStartTest, AFailedOrCancelledTokenRequestDoesNotFailTheStart) {
  for (auto outcome : {platform::Messaging::Outcome::Failure, platform::Messaging::Outcome::Cancel}) {
    // The previous outcome is dropped before the next one is scripted, so each round sees only its
    // own.
    platform::Messaging::Reset();
    platform::Messaging::Script(outcome, "no token service");
    // The fault check inside Load is what shows that a failed or cancelled request did not spread
    // to the start-up task.
    ASSERT_TRUE(Load());
  }
}

// The identity manager and the login and cloud settings are also static. The pool id has to be set
// before Initialize, so the constructor does it for every test here.
class IdentityTest : public ::testing::Test {
 protected:
  IdentityTest() {
    platform::SocialLogin::Reset();
    platform::CloudSettings::Reset();
    // The region at the front of the id differs from us-east-1, so a region taken from the id
    // would fail the region checks.
    zolt::UserIdentityManager::SetIdentityPoolId("eu-west-2:12345678-abcd-4ef0-9abc-0123456789ab");
  }
  ~IdentityTest() override {
    // The manager is shut down first, while the login and cloud settings still hold the test's
    // state.
    zolt::UserIdentityManager::Shutdown();
    platform::SocialLogin::Reset();
    platform::CloudSettings::Reset();
  }
  engine::HeadlessBackend backend{{"", 1, false}};
};

TEST_F(IdentityTest, TheGuestCredentialsAreInUsEast1AndAKnownLoginIsAddedWhenReady) {
  // The login exists before Initialize, so its token has to arrive without any call to
  // SocialLogin(). The region is checked before a frame runs, the login only after three.
  platform::SocialLogin::ScriptLoggedIn(platform::AccessToken{"secret-access-1", "u1"});
  LogCapture logs;
  zolt::UserIdentityManager::Initialize();
  platform::GuestCredentials* credentials = zolt::UserIdentityManager::Credentials();
  ASSERT_NE(credentials, nullptr);
  EXPECT_EQ(platform::CloudSettings::DefaultRegion().systemName, "us-east-1");
  EXPECT_EQ(credentials->Region().systemName, "us-east-1");
  backend.RunFrames(3);
  const std::string provider = platform::SocialLogin::ProviderKey();
  // This has to stop the test on failure, because at() below throws for a missing key.
  ASSERT_TRUE(credentials->HasLogin(provider));
  EXPECT_EQ(credentials->Logins().at(provider), "secret-access-1");
  for (const auto& e : logs.Entries()) EXPECT_EQ(e.text.find("secret-access-1"), std::string::npos) << e.text;
}

TEST_F(IdentityTest, AnInteractiveLoginAddsItsTokenAndACancelledOneChangesNothing) {
  zolt::UserIdentityManager::Initialize();
  backend.RunFrames(3);
  platform::GuestCredentials* credentials = zolt::UserIdentityManager::Credentials();
  const std::string provider = platform::SocialLogin::ProviderKey();
  EXPECT_FALSE(credentials->HasLogin(provider));

  platform::SocialLogin::ScriptNextLogin(platform::SocialLogin::Outcome::Cancel, "user cancelled");
  // One capture spans the cancelled and the successful login, so the token search at the end
  // covers both.
  LogCapture logs;
  zolt::UserIdentityManager::SocialLogin();
  backend.RunFrames(3);
  EXPECT_FALSE(credentials->HasLogin(provider));
  EXPECT_TRUE(logs.ContainsSubstring(LogLevel::Info, "user cancelled"));

  platform::SocialLogin::ScriptNextLogin(platform::SocialLogin::Outcome::Success, "secret-access-2");
  zolt::UserIdentityManager::SocialLogin();
  backend.RunFrames(3);
  EXPECT_EQ(platform::SocialLogin::LastPermissions(), (std::vector<std::string>{"email"}));
  ASSERT_TRUE(credentials->HasLogin(provider));
  EXPECT_EQ(credentials->Logins().at(provider), "secret-access-2");
  for (const auto& e : logs.Entries()) EXPECT_EQ(e.text.find("secret-access-2"), std::string::npos) << e.text;
}

TEST_F(IdentityTest, AMalformedPoolIdLeavesNoCredentialsWithAWarning) {
  // A good id comes first so that there are credentials to lose. The second Initialize runs
  // without a Shutdown in between, so it has to drop them itself.
  zolt::UserIdentityManager::Initialize();
  ASSERT_NE(zolt::UserIdentityManager::Credentials(), nullptr);
  zolt::UserIdentityManager::SetIdentityPoolId("not-a-pool");
  LogCapture logs;
  zolt::UserIdentityManager::Initialize();
  EXPECT_EQ(zolt::UserIdentityManager::Credentials(), nullptr) << "an earlier run's credentials are not kept";
  EXPECT_TRUE(logs.ContainsSubstring(LogLevel::Warning, "Cloud identity not set up"));
}

}  // namespace
