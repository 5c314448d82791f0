/*
 * Checks the push token, analytics, social login, reachability and device services through their
 * static interfaces. The asynchronous answers follow one path: a test scripts the outcome, makes
 * the request, sees that nothing has arrived yet, steps the headless run by one frame and then
 * reads the answer. Scripting therefore has to come before the request, and the step before the
 * result. The services keep their state in statics shared by the whole process, so the fixture
 * resets them around every test.
 */
#include <gtest/gtest.h>

#include "engine/async/Cancellation.h"
#include "platform/analytics/Analytics.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Reachability.h"
#include "platform/messaging/Messaging.h"
#include "platform/social/SocialLogin.h"
#include "tests/platform/PlatformTestSupport.h"

using namespace platform;

namespace {

class ServicesTest : public ::testing::Test {
 protected:
  ServicesTest() { ResetAll(); }
  ~ServicesTest() override { ResetAll(); }
  // Runs from both the constructor and the destructor: the first clears what earlier code in the
  // process left behind, the second keeps this test's scripts and recorded events from reaching
  // the next one. A service with static state that is added to these tests needs its reset here
  // too.
  static void ResetAll() {
    Messaging::Reset();
    SocialLogin::Reset();
    Analytics::ClearRecorded();
    Reachability::Reset();
    DeviceInfo::Reset();
  }
  platformtest::Run run_;
};

TEST_F(ServicesTest, PushTokenAnswersOnALaterFrameWithItsOutcome) {
  struct Case {
    Messaging::Outcome outcome;
    std::string text;
    const char* expect;  // the token, "!error" or "!cancel"
  };
  const Case cases[] = {
      {Messaging::Outcome::Token, "scripted-token", "scripted-token"},
      {Messaging::Outcome::Failure, "no service", "!error"},
      {Messaging::Outcome::Cancel, "", "!cancel"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expect);
    Messaging::Script(c.outcome, c.text);
    auto task = Messaging::GetTokenAsync();
    // The answer must not be there at once, even though the outcome is already scripted; callers
    // can rely on it arriving with a later frame.
    EXPECT_FALSE(task.IsDone());
    run_.backend.Step();
    ASSERT_TRUE(task.IsDone());
    // Result() either returns the token or throws, so each path checks that it was the expected
    // one. For the second row it throws MessagingError, expect is "!error" and what() must be "no
    // service"; had a token come back instead, the comparison with "!error" would fail.
    try {
      EXPECT_EQ(task.Result(), c.expect);
    } catch (const MessagingError& e) {
      EXPECT_STREQ(c.expect, "!error");
      EXPECT_EQ(std::string(e.what()), c.text);
    } catch (const engine::TaskCanceled&) {
      EXPECT_STREQ(c.expect, "!cancel");
    }
  }
  // Unscripted, one token for the whole run.
  Messaging::Reset();
  // Both requests are pending before the single step, so one frame has to finish the two of them,
  // and with the same 32-character token.
  auto a = Messaging::GetTokenAsync();
  auto b = Messaging::GetTokenAsync();
  run_.backend.Step();
  const std::string token = a.Result();
  EXPECT_EQ(token.size(), 32u);
  EXPECT_EQ(b.Result(), token);
}

TEST_F(ServicesTest, AnalyticsCollectionSwitchAndDependencyCheck) {
  // With collection off, events and user properties are discarded, not queued: neither shows up
  // when read back.
  Analytics::SetAnalyticsCollectionEnabled(false);
  Analytics::LogEvent("dropped", {});
  Analytics::SetUserProperty("debug", "true");
  EXPECT_TRUE(Analytics::RecentEvents().empty());
  EXPECT_FALSE(Analytics::UserProperty("debug"));
  Analytics::SetAnalyticsCollectionEnabled(true);
  Analytics::LogEvent("kept", {});
  EXPECT_TRUE(Analytics::LastEvent("kept"));

  for (DependencyStatus status : {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
    // Scripted again on each pass, so the second status also proves that a new script replaces the
    // earlier one.
    Analytics::ScriptDependencyStatus(status);
    auto task = Analytics::CheckAndFixDependenciesAsync();
    EXPECT_FALSE(task.IsDone());
    run_.backend.Step();
    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(task.Result(), status);
  }
  EXPECT_STREQ(ToString(DependencyStatus::UnavailableMissing), "UnavailableMissing");

  Analytics::SetLogLevel(AnalyticsLogLevel::Warning);
  Analytics::SetSessionTimeoutDuration(std::chrono::minutes(5));
  // Clears more than the recorded events: the log level, the session timeout and the collection
  // switch go back to their defaults, which the next three checks read.
  Analytics::ClearRecorded();  // a fresh service again
  EXPECT_EQ(Analytics::LogLevel(), AnalyticsLogLevel::Info);
  EXPECT_EQ(Analytics::SessionTimeoutDuration(), std::chrono::minutes(30));
  EXPECT_TRUE(Analytics::CollectionEnabled());
}

TEST_F(ServicesTest, SocialLoginOutcomes) {
  bool ready = false;
  // The callback holds a reference to a local, so it has to run before the test body ends; the
  // step below sees to that.
  SocialLogin::Init([&] { ready = true; });
  EXPECT_FALSE(ready);
  run_.backend.Step();
  EXPECT_TRUE(ready);
  EXPECT_TRUE(SocialLogin::IsInitialized());
  EXPECT_FALSE(SocialLogin::IsLoggedIn());

  struct Case {
    SocialLogin::Outcome outcome;
    std::string text;
    bool cancelled;
    bool token;
  };
  // The order matters. Success comes last because the loop expects nobody to be logged in after
  // the cancelled and failed rows, and the checks after the loop need "tok-1" to be the current
  // token.
  const Case cases[] = {
      {SocialLogin::Outcome::Cancel, "", true, false},
      {SocialLogin::Outcome::Failure, "network down", false, false},
      {SocialLogin::Outcome::Success, "tok-1", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    SocialLogin::ScriptNextLogin(c.outcome, c.text);
    std::optional<LoginResult> got;
    SocialLogin::LogInWithReadPermissions({"email"}, [&](const LoginResult& r) { got = r; });
    EXPECT_FALSE(got);
    run_.backend.Step();
    ASSERT_TRUE(got);
    EXPECT_EQ(got->cancelled, c.cancelled);
    EXPECT_EQ(got->accessToken.has_value(), c.token);
    // Only a successful login has an empty error, so a cancelled one carries some error text as
    // well as its flag.
    EXPECT_EQ(got->error.empty(), c.token);
    // Narrows the exact comparison to the failure row: the cancelled row scripts no text to
    // compare with, and the text of the success row is a token, not an error.
    if (!c.text.empty() && !c.token) {
      EXPECT_EQ(got->error, c.text);
    }
    EXPECT_EQ(SocialLogin::IsLoggedIn(), c.token);
  }
  EXPECT_EQ(SocialLogin::CurrentAccessToken()->tokenString, "tok-1");
  EXPECT_EQ(SocialLogin::LastPermissions(), std::vector<std::string>{"email"});
  // A failed login later keeps the earlier one.
  SocialLogin::ScriptNextLogin(SocialLogin::Outcome::Failure);
  // A null callback is allowed; the login still runs its course on the next frame.
  SocialLogin::LogInWithReadPermissions({"email"}, nullptr);
  run_.backend.Step();
  EXPECT_EQ(SocialLogin::CurrentAccessToken()->tokenString, "tok-1");
}

TEST_F(ServicesTest, ReachabilityCanBeScriptedOverTime) {
  EXPECT_TRUE(Reachability::IsOnline());
  Reachability::Set(NetworkReachability::NotReachable);
  EXPECT_FALSE(Reachability::IsOnline());
  Reachability::Set(NetworkReachability::ReachableViaCarrierDataNetwork);
  EXPECT_TRUE(Reachability::IsOnline());
  int reads = 0;
  // The source is asked afresh on each IsOnline() call, with no caching. The counter reaches 1 and
  // 2 for the two offline answers and 3 for the online one, so an extra read anywhere would shift
  // the sequence. It refers to a local, so it must not be called after the test body returns.
  Reachability::SetSource([&] {
    return ++reads < 3 ? NetworkReachability::NotReachable : NetworkReachability::ReachableViaLocalAreaNetwork;
  });
  EXPECT_FALSE(Reachability::IsOnline());
  EXPECT_FALSE(Reachability::IsOnline());
  EXPECT_TRUE(Reachability::IsOnline());
}

TEST_F(ServicesTest, DeviceIsAndroidUnlessAnOptionSaysOtherwise) {
  EXPECT_EQ(DeviceInfo::Platform(), RuntimePlatform::Android);
  struct Case {
    const char* name;
    std::optional<RuntimePlatform> parsed;
  };
  // Names match whatever their case, as "iOS" and "Desktop" show. An unknown or empty name gives
  // nullopt and not a default platform, which leaves the choice to the caller.
  const Case cases[] = {{"android", RuntimePlatform::Android},
                        {"iOS", RuntimePlatform::IPhonePlayer},
                        {"Desktop", RuntimePlatform::LinuxPlayer},
                        {"windows", std::nullopt},
                        {"", std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(DeviceInfo::ParsePlatform(c.name), c.parsed);
  }
  // A full locale name with region and encoding is enough; the language is recognised from it.
  DeviceInfo::SetLanguage(SystemLanguage::Fixed("ko_KR.UTF-8"));
  EXPECT_TRUE(DeviceInfo::Language().IsKorean());
  DeviceInfo::SetInstallerName("store.example");
  EXPECT_EQ(DeviceInfo::InstallerName(), "store.example");
}

}  // namespace
