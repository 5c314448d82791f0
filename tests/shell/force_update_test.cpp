// The update check on the virtual clock: what the table says, the 12-hour cache,
// the time-out, and what the boot step does with a forced answer.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/settings/SettingsStore.h"
#include "framework/time/DeviceClock.h"
#include "framework/time/KorviStd.h"
#include "framework/ui/popup/PopupManager.h"
#include "framework/ui/popup/UIPopup.h"
#include "platform/cloud/CloudError.h"
#include "platform/cloud/CloudSettings.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/UrlRecorder.h"
#include "shell/boot/cloud/CloudBootServices.h"
#include "shell/boot/cloud/ForceUpdateChecker.h"
#include "shell/boot/cloud/ForceUpdateStep.h"
#include "shell/boot/cloud/UserIdentityManager.h"
#include "tests/engine/TestSupport.h"
#include "tests/framework/ui_test_support.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using Korvi::DateTime;
using Korvi::DeviceClock;
using Korvi::TimeSpan;
using platform::CloudAttribute;
using platform::CloudItem;

// Exercises the update check and the boot step built on it by replaying table answers, refusals
// and hangs under a clock the tests move by hand. Most tests build an UpdateRig, script its
// reader, start a ForceUpdateChecker or ForceUpdateStep, and step the backend until the returned
// task ends. Outcomes are then read from the task, the captured logs, the stored check time, the
// recorded URLs and the quit flag. The rig sets up process-wide state such as the clock, the
// identity and the URL device, and its destructor puts that back for the next test. The last two
// tests work without the rig: one reads a local cloud file in real time, the other has no app
// version to check.
CloudItem Item(std::string status, std::vector<std::string> versions) {
  return {{"status", {CloudAttribute::Kind::String, std::move(status), {}}},
          {"versions", {CloudAttribute::Kind::StringSet, {}, std::move(versions)}}};
}

// The table behind the check: answers at once, fails, or never answers.
class ScriptedTable : public zolt::VersionTableReader {
 public:
  enum class Mode { Answer, Fail, Hang };
  Mode mode = Mode::Answer;
  std::vector<CloudItem> items;
  int reads = 0;
  std::vector<std::string> keysAsked;

  engine::Task<std::vector<CloudItem>> BatchGet(const platform::GuestCredentials&, std::string table,
                                                std::string keyAttribute, std::vector<std::string> keyValues) override {
    // Counted before the mode is looked at, so a refused or hanging read also shows up as one
    // read.
    ++reads;
    EXPECT_EQ(table, "ridizidazu-update");
    EXPECT_EQ(keyAttribute, "status");
    keysAsked = keyValues;
    // Thrown inside a coroutine body, so the error goes to the task's promise instead of straight
    // to the caller.
    if (mode == Mode::Fail) throw platform::CloudError("connection refused");
    // Nothing in this class completes the source; a test or the rig's destructor has to. Once
    // released, the read goes on to return its items like a normal, late answer.
    if (mode == Mode::Hang) co_await hang;
    co_return items;
  }
  engine::CompletionSource<> hang;
};

// The message popup the step waits on; it keeps the bag it was opened with.
class MessagePopup : public UIPopup {
 public:
  std::string title, message;

 protected:
  void OpenImpl(const UIPropertiesPtr& bag) override {
    title = bag->Get<std::string>("title");
    message = bag->Get<std::string>("message");
  }
};

class UpdateRig : public uitest::UiRig {
 public:
  // The popup manager and the popup prefab are in place before Activate, and the clock is pinned
  // before a test can start a check. The members are already initialised when this body runs, so
  // urls is a live recorder when it is handed to the opener.
  UpdateRig() {
    AddScreen("home");
    table.Add("message", engine::Prefab("message", [](engine::GameObject& go) {
                engine::RectTransform::Ensure(go).SetSizeDelta({600, 400});
                go.AddComponent<MessagePopup>();
              }));
    auto& go = Child(*root, "PopupManager");
    go.AddComponent<PopupManager>().SetParts(&engine::RectTransform::Ensure(*root), popups);
    Activate();
    DeviceClock::SetUtcNow(kNow);
    zolt::UserIdentityManager::SetIdentityPoolId("us-east-1:12345678-abcd-4ef0-9abc-0123456789ab");
    zolt::UserIdentityManager::Initialize();
    platform::UrlOpener::SetDevice(urls);
  }
  ~UpdateRig() {
    // A read left hanging by a time-out ends here, so its frames do not outlive the test.
    reader->hang.TrySetResult();
    // The opener, device info, identity and clock are static, so what this rig set would otherwise
    // carry over into the next test in the same process.
    platform::UrlOpener::SetDevice(nullptr);
    platform::DeviceInfo::Reset();
    zolt::UserIdentityManager::Shutdown();
    DeviceClock::Reset();
  }

  // Uses the same formatter the assertions use, so stored times can be compared as plain strings.
  void StoreCheckTime(const DateTime& t) {
    engine::Settings::SetString("last_version_check_time", Korvi::KorviStd::DateTimeToString(t));
  }
  // Runs one check to its end; every check ends within its time-out.
  std::optional<bool> Fetch() {
    // A new checker is built on every call, so two calls on one rig share the reader and the
    // settings but no checker state. That makes a second call stand for a relaunch of the app.
    zolt::ForceUpdateChecker checker("1.8.0", reader);
    auto task = checker.FetchForceUpdateData();
    // Allows 60 steps of 100 ms, 6000 ms in all. A check that runs into its 5000 ms time-out
    // therefore still ends with about ten steps to spare.
    for (int ms = 0; !task.IsDone() && ms < 6000; ms += 100) backend.Step(100);
    // The lists are copied out here because the checker is destroyed when this function returns.
    force = checker.ForceUpdateList;
    recommend = checker.UpdateRecommendedList;
    if (!task.IsDone()) {
      ADD_FAILURE() << "the check did not end";
      // Releases the hanging read and steps once more while the checker is still alive, so the
      // pending work can finish before its owner goes. The empty result then differs from both
      // true and false.
      reader->hang.TrySetResult();
      backend.Step(6000);
      return std::nullopt;
    }
    return task.Result();
  }
  // Returns null both when no popup is open and when the top one is of another type, since the
  // pointer form of dynamic_cast yields null on a mismatch.
  MessagePopup* ShownMessage() {
    if (popups->OpenCount() == 0) return nullptr;
    return dynamic_cast<MessagePopup*>(&popups->GetTopPopup());
  }

  static inline const DateTime kNow{2026, 5, 10, 12, 0, 0, 0, Korvi::DateTimeKind::Utc};
  // Shared with the checker or step under test, so a read abandoned by a time-out still has its
  // table when the destructor releases it.
  std::shared_ptr<ScriptedTable> reader = std::make_shared<ScriptedTable>();
  std::shared_ptr<platform::UrlRecorder> urls = std::make_shared<platform::UrlRecorder>();
  std::vector<std::string> force, recommend;
};

// One row of the table test: how the reader behaves, how old the stored check is, and what must be
// seen afterwards. An empty storedAgo means no time is stored beforehand.
struct CheckCase {
  const char* name;
  ScriptedTable::Mode mode;
  std::vector<CloudItem> items;
  std::optional<TimeSpan> storedAgo;  // a check this long ago
  bool fetched;                       // what the check answers
  int reads;
  // True when the check wrote a new time. The 11-hour row has a stored time and still expects
  // false, because a cached check leaves the old one in place.
  bool timeStored;
  const char* line;
  LogLevel level;
};

TEST(ForceUpdateCheckerTest, TheCheckAnswersByTableCacheAndFailure) {
  // The 12-hour limit is bracketed by 11 hours (no read, answer false) and 13 hours (one read,
  // answer true). The 11-hour row lists the running version 1.8.0 as forced to show that the cache
  // wins before the table is asked. In the first row the forced version is 1.6.0, which does not
  // match 1.8.0, so the time is stored.
  const std::vector<CheckCase> cases = {
      {"first run, recommend", ScriptedTable::Mode::Answer, {Item("recommend", {"1.8.0"}), Item("force", {"1.6.0"})},
       std::nullopt, true, 1, true, "Update check completed", LogLevel::Info},
      {"11 h ago: cached even if forced now", ScriptedTable::Mode::Answer, {Item("force", {"1.8.0"})},
       TimeSpan::FromHours(11), false, 0, false, "Force Update Check result Cached. Skip this.", LogLevel::Info},
      {"13 h ago: due again", ScriptedTable::Mode::Answer, {Item("recommend", {"1.8.0"})}, TimeSpan::FromHours(13),
       true, 1, true, "Update check completed", LogLevel::Info},
      {"refused", ScriptedTable::Mode::Fail, {}, std::nullopt, false, 1, false, "Update check failed! connection refused",
       LogLevel::Warning},
      {"time-out", ScriptedTable::Mode::Hang, {}, std::nullopt, false, 1, false,
       "Update check failed! The request timed out after 5000 ms", LogLevel::Warning},
      {"item without versions", ScriptedTable::Mode::Answer,
       {{{"status", {CloudAttribute::Kind::String, "force", {}}}}}, std::nullopt, false, 1, false,
       "Update check failed! An item has no \"versions\" attribute", LogLevel::Warning},
      {"unknown status skipped", ScriptedTable::Mode::Answer, {Item("beta", {"1.8.0"})}, std::nullopt, true, 1, true,
       "Update check completed", LogLevel::Info},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for every row, so the read count starts at 0 and the previous row's script does
    // not leak in.
    UpdateRig rig;
    rig.reader->mode = c.mode;
    rig.reader->items = c.items;
    // What the setting should hold before the check. With the clock at 12:00, the 13-hour row
    // stores 23:00 of the previous day and the 11-hour row 01:00 of the same day.
    const std::string before = c.storedAgo ? Korvi::KorviStd::DateTimeToString(UpdateRig::kNow - *c.storedAgo) : "";
    if (c.storedAgo) rig.StoreCheckTime(UpdateRig::kNow - *c.storedAgo);
    LogCapture logs;
    // Compares an optional with a bool: a check that did not end gives an empty optional, which is
    // unequal to false, so a stuck check cannot pass as a failed one.
    EXPECT_EQ(rig.Fetch(), c.fetched);
    EXPECT_EQ(rig.reader->reads, c.reads);
    EXPECT_TRUE(logs.Contains(c.level, c.line));
    const std::string stored = engine::Settings::GetString("last_version_check_time");
    EXPECT_EQ(stored != before, c.timeStored) << stored;
    if (c.timeStored) {
      EXPECT_EQ(stored, Korvi::KorviStd::DateTimeToString(UpdateRig::kNow));
    }
  }
}

TEST(ForceUpdateCheckerTest, AReadIsOfBothKeysAndFillsBothLists) {
  UpdateRig rig;
  rig.reader->items = {Item("force", {"1.7.0", "1.7.1"}), Item("recommend", {"1.8.0"})};
  ASSERT_EQ(rig.Fetch(), true);
  // Vector equality is sensitive to order, so the keys must be asked for with "force" first.
  EXPECT_EQ(rig.reader->keysAsked, (std::vector<std::string>{"force", "recommend"}));
  EXPECT_EQ(rig.force, (std::vector<std::string>{"1.7.0", "1.7.1"}));
  EXPECT_EQ(rig.recommend, (std::vector<std::string>{"1.8.0"}));
}

TEST(ForceUpdateCheckerTest, ATimeOutEndsTheWaitAfterFiveSecondsOfRealTime) {
  UpdateRig rig;
  rig.reader->mode = ScriptedTable::Mode::Hang;
  zolt::ForceUpdateChecker checker("1.8.0", rig.reader);
  auto task = checker.FetchForceUpdateData();
  // Takes 49 steps of 100 ms, which stops at 4900 ms, just short of the limit.
  for (int ms = 0; ms < 4900; ms += 100) rig.backend.Step(100);
  EXPECT_FALSE(task.IsDone());
  // The first step reaches 5000 ms and the second 5100 ms, which leaves one step for the waiting
  // check to resume after the timer fires.
  rig.backend.Step(100);
  rig.backend.Step(100);
  ASSERT_TRUE(task.IsDone());
  EXPECT_FALSE(task.Result());
  // The abandoned read may still answer; nothing breaks or is stored.
  rig.reader->hang.TrySetResult();
  // Lets the released read run on after the check has already answered false; its late items must
  // not lead to a stored time.
  rig.backend.Step(100);
  EXPECT_FALSE(engine::Settings::HasKey("last_version_check_time"));
}

TEST(ForceUpdateCheckerTest, AnUnreadableStoredTimeMakesTheCheckDue) {
  UpdateRig rig;
  engine::Settings::SetString("last_version_check_time", "yesterday-ish");
  rig.reader->items = {Item("recommend", {"1.8.0"})};
  LogCapture logs;
  EXPECT_EQ(rig.Fetch(), true);
  EXPECT_TRUE(logs.ContainsSubstring(LogLevel::Warning, "Stored update check time is unreadable"));
  // The successful check replaces the unreadable text with a proper time, so the next launch can
  // use the cache again.
  EXPECT_EQ(engine::Settings::GetString("last_version_check_time"), Korvi::KorviStd::DateTimeToString(UpdateRig::kNow));
}

// A forced answer must not be cached: relaunching within 12 hours meets it again.
TEST(ForceUpdateCheckerTest, AForcedAnswerIsNotCachedSoARelaunchChecksAgain) {
  UpdateRig rig;
  rig.reader->items = {Item("force", {"1.8.0"})};
  // True means that the table was read, not that an update is forced; the missing setting on the
  // next line is what shows the answer was not cached.
  EXPECT_EQ(rig.Fetch(), true);
  EXPECT_FALSE(engine::Settings::HasKey("last_version_check_time"));
  // Five minutes is far inside the 12-hour window, so a cached answer would make the second call
  // return false and leave the read count at 1.
  DeviceClock::Advance(TimeSpan::FromMinutes(5));
  EXPECT_EQ(rig.Fetch(), true);
  EXPECT_EQ(rig.reader->reads, 2);
}

TEST(ForceUpdateStepTest, ForcedOnAndroidWaitsForThePopupThenOpensTheStoreAndQuits) {
  UpdateRig rig;
  rig.reader->items = {Item("force", {"1.8.0"})};
  // The fields are given in the order iOS page, Android page, title key, message key.
  zolt::ForceUpdateStep step({"https://zolt.example/ios", "https://zolt.example/android", "t_key", "m_key"},
                             rig.reader);
  LogCapture logs;
  auto task = step.CheckForceUpdate("1.8.0");
  rig.Run(2.0f);
  EXPECT_TRUE(logs.Contains(LogLevel::Error, "You need force update!!!!"));
  MessagePopup* popup = rig.ShownMessage();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->title, "t_key");  // no texts loaded: the key itself
  EXPECT_EQ(popup->message, "m_key");
  // While the popup is open the step stays suspended, so neither the store page nor the quit may
  // have happened yet.
  EXPECT_FALSE(task.IsDone());
  EXPECT_TRUE(rig.urls->Opened().empty());
  EXPECT_FALSE(rig.engine().quitRequested());

  // Closing the popup is what resumes the step; a single backend step is then enough for it to
  // open the page, request the quit and end.
  rig.frame->CloseTopPopup();
  rig.backend.Step();
  EXPECT_TRUE(task.IsDone());
  EXPECT_EQ(rig.urls->Opened(), (std::vector<std::string>{"https://zolt.example/android"}));
  EXPECT_TRUE(rig.engine().quitRequested());
}

TEST(ForceUpdateStepTest, TheStorePageFollowsThePlatform) {
  UpdateRig rig;
  zolt::ForceUpdateStep step({"https://zolt.example/ios", "https://zolt.example/android"}, rig.reader);
  EXPECT_EQ(step.StoreUrl(), "https://zolt.example/android");
  // The platform changes on an existing step, which shows that the URL is chosen at the call and
  // not fixed at construction.
  platform::DeviceInfo::SetPlatform(platform::RuntimePlatform::IPhonePlayer);
  EXPECT_EQ(step.StoreUrl(), "https://zolt.example/ios");
  platform::DeviceInfo::SetPlatform(platform::RuntimePlatform::LinuxPlayer);
  // The iOS page also serves a platform that is neither of the two phones.
  EXPECT_EQ(step.StoreUrl(), "https://zolt.example/ios");
}

TEST(ForceUpdateStepTest, RecommendedOnlyWarnsAndAFailedCheckLetsTheBootGoOn) {
  for (auto mode : {ScriptedTable::Mode::Answer, ScriptedTable::Mode::Fail, ScriptedTable::Mode::Hang}) {
    UpdateRig rig;
    rig.reader->mode = mode;
    // The forced version 1.7.9 differs from the running 1.8.0, so in Answer mode the
    // recommendation alone applies.
    rig.reader->items = {Item("recommend", {"1.8.0"}), Item("force", {"1.7.9"})};
    zolt::ForceUpdateStep step({"https://zolt.example/ios", "https://zolt.example/android"}, rig.reader);
    LogCapture logs;
    auto task = step.CheckForceUpdate("1.8.0");
    // Up to 6000 ms of steps, enough for the Hang round to pass its 5000 ms time-out.
    for (int i = 0; i < 60 && !task.IsDone(); ++i) rig.backend.Step(100);
    ASSERT_TRUE(task.IsDone());
    // A failed read must not surface as a faulted task, or the boot awaiting it would receive the
    // exception.
    EXPECT_FALSE(task.IsFaulted());
    EXPECT_EQ(logs.Contains(LogLevel::Warning, "You are recommended to update."), mode == ScriptedTable::Mode::Answer);
    EXPECT_EQ(rig.ShownMessage(), nullptr);
    EXPECT_TRUE(rig.urls->Opened().empty());
    EXPECT_FALSE(rig.engine().quitRequested());
  }
}

}  // namespace

namespace {

// The default reader against the local cloud file of the data folder.
TEST(ForceUpdateCloudTest, TheLocalCloudTableAnswersTheCheck) {
  testsupport::TempDir dir;
  engine::HeadlessBackend backend{{dir.path(), 1, false}};
  {
    // The enclosing braces close the stream, so the whole text is on disk before the check reads
    // it.
    std::ofstream file(platform::CloudSettings::LocalFilePath());
    file << R"({"tables": {"ridizidazu-update": [
      {"status": "force", "versions": ["1.7.0"]},
      {"status": "recommend", "versions": ["1.8.0", "1.8.1"]},
      {"status": "beta", "versions": ["1.9.0"]}]}})";
  }
  zolt::UserIdentityManager::SetIdentityPoolId("us-east-1:12345678-abcd-4ef0-9abc-0123456789ab");
  zolt::UserIdentityManager::Initialize();
  zolt::ForceUpdateChecker checker("1.8.0", zolt::VersionTableReader::Cloud());
  auto task = checker.FetchForceUpdateData();
  // The wait is bounded by five seconds of real time instead of counted virtual steps, and the
  // short sleep keeps the loop from spinning while the read is under way.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!task.IsDone() && std::chrono::steady_clock::now() < end) {
    backend.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_TRUE(task.IsDone());
  EXPECT_TRUE(task.Result());
  EXPECT_EQ(checker.ForceUpdateList, (std::vector<std::string>{"1.7.0"}));
  // 1.8.0 appears in the recommended list but not in the forced one, which holds 1.7.0; the "beta"
  // item fills neither.
  EXPECT_TRUE(checker.IsRecommended());
  EXPECT_FALSE(checker.IsForced());
  zolt::UserIdentityManager::Shutdown();
}

// The boot's view of the cloud side.
TEST(CloudBootServicesTest, WithoutAKnownVersionTheUpdateCheckWarnsAndTheBootGoesOn) {
  engine::HeadlessBackend backend{{"", 1, false}};
  zolt::CloudBootServices services(nullptr, std::make_unique<zolt::ForceUpdateStep>(zolt::ForceUpdateSettings{}));
  LogCapture logs;
  auto start = services.StartCloudServices();
  auto check = services.CheckForceUpdate();
  // Neither task is given a backend step, so both have to finish within the call itself.
  EXPECT_TRUE(start.IsDone());
  EXPECT_TRUE(check.IsDone());
  EXPECT_FALSE(check.IsFaulted());
  EXPECT_TRUE(logs.ContainsSubstring(LogLevel::Warning, "Update check failed!"));
}

}  // namespace
