// Opening a web address: which addresses are handed on, and that the desktop opener
// passes the address as one argument that no shell ever reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "platform/device/UrlOpener.h"
#include "platform/device/UrlOpenerDesktop.h"
#include "platform/device/UrlRecorder.h"
#include "tests/engine/TestSupport.h"

namespace {

TEST(UrlOpener, OnlyWebAndMailAddressesAreAllowed) {
  const struct Case {
    const char* url;
    bool allowed;
  } cases[] = {
      {"https://example.org/hc/en-us", true},
      {"http://example.org", true},
      {"HTTPS://Example.org/path?q=1#top", true},
      {"https://user@example.org:8080/", true},
      {"mailto:help@example.org", true},
      {"https://example.org/caf%C3%A9", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"/usr/bin/xterm", false},
      {"--help", false},
      {"example.org", false},
      {"https:/example.org", false},
      {"https://", false},
      {"https://:80/", false},
      {"mailto:", false},
      {"", false},
      {"https://example.org/a b", false},
      {"https://example.org/\nrm -rf ~", false},
      {"https://example.org/\t", false},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::UrlOpener::IsAllowed(c.url), c.allowed) << c.url;
}

TEST(UrlOpener, TheRecorderKeepsWhatWouldOpen) {
  engine::LogCapture log;
  platform::UrlRecorder recorder;
  EXPECT_TRUE(recorder.OpenURL("https://example.org/store"));
  EXPECT_FALSE(recorder.OpenURL("file:///tmp/x"));
  EXPECT_EQ(recorder.Opened(), std::vector<std::string>{"https://example.org/store"});
  EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Warning, "file:///tmp/x"));
}

// The opener program is a script that writes down how many arguments it got and
// the first one; shell syntax in the address must arrive as plain text.
TEST(UrlOpener, TheDesktopOpenerPassesTheAddressAsOneArgument) {
  testsupport::TempDir dir;
  const std::string script = dir.path() + "/opener";
  const std::string out = dir.path() + "/args";
  const std::string marker = dir.path() + "/pwned";
  {
    std::ofstream f(script);
    f << "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > '" << out << "'\n";
  }
  std::filesystem::permissions(script, std::filesystem::perms::owner_all);

  const std::string url = "https://example.org/?a=1&b=$(touch${IFS}" + marker + ");touch%20" + marker + "'\"|`id`";
  platform::UrlOpenerDesktop opener(script);
  ASSERT_TRUE(opener.OpenURL(url));
  opener.WaitForChildren();
  std::ifstream in(out);
  std::stringstream got;
  got << in.rdbuf();
  EXPECT_EQ(got.str(), "1\n" + url);
  EXPECT_FALSE(std::filesystem::exists(marker));

  // Refused addresses never start the program.
  std::filesystem::remove(out);
  EXPECT_FALSE(opener.OpenURL("file://" + script));
  opener.WaitForChildren();
  EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(UrlOpener, AMissingOpenerProgramAnswersFalse) {
  engine::LogCapture log;
  platform::UrlOpenerDesktop opener("/nonexistent/zolt-no-such-opener");
  EXPECT_FALSE(opener.OpenURL("https://example.org"));
  EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Warning, "could not start"));
}

}  // namespace
