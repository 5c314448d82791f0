/*
 * Exercises the cloud table client against its two sources: a cloud.json in the run's data folder
 * when no endpoint is set, and a loopback HTTP server when one is. The fixture's Get starts a
 * batch read, pumps engine frames until the task ends and folds the result or the CloudError into
 * an Outcome that the tests compare. CloudSettings is static state shared by the tests, so those
 * that change it also reset it. The last tests check endpoint and pool id rules without sending a
 * request.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/core/Log.h"
#include "platform/cloud/CloudError.h"
#include "platform/cloud/CloudSettings.h"
#include "platform/cloud/CloudTableClient.h"
#include "platform/net/HttpClient.h"
#include "tests/platform/PlatformTestSupport.h"

using platform::CloudAttribute;
using platform::CloudError;
using platform::CloudItem;
using platform::CloudSettings;
using platform::CloudTableClient;
using platform::GuestCredentials;

namespace {

const char* kPool = "us-east-1:0123abcd-4567-89ab-cdef-0123456789ab";
const char* kTable = "ridizidazu-update";

GuestCredentials Credentials() { return GuestCredentials(kPool, platform::RegionEndpoint::USEast1()); }

// What a finished request gave: its items, or the error's text and time-out flag.
struct Outcome {
  // Stays false when the pump ran out of time; the other fields then hold defaults and mean
  // nothing, which is why tests assert it first.
  bool done = false;
  std::vector<CloudItem> items;
  std::string error;
  bool timedOut = false;
};

class CloudTableTest : public ::testing::Test {
 protected:
  // Reset on both sides, so that no endpoint or time-out leaks from one test into the next. A
  // derived fixture sets its endpoint in its own constructor, which runs after this one.
  CloudTableTest() { CloudSettings::Reset(); }
  ~CloudTableTest() override { CloudSettings::Reset(); }

  Outcome Get(std::vector<std::string> keys = {"force", "recommend"}) {
    CloudTableClient client(creds_);
    auto task = client.BatchGetItemAsync(kTable, "status", std::move(keys));
    Outcome out;
    out.done = platformtest::PumpUntilDone(run_.backend, task);
    // Leave before Result is asked of a task that has not finished.
    if (!out.done) return out;
    try {
      out.items = task.Result();
    } catch (const CloudError& e) {
      out.error = e.what();
      out.timedOut = e.TimedOut();
    }
    return out;
  }
  // The temporary stream closes at the end of the statement, so the text is in the file before a
  // request can read it.
  void WriteLocal(const std::string& text) { std::ofstream(run_.dir.path() + "/cloud.json") << text; }

  platformtest::Run run_;
  GuestCredentials creds_ = Credentials();
};

// The file holds a third row under "other" and a second table with a "force" row; neither may show
// up among the two results.
TEST_F(CloudTableTest, LocalFileServesTheItemsOfTheAskedKeys) {
  WriteLocal(R"({"tables": {"ridizidazu-update": [
      {"status": "force", "versions": ["1.8.0", "1.7.2"]},
      {"status": "recommend", "versions": ["1.8.1"], "rank": 3},
      {"status": "other", "versions": ["9.9.9"]}],
    "another": [{"status": "force", "versions": ["0.1"]}]}})");
  Outcome out = Get();
  ASSERT_TRUE(out.done);
  ASSERT_EQ(out.error, "");
  ASSERT_EQ(out.items.size(), 2u);
  EXPECT_EQ(out.items[0].at("status").text, "force");
  EXPECT_EQ(out.items[0].at("versions").kind, CloudAttribute::Kind::StringSet);
  EXPECT_EQ(out.items[0].at("versions").set, (std::vector<std::string>{"1.8.0", "1.7.2"}));
  // A JSON number arrives as text with the Number kind, so 3 is compared with "3".
  EXPECT_EQ(out.items[1].at("rank").kind, CloudAttribute::Kind::Number);
  EXPECT_EQ(out.items[1].at("rank").text, "3");
}

TEST_F(CloudTableTest, LocalFileProblemsAreErrorsOrNoItems) {
  struct Case {
    const char* name;
    const char* file;  // nullptr: no file at all
    const char* errorPart;  // empty: no error and no items
  };
  const Case cases[] = {
      {"no file", nullptr, ""},
      {"no such table", R"({"tables": {"another": []}})", ""},
      {"not JSON", R"({"tables": {"ridizidazu-update": [)", "not valid JSON"},
      {"top is a list", "[]", "not an object"},
      {"table not a list", R"({"tables": {"ridizidazu-update": {}}})", "items is not a list"},
      {"item not an object", R"({"tables": {"ridizidazu-update": [3]}})", "item 0 is not an object"},
      {"set with a number", R"({"tables": {"ridizidazu-update": [{"status": "force", "versions": [1]}]}})",
       "field 'versions'"},
      {"attribute null", R"({"tables": {"ridizidazu-update": [{"status": null}]}})", "field 'status'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case wrote, or "no file" and later cases could read old text.
    // Removing a file that does not exist is no error here.
    std::filesystem::remove(run_.dir.path() + "/cloud.json");
    if (c.file) WriteLocal(c.file);
    Outcome out = Get();
    ASSERT_TRUE(out.done);
    EXPECT_TRUE(out.items.empty());
    // Looks at the first character: an empty string starts with its terminator, which counts as
    // false and selects the branch that expects no error.
    if (*c.errorPart)
      EXPECT_NE(out.error.find(c.errorPart), std::string::npos) << out.error;
    else
      EXPECT_EQ(out.error, "");
  }
}

// A loopback server whose answer, delay and seen requests the test controls.
class LoopbackServer {
 public:
  LoopbackServer() {
    server_.Post(R"(/tables/([^/]+)/batch-get)", [this](const httplib::Request& req, httplib::Response& res) {
      {
        // Held only while the request is recorded. Keeping it through the sleep below would block
        // Answer and the Last getters on the test's thread for the whole delay.
        std::lock_guard<std::mutex> g(lock_);
        lastTable_ = req.matches[1];
        lastBody_ = req.body;
      }
      if (delayMs_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(delayMs_.load()));
      // The answer is picked up after the delay, so an Answer call made during the sleep changes
      // the reply to the request already waiting.
      std::lock_guard<std::mutex> g(lock_);
      res.status = status_;
      res.set_content(answer_, "application/json");
    });
    // The port is bound before the thread starts, so Url is valid from here on. The constructor
    // then waits until the server runs, and a test can send its first request at once.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::yield();
  }
  ~LoopbackServer() {
    // Stopping makes the listen call return; a join before it would wait forever, and a thread
    // left unjoined would end the process when destroyed.
    server_.stop();
    thread_.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  void Answer(int status, std::string body, int delayMs = 0) {
    std::lock_guard<std::mutex> g(lock_);
    status_ = status;
    answer_ = std::move(body);
    delayMs_ = delayMs;
  }
  std::string LastBody() {
    std::lock_guard<std::mutex> g(lock_);
    return lastBody_;
  }
  std::string LastTable() {
    std::lock_guard<std::mutex> g(lock_);
    return lastTable_;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
  std::mutex lock_;
  int status_ = 200;
  std::string answer_ = R"({"items": []})";
  // Atomic because the handler reads it for its sleep without holding the lock.
  std::atomic<int> delayMs_{0};
  std::string lastBody_, lastTable_;
};

class CloudHttpTest : public CloudTableTest {
 protected:
  // Adds a slash that Url does not end in, while other tests set the address without one; requests
  // must reach the same route either way.
  CloudHttpTest() { EXPECT_TRUE(CloudSettings::SetEndpoint(server_.Url() + "/")); }
  LoopbackServer server_;
};

TEST_F(CloudHttpTest, EndpointAnswersTheBatchReadOffTheMainThread) {
  creds_.AddLogin("login.social.example", "secret-token-123");
  // The 80 ms delay leaves time for many frames, since the pump sleeps about 1 ms between steps.
  server_.Answer(200, R"({"items": [{"status": "force", "versions": ["1.8.0"]}]})", 80);
  engine::LogCapture log;
  CloudTableClient client(creds_);
  std::thread::id resumedOn;
  std::vector<std::string> keys = {"force", "recommend"};
  // The lambda captures nothing: the keys are moved into the coroutine's own parameter, while the
  // client and the thread id are references and must outlive the task.
  auto task = [](CloudTableClient& c, std::vector<std::string> k,
                 std::thread::id& on) -> engine::Task<std::vector<CloudItem>> {
    auto items = co_await c.BatchGetItemAsync(kTable, "status", std::move(k));
    on = std::this_thread::get_id();
    co_return items;
  }(client, keys, resumedOn);
  // The request waits on the server while frames go on.
  const int64_t before = run_.backend.engine().time().frameCount;
  ASSERT_TRUE(platformtest::PumpUntilDone(run_.backend, task));
  EXPECT_GT(run_.backend.engine().time().frameCount, before + 1);
  // This thread pumps the frames, so an equal id shows that the coroutine went on here and not on
  // a worker.
  EXPECT_EQ(resumedOn, std::this_thread::get_id());
  auto items = task.Result();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].at("versions").set, std::vector<std::string>{"1.8.0"});

  EXPECT_EQ(server_.LastTable(), kTable);
  auto body = nlohmann::json::parse(server_.LastBody());
  EXPECT_EQ(body["identity_pool"], kPool);
  EXPECT_EQ(body["region"], "us-east-1");
  EXPECT_EQ(body["key"], "status");
  EXPECT_EQ(body["values"], nlohmann::json::array({"force", "recommend"}));
  EXPECT_EQ(body["logins"]["login.social.example"], "secret-token-123");
  // The login token has to reach the request body, checked just above, but no captured log entry
  // may contain it.
  for (const auto& e : log.Entries()) EXPECT_EQ(e.text.find("secret-token-123"), std::string::npos) << e.text;
}

TEST_F(CloudHttpTest, FailuresOfTheEndpointAreErrors) {
  struct Case {
    const char* name;
    int status;
    const char* body;
    int delayMs;
    const char* errorPart;
    bool timedOut;
  };
  // The slow case stands last because its handler still sleeps when the request gives up, 600 ms
  // against a limit of 150, and would otherwise reply with the next case's answer.
  const Case cases[] = {
      {"refused", 403, R"({"items": []})", 0, "HTTP 403", false},
      {"not JSON", 200, "<html>", 0, "not a JSON object", false},
      {"no items", 200, R"({"count": 0})", 0, "no items", false},
      {"bad item", 200, R"({"items": [{"versions": {"a": 1}}]})", 0, "field 'versions'", false},
      {"too slow", 200, R"({"items": []})", 600, "timed out", true},
  };
  CloudSettings::SetRequestTimeoutMs(150);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server_.Answer(c.status, c.body, c.delayMs);
    Outcome out = Get();
    ASSERT_TRUE(out.done);
    EXPECT_NE(out.error.find(c.errorPart), std::string::npos) << out.error;
    EXPECT_EQ(out.timedOut, c.timedOut);
  }
}

TEST_F(CloudHttpTest, NoServerListeningIsAnError) {
  std::string url;
  {
    // Lives just long enough to yield a port; once the block ends, nothing listens at that
    // address.
    LoopbackServer gone;
    url = gone.Url();
  }
  ASSERT_TRUE(CloudSettings::SetEndpoint(url));
  Outcome out = Get();
  ASSERT_TRUE(out.done);
  EXPECT_NE(out.error.find("HTTP request failed"), std::string::npos) << out.error;
}

// Swallows any exception so that the counter rises whether the read succeeds, fails or is cut off.
// The client and the counter are references held across the wait.
engine::Task<> AwaitRead(CloudTableClient& client, std::vector<std::string> keys, int& released) {
  try {
    co_await client.BatchGetItemAsync(kTable, "status", std::move(keys));
  } catch (...) {
  }
  ++released;
}

TEST(CloudShutdownTest, ShuttingTheEngineDownReleasesTheWaitingRequests) {
  LoopbackServer server;
  // The answer takes longer than the single Step below, so the first request is still open when
  // the block ends.
  server.Answer(200, R"({"items": []})", 150);
  ASSERT_TRUE(CloudSettings::SetEndpoint(server.Url()));
  // Declared outside the block because the coroutines still write to it while the engine is torn
  // down.
  int released = 0;
  {
    platformtest::Run run;
    CloudTableClient client(Credentials());
    // The first is on the wire when the engine goes; the second has not started.
    AwaitRead(client, std::vector<std::string>(1, "force"), released).Forget();
    AwaitRead(client, std::vector<std::string>(1, "recommend"), released).Forget();
    run.backend.Step();
    EXPECT_EQ(released, 0);
  }
  // Each coroutine adds one, so two means that neither was left suspended.
  EXPECT_EQ(released, 2);
  CloudSettings::Reset();
}

TEST(CloudSettingsTest, EndpointMustNotSendCredentialsInTheClear) {
  struct Case {
    const char* url;
    bool allowed;
  };
  const Case cases[] = {
      {"https://cloud.example.com/api", true},
      {"HTTPS://cloud.example.com", true},
      {"http://127.0.0.1:8080", true},
      {"http://localhost/x", true},
      {"http://[::1]:9000", true},
      {"http://cloud.example.com", false},
      {"http://127.0.0.1.evil.example", false},
      {"http://user@127.0.0.1", false},
      {"file:///etc/passwd", false},
      {"ftp://127.0.0.1", false},
      {"https://", false},
      {"https://a b", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Empties the endpoint first, so a refused address that still finds one set cannot be blamed
    // on the previous case.
    CloudSettings::Reset();
    EXPECT_EQ(CloudSettings::SetEndpoint(c.url), c.allowed);
    EXPECT_EQ(CloudSettings::Endpoint().empty(), !c.allowed);
  }
  CloudSettings::Reset();
}

// Hex digits may be in either case. The bad ids include a missing region, a missing UUID, a last
// group one digit short, an underscore for a dash, a "g" among the hex digits and a space in the
// region.
TEST(GuestCredentialsTest, PoolIdIsRegionColonUuid) {
  struct Case {
    const char* id;
    bool valid;
  };
  const Case cases[] = {
      {"us-east-1:0123abcd-4567-89ab-cdef-0123456789ab", true},
      {"eu-west-2:0123ABCD-4567-89AB-CDEF-0123456789AB", true},
      {":0123abcd-4567-89ab-cdef-0123456789ab", false},
      {"us-east-1", false},
      {"us-east-1:0123abcd-4567-89ab-cdef-0123456789a", false},
      {"us-east-1:0123abcd_4567-89ab-cdef-0123456789ab", false},
      {"us-east-1:0123abcg-4567-89ab-cdef-0123456789ab", false},
      {"US East:0123abcd-4567-89ab-cdef-0123456789ab", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(GuestCredentials::IsValidPoolId(c.id), c.valid);
    if (!c.valid) {
      EXPECT_THROW(GuestCredentials(c.id, platform::RegionEndpoint::USEast1()), std::invalid_argument);
    }
  }
  GuestCredentials creds(cases[0].id, platform::RegionEndpoint::USEast1());
  creds.AddLogin("p", "one");
  // The same provider again: the later token replaces the earlier one, so the size stays 1.
  creds.AddLogin("p", "two");
  EXPECT_EQ(creds.Logins().size(), 1u);
  EXPECT_EQ(creds.Logins().at("p"), "two");
}

}  // namespace
