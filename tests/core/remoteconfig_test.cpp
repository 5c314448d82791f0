/*
 * Drives RemoteConfigFetcher from a JSON file in the run's data folder and checks the values the
 * game would then play with, next to the analytics that report them. A test sets the install mode,
 * the advertising id answer and the file first, then calls Fetch, because the abtest event goes
 * out during the fetch. The later tests cover the event log file, the action id names and the user
 * activity logger, which share the recorded analytics.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/records/RemoteConfigFetcher.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "platform/analytics/AdvertisingId.h"
#include "platform/analytics/Analytics.h"
#include "platform/remoteconfig/InstallMode.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "shell_base/analytics/ActionIdTable.h"
#include "shell_base/analytics/EventLoggerProxy.h"
#include "shell_base/analytics/UserActivityEventLogger.h"
#include "tests/core/records_support.h"

using platform::AnalyticsParameter;
using zolt::RemoteConfigFetcher;

namespace {

class RemoteConfigTest : public ::testing::Test {
 protected:
  // The config, the recorded events, the install mode and the advertising answer are all static,
  // so each test puts them back to a known state. By the time this body runs, run_ has already
  // started the engine.
  RemoteConfigTest() {
    platform::RemoteConfig::Instance().ResetForTests();
    platform::Analytics::ClearRecorded();
    platform::AppInstall::SetMode(platform::InstallMode::DeveloperBuild);
    platform::AdvertisingId::SetDeviceAnswer("", false);
  }
  ~RemoteConfigTest() override { platform::AdvertisingId::SetDeviceAnswer("", false); }
  void WriteRemote(const std::string& json) {
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before Fetch reads it. A second call replaces the first text.
    std::ofstream(run_.dir() + "/remote_config.json") << json;
  }
  void Fetch() {
    auto& fetcher = run_.backend().engine().CreateObject("remote").AddComponent<RemoteConfigFetcher>();
    auto task = fetcher.Fetch();
    // The fetch has to finish without a frame being run. An ASSERT in a helper leaves only the
    // helper, so after a failure here the calling test still goes on.
    ASSERT_TRUE(task.IsDone());
    task.Result();
  }
  recordstest::Run run_;
};

TEST_F(RemoteConfigTest, OfflineStartPlaysWithTheDefaults) {
  engine::LogCapture log;
  Fetch();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "Remote config fetching threw exception. Maybe configuration was already cached."));
  // A key without a default reads as 0, the same as default_skin, so the value alone does not show
  // whether a key exists.
  const std::pair<const char*, int> defaults[] = {{"revive_percent", 50}, {"use_reroll", 1},     {"interstitial_time", 30},
                                                  {"reroll_price", 400},  {"revive", 1},         {"interstitial_from", 2},
                                                  {"default_skin", 0},    {"use_coin_block", 1}, {"unknown", 0}};
  for (auto [key, value] : defaults) EXPECT_EQ(RemoteConfigFetcher::GetIntValue(key), value) << key;
  EXPECT_TRUE(platform::RemoteConfig::Instance().DeveloperMode());
  EXPECT_EQ(platform::RemoteConfig::Instance().LastCacheExpirationMinutes(), 60);

  // The report is sent although the fetch failed, and then carries the defaults. The comparison
  // below also fixes the order and the 64-bit type of the parameters.
  const auto abtest = platform::Analytics::LastEvent("abtest");
  ASSERT_TRUE(abtest.has_value());
  EXPECT_EQ(abtest->parameters,
            (std::vector<AnalyticsParameter>{{"interstitial_from", int64_t{2}}, {"reroll_price", int64_t{400}},
                                             {"use_coin_block", int64_t{1}}, {"adid", ""}}));
  EXPECT_EQ(platform::Analytics::UserProperty("reroll_price"), "400");
  EXPECT_EQ(platform::Analytics::UserProperty("interstitial_from"), "2");
  // Only some keys become user properties; revive has a default of 1 but is not among them.
  EXPECT_FALSE(platform::Analytics::UserProperty("revive").has_value());
}

TEST_F(RemoteConfigTest, FetchedValuesWinAndBadOnesKeepTheirDefault) {
  WriteRemote(R"({"revive": 2, "use_coin_block": 2, "reroll_price": "cheap", "extra": 9})");
  platform::AdvertisingId::SetDeviceAnswer("ad-123", true);
  platform::AppInstall::SetMode(platform::InstallMode::Store);
  engine::LogCapture log;
  Fetch();
  // The bad price is the one warning, so a file with a bad value does not count as a failed fetch.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Warning, "reroll_price"));
  EXPECT_FALSE(platform::RemoteConfig::Instance().DeveloperMode());
  EXPECT_EQ(RemoteConfigFetcher::GetIntValue("revive"), 2);
  EXPECT_EQ(RemoteConfigFetcher::GetIntValue("use_coin_block"), 2);
  // A key the game has no default for is still readable once the file supplies it.
  EXPECT_EQ(RemoteConfigFetcher::GetIntValue("extra"), 9);
  EXPECT_EQ(RemoteConfigFetcher::GetIntValue("interstitial_from"), 2);  // default kept
  EXPECT_EQ(RemoteConfigFetcher::GetIntValue("reroll_price"), 400);     // not an integer
  // The report carries the values the game plays with.
  const auto abtest = platform::Analytics::LastEvent("abtest");
  ASSERT_TRUE(abtest.has_value());
  EXPECT_EQ(abtest->parameters,
            (std::vector<AnalyticsParameter>{{"interstitial_from", int64_t{2}}, {"reroll_price", int64_t{400}},
                                             {"use_coin_block", int64_t{2}}, {"adid", "ad-123"}}));
  EXPECT_EQ(platform::Analytics::UserProperty("reroll_price"), "400");
}

// A value of the wrong type or out of its range warns, naming it, and keeps the
// default; the rest of the file still counts.
TEST_F(RemoteConfigTest, EachBadValueWarnsAndKeepsItsDefault) {
  struct Case {
    const char* value;
    const char* warning;
  };
  // 4294967697 cut to 32 bits would be 401, a believable price, so the range has to be checked on
  // the full number. 1.5 is not rounded and true is not taken as 1, while null and a list count as
  // having no value at all.
  const Case cases[] = {
      {R"("abc")", "is not an integer"},       {"-400", "is out of the range"},
      {"1e300", "is not an integer"},          {"4294967697", "is out of the range"},  // 2^32 + 401
      {"1.5", "is not an integer"},            {"true", "is not an integer"},
      {"null", "no value"},                    {"[400]", "no value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Forgets the values of the case before, so each round starts from the defaults.
    platform::RemoteConfig::Instance().ResetForTests();
    WriteRemote(std::string(R"({"revive": 2, "reroll_price": )") + c.value + "}");
    engine::LogCapture log;
    Fetch();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Warning, "reroll_price"));
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Warning, c.warning));
    EXPECT_EQ(RemoteConfigFetcher::GetIntValue("reroll_price"), 400);
    // revive stands beside the bad price in the same file and still gets through.
    EXPECT_EQ(RemoteConfigFetcher::GetIntValue("revive"), 2);
  }
  // Ranges are per key: a percentage stops at 100.
  WriteRemote(R"({"revive_percent": 101})");
  Fetch();
  // 101 is one over the limit and falls back to the default 50; it is not cut down to 100.
  EXPECT_EQ(RemoteConfigFetcher::GetIntValue("revive_percent"), 50);
}

TEST_F(RemoteConfigTest, AMalformedFileIsNamedAndKeepsTheDefaults) {
  // Broken syntax, valid JSON that is not an object, control characters and an empty file are all
  // treated as damage.
  for (const char* text : {"{ not json", "[1, 2]", "\x01\x02", ""}) {
    SCOPED_TRACE(text);
    WriteRemote(text);
    engine::LogCapture log;
    Fetch();
    // Only the start of the message is compared, up to the bracket that opens the reason, since
    // the reason differs from text to text.
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Warning, "Remote config file " + run_.dir() +
                                                                     "/remote_config.json is damaged ("));
    // A damaged file ends in the same warning as a start with no file, after the one that names
    // it.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "Remote config fetching threw exception. Maybe configuration was already cached."));
    EXPECT_EQ(RemoteConfigFetcher::GetIntValue("reroll_price"), 400);
  }
}

TEST_F(RemoteConfigTest, IdPrefixMatchNeedsLongEntries) {
  EXPECT_TRUE(RemoteConfigFetcher::IdContainedIn("debug_device_7", {"debug_"}));
  // "abcd" does begin the id, but an entry of four characters is too short to match as a prefix;
  // the six of "debug_" are enough.
  EXPECT_FALSE(RemoteConfigFetcher::IdContainedIn("abcd_1", {"abcd"}));
}

TEST_F(RemoteConfigTest, AnalyticsGoToTheDataFolderAsJsonLines) {
  zolt::EventLoggerProxy::LogEvent("new_user", {});
  // The score goes in as a 32-bit integer and is compared below as a 64-bit one, so integers are
  // widened on the way.
  zolt::EventLoggerProxy::LogEvent("play_end", {{"score", int32_t{-5}}, {"mode", "normal"}, {"ts", 1.5}});
  const auto last = platform::Analytics::LastEvent("play_end");
  ASSERT_TRUE(last.has_value());
  EXPECT_EQ(last->parameters, (std::vector<AnalyticsParameter>{{"score", int64_t{-5}}, {"mode", "normal"}, {"ts", 1.5}}));
  EXPECT_TRUE(platform::Analytics::LastEvent("new_user")->parameters.empty());
  // The file is read while the engine is still running, so both lines must have been written out
  // by now, one event per line.
  std::ifstream in(platform::Analytics::LogFilePath());
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  EXPECT_EQ(first, R"({"event":"new_user","params":[]})");
  EXPECT_NE(second.find(R"({"name":"score","value":-5})"), std::string::npos);
  EXPECT_EQ(zolt::EventLoggerProxy::Parameter("combo", int32_t{3}).ToString(), "    combo :: 3");
}

TEST_F(RemoteConfigTest, ActionIdNames) {
  zolt::ActionIdTable::Initialize();
  EXPECT_EQ(zolt::ActionIdTable::GetName(20009), "rank_up");
  // Ids that are not in the table, negative ones included, give the name "0" instead of an error.
  EXPECT_EQ(zolt::ActionIdTable::GetName(12345), "0");
  EXPECT_EQ(zolt::ActionIdTable::GetName(-1), "0");
  // A taken id is refused with an exception, and the next check shows that the first name stays.
  EXPECT_THROW(zolt::ActionIdTable::AddId(10001, "x"), std::invalid_argument);
  EXPECT_EQ(zolt::ActionIdTable::GetName(10001), "play");
  zolt::ActionIdTable::AddId(7001, "skin_forest");
  EXPECT_EQ(zolt::ActionIdTable::GetName(7001), "skin_forest");
  // Runs over a table that is already filled, and must not throw the way a duplicate AddId does.
  zolt::ActionIdTable::Initialize();
}

TEST_F(RemoteConfigTest, UserActivityIsSentOnlyOnceTheLoggerStarted) {
  using zolt::UserActivityActionId;
  using zolt::UserActivityEventLogger;
  UserActivityEventLogger::ResetForTests();
  engine::LogCapture log;
  // With no logger component running, the activity ends up as an error in the log and no event is
  // sent.
  UserActivityEventLogger::LogActivity(UserActivityActionId::OPEN_BONUS_BOX, 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "User activity id OPEN_BONUS_BOX caught."));
  EXPECT_FALSE(platform::Analytics::LastEvent("user_activity").has_value());
  run_.backend().engine().CreateObject("loggers").AddComponent<UserActivityEventLogger>();
  // The component was only just added; a frame has to pass before it counts as started.
  run_.backend().Step();
  UserActivityEventLogger::LogActivity(UserActivityActionId::CLOSE_BONUS_BOX, 0);
  // NONE is refused even with the logger running, so the last event below is still the
  // CLOSE_BONUS_BOX one.
  UserActivityEventLogger::LogActivity(UserActivityActionId::NONE, 0);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "User activity id NONE caught."));
  const auto e = platform::Analytics::LastEvent("user_activity");
  ASSERT_TRUE(e.has_value());
  EXPECT_EQ(e->parameters, (std::vector<AnalyticsParameter>{{"action_id", int64_t{3005}},
                                                            {"action_name", "close_bonus_box"},
                                                            {"sub_id", int64_t{0}},
                                                            {"sub_name", "0"}}));
  // The action id decides how a sub id is worded: 4 under 3902 becomes "rewardx4", 2 under 3111
  // becomes "page_2". In the event above, sub id 0 was simply "0".
  EXPECT_EQ(UserActivityEventLogger::GetSubName(3902, 4), "rewardx4");
  EXPECT_EQ(UserActivityEventLogger::GetSubName(3111, 2), "page_2");
  // The started state is static and would otherwise carry over into the next test.
  UserActivityEventLogger::ResetForTests();
}

}  // namespace
