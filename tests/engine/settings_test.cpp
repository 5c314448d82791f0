#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestSupport.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/settings/SettingsStore.h"

using namespace engine;

TEST(SettingsTest, RoundTripAndKinds) {
  testsupport::TempDir dir;
  std::string path = dir.path() + "/settings.json";
  {
    SettingsStore s(path);
    s.SetInt("i", 7);
    s.SetFloat("f", 0.25f);
    s.SetString("s", "h\"i\n");
    s.SetInt("gone", 1);
    s.DeleteKey("gone");
    EXPECT_EQ(s.GetFloat("i", -1.0f), -1.0f);  // another kind reads as the default
    s.Save();  // the store's end waits for the writer
  }
  SettingsStore s(path);
  EXPECT_EQ(s.GetInt("i"), 7);
  EXPECT_EQ(s.GetFloat("f"), 0.25f);
  EXPECT_EQ(s.GetString("s"), "h\"i\n");
  EXPECT_FALSE(s.HasKey("gone"));
  EXPECT_EQ(s.GetInt("missing", 9), 9);
  s.DeleteAll();
  s.Flush();
  EXPECT_FALSE(SettingsStore(path).HasKey("i"));
  // No temporary files are left behind.
  int files = 0;
  for (auto& entry : std::filesystem::directory_iterator(dir.path())) (void)entry, ++files;
  EXPECT_EQ(files, 1);
}

// Every entry that reads is kept and each bad one dropped with a warning naming it;
// a file that is no JSON object, or is cut short, keeps what was read before the
// fault and is moved aside whole, so the next save cannot erase it.
TEST(SettingsTest, DamagedEntriesAreDroppedOneByOneAndABrokenFileIsMovedAside) {
  const std::string good = R"({"a": {"t": "i", "v": 1}, )";
  struct Case {
    std::string text;
    bool keepsA;
    const char* warning;  // the one warning's telling part
    bool movedAside;
  };
  const Case cases[] = {
      {good + R"("b": {"t": "i", "v": "five"}})", true, "Setting b dropped", false},
      {good + R"("b": {"t": "i", "v": 3000000000}})", true, "Setting b dropped: the value 3000000000 is out", false},
      {good + R"("b": {"t": "i", "v": -3000000000}})", true, "out of the int range", false},
      {good + R"("b": {"t": "f", "v": 1e300}})", true, "out of the float range", false},
      {good + R"("b": {"t": "q", "v": 1}})", true, "Setting b dropped: unknown kind", false},
      {good + R"("b": {"t": "s", "v": {"x": 1}}})", true, "Setting b dropped", false},
      {good + R"("b": [1, 2]})", true, "Setting b dropped", false},
      {good + R"("b": 7})", true, "Setting b dropped", false},
      {good + R"("b": {"t": "i", "v": 2)", true, "1 entries kept", true},
      {"[1,2]", false, "not a JSON object", true},
      {"\x01\x02garbage", false, "0 entries kept", true},
      {"", false, "0 entries kept", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    testsupport::TempDir dir;
    const std::string path = dir.path() + "/settings.json";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.text;
    LogCapture log;
    SettingsStore s(path);
    EXPECT_EQ(s.HasKey("a"), c.keepsA);
    if (c.keepsA) {
      EXPECT_EQ(s.GetInt("a"), 1);
    }
    EXPECT_FALSE(s.HasKey("b"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, c.warning));

    std::vector<std::string> aside;
    for (auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.path().filename() != "settings.json") aside.push_back(e.path().filename().string());
    if (c.movedAside) {
      ASSERT_EQ(aside.size(), 1u);
      EXPECT_TRUE(aside[0].rfind("settings.json.", 0) == 0 && testsupport::IsUtcStamp(aside[0].substr(14))) << aside[0];
      std::ifstream in(dir.path() + "/" + aside[0], std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text);
    } else {
      EXPECT_TRUE(aside.empty());
    }
    // What was kept of a moved file is written at the next save without a change.
    EXPECT_EQ(s.dirty(), c.movedAside);
    s.SetInt("c", 2);
    ASSERT_TRUE(s.Flush());
    SettingsStore again(path);
    EXPECT_EQ(again.GetInt("c"), 2);
    EXPECT_EQ(again.HasKey("a"), c.keepsA);
  }
}

// A key read as another kind than it holds gives the default, with one warning.
TEST(SettingsTest, AKeyOfAnotherKindWarnsOnceAndGivesTheDefault) {
  testsupport::TempDir dir;
  const std::string path = dir.path() + "/settings.json";
  std::ofstream(path) << R"({"tutorial_done": {"t": "s", "v": "1"}})";
  SettingsStore s(path);
  LogCapture log;
  EXPECT_EQ(s.GetInt("tutorial_done", 0), 0);
  EXPECT_EQ(s.GetInt("tutorial_done", 0), 0);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "Setting tutorial_done is stored as another kind than int"));
  EXPECT_EQ(s.GetString("tutorial_done"), "1");
}

// Snapshots land in the order they were taken, whatever the writer was doing.
TEST(SettingsTest, LaterSnapshotsWin) {
  testsupport::TempDir dir;
  std::string path = dir.path() + "/settings.json";
  SettingsStore s(path);
  for (int i = 1; i <= 50; ++i) {
    s.SetInt("n", i);
    s.Save();
  }
  ASSERT_TRUE(s.Flush());
  EXPECT_EQ(SettingsStore(path).GetInt("n"), 50);
}

// A failed write keeps the store dirty, so the next Save tries again.
TEST(SettingsTest, FailedWriteIsReportedAndRetried) {
  testsupport::TempDir dir;
  const std::string folder = dir.path() + "/data";
  std::ofstream(folder) << "a plain file where the folder should be";
  SettingsStore s(folder + "/settings.json");
  s.SetInt("n", 3);
  LogCapture log;
  EXPECT_FALSE(s.Flush());
  EXPECT_TRUE(log.ContainsSubstring(LogLevel::Error, "Settings not saved: "));
  EXPECT_TRUE(s.dirty());

  std::filesystem::remove(folder);
  ASSERT_TRUE(s.Flush());
  EXPECT_FALSE(s.dirty());
  EXPECT_EQ(SettingsStore(folder + "/settings.json").GetInt("n"), 3);
}

// The engine hands the values over about once a second while they change, and at
// once on pause and quit; its end waits until they are on disk.
TEST(SettingsTest, EngineHandsOverOnceASecondAndOnPauseAndQuit) {
  testsupport::TempDir dir;
  const std::string path = dir.path() + "/settings.json";
  {
    HeadlessBackend backend(EngineConfig{dir.path(), 1});
    SettingsStore& s = backend.engine().settings();
    s.SetInt("n", 1);
    backend.RunFrames(30);
    EXPECT_TRUE(s.dirty());
    backend.RunFrames(40);
    EXPECT_FALSE(s.dirty());
    ASSERT_TRUE(s.Flush());
    EXPECT_EQ(SettingsStore(path).GetInt("n"), 1);

    s.SetInt("n", 2);
    backend.engine().NotifyPause(true);
    EXPECT_FALSE(s.dirty());
    ASSERT_TRUE(s.Flush());
    EXPECT_EQ(SettingsStore(path).GetInt("n"), 2);

    s.SetInt("n", 3);
    backend.engine().NotifyQuit();
    EXPECT_FALSE(s.dirty());
    s.SetInt("n", 4);  // after quit: only the engine's end writes it
  }
  EXPECT_EQ(SettingsStore(path).GetInt("n"), 4);
}
