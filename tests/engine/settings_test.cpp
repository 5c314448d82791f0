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

TEST(SettingsTest, DamagedFileLoadsEmptyWithAWarning) {
  testsupport::TempDir dir;
  std::string path = dir.path() + "/settings.json";
  for (const char* content : {"{\"a\": {\"t\": \"i\", \"v\": 1", "[1,2]", "{\"a\": {\"t\": \"q\", \"v\": 1}}",
                              "\x01\x02garbage"}) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
    LogCapture log;
    SettingsStore s(path);
    EXPECT_FALSE(s.HasKey("a")) << content;
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << content;
    s.SetInt("b", 2);
    EXPECT_TRUE(s.Flush());
    EXPECT_EQ(SettingsStore(path).GetInt("b"), 2);
  }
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
  EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "Settings not saved: "));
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
