/*
 * Checks the record properties, which hold a typed value in memory and mirror it to one key of the
 * settings store. Construction takes the stored value, or the default when there is none, and
 * after that the property works from its own copy. SetValue compares with that copy first; only a
 * different value is stored, and subscribers are told afterwards. Settings is reached through
 * static calls, so each test first has an engine, either from the fixture or from a backend of its
 * own.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/settings/SettingsStore.h"
#include "framework/records/RecordBoolProperty.h"
#include "framework/records/RecordDateTimeProperty.h"
#include "framework/records/RecordFloatProperty.h"
#include "framework/records/RecordIntProperty.h"
#include "framework/records/RecordStringProperty.h"
#include "save_test_support.h"

namespace zolt_test {
namespace {

using engine::Settings;
using Korvi::DateTime;

class RecordsTest : public ::testing::Test {
 protected:
  engine::Engine engine_{engine::EngineConfig{"", 1}};
};

TEST_F(RecordsTest, BoolIsStoredAsOneOrZero) {
  // The stored 2 and the default true pull apart here: a false result shows that the stored number
  // was read and that it did not count as true.
  Settings::SetInt("flag", 2);
  Korvi::RecordBoolProperty flag("flag", true);
  EXPECT_FALSE(flag.Value()) << "only 1 reads as true";
  flag.SetValue(true);
  EXPECT_EQ(Settings::GetInt("flag"), 1);
  flag.SetValue(false);
  EXPECT_EQ(Settings::GetInt("flag"), 0);
}

// A fresh property starts at the type's zero value, so construction stores the
// value read whenever it differs from that zero.
TEST_F(RecordsTest, ConstructionWritesBackNonZeroDefaults) {
  Korvi::RecordBoolProperty on("b_on", true);
  Korvi::RecordBoolProperty off("b_off", false);
  Korvi::RecordIntProperty zero("i_zero", 0);
  Korvi::RecordIntProperty five("i_five", 5);
  Korvi::RecordFloatProperty fzero("f_zero", 0.0f);
  Korvi::RecordFloatProperty half("f_half", 0.5f);
  Korvi::RecordStringProperty empty("s_empty", "");
  Korvi::RecordDateTimeProperty minDate("d_min", DateTime::MinValue());
  Korvi::RecordDateTimeProperty date("d_set", DateTime(2024, 3, 9, 17, 5, 0));

  // The -1 fallback separates a missing key from a stored 0.
  EXPECT_EQ(Settings::GetInt("b_on", -1), 1);
  EXPECT_FALSE(Settings::HasKey("b_off"));
  EXPECT_FALSE(Settings::HasKey("i_zero"));
  EXPECT_EQ(Settings::GetInt("i_five"), 5);
  EXPECT_FALSE(Settings::HasKey("f_zero"));
  EXPECT_EQ(Settings::GetFloat("f_half"), 0.5f);
  EXPECT_TRUE(Settings::HasKey("s_empty")) << "an empty text differs from no text";
  EXPECT_FALSE(Settings::HasKey("d_min"));
  EXPECT_EQ(Settings::GetString("d_set"), "2024-03-09T17:05:00");
}

TEST_F(RecordsTest, StoredValueWinsOverDefault) {
  Settings::SetInt("i", 7);
  Settings::SetFloat("f", 2.5f);
  Settings::SetString("s", "hello");
  Settings::SetString("d", "2023-12-31T23:59:58");
  // The default differs from the stored value on each of these lines, so a property that ignored
  // the store would fail.
  EXPECT_EQ(Korvi::RecordIntProperty("i", 1).Value(), 7);
  EXPECT_EQ(Korvi::RecordFloatProperty("f", 1).Value(), 2.5f);
  EXPECT_EQ(Korvi::RecordStringProperty("s", "x").Value(), "hello");
  EXPECT_EQ(Korvi::RecordDateTimeProperty("d", DateTime()).Value(), DateTime(2023, 12, 31, 23, 59, 58));
}

TEST_F(RecordsTest, EqualValueNeitherStoresNorNotifies) {
  Korvi::RecordIntProperty counter("counter", 0);
  std::vector<int> seen;
  auto sub = counter.Subscribe([&](int v) { seen.push_back(v); });
  // Equals the current value, so the key stays absent and seen gains nothing beyond the 0
  // delivered on subscribing.
  counter.SetValue(0);
  EXPECT_FALSE(Settings::HasKey("counter"));
  counter.SetValue(3);
  counter.SetValue(3);
  EXPECT_EQ(Settings::GetInt("counter"), 3);
  EXPECT_EQ(seen, (std::vector<int>{0, 3})) << "current value on subscribe, then one change";
}

TEST_F(RecordsTest, StoreIsWrittenBeforeSubscribersHear) {
  Korvi::RecordStringProperty name("name", "a");
  std::string storedWhenNotified;
  // Runs once on subscribing, when the store holds "a"; only the call caused by SetValue can leave
  // "b" here.
  auto sub = name.Subscribe([&](const std::string&) { storedWhenNotified = Settings::GetString("name"); });
  name.SetValue("b");
  EXPECT_EQ(storedWhenNotified, "b");
}

TEST_F(RecordsTest, DateKeepsWholeSeconds) {
  Korvi::RecordDateTimeProperty stamp("stamp", DateTime());
  stamp.SetValue(DateTime(2024, 3, 9, 17, 5, 0, 750));
  EXPECT_EQ(Settings::GetString("stamp"), "2024-03-09T17:05:00");
  // A second property has to read the stored text, which has no fraction, so the 750 milliseconds
  // are gone.
  Korvi::RecordDateTimeProperty again("stamp", DateTime());
  EXPECT_EQ(again.Value(), DateTime(2024, 3, 9, 17, 5, 0));
}

TEST_F(RecordsTest, UnreadableStoredDateGivesTheDefaultWithOneWarning) {
  const DateTime fallback(2024, 3, 9, 17, 5, 0);
  // Covers text that is no date, a month of 13, and a space where the format has a T.
  for (const char* corrupt : {"yesterday", "2024-13-01T00:00:00", "2024-03-09 17:05:00", ""}) {
    SCOPED_TRACE(corrupt);
    Settings::SetString("corrupt", corrupt);
    // Created anew in each round, so the count of one applies to a single bad text.
    engine::LogCapture log;
    Korvi::RecordDateTimeProperty date("corrupt", fallback);
    EXPECT_EQ(date.Value(), fallback);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Warning, "\"corrupt\""));
    EXPECT_EQ(Settings::GetString("corrupt"), "2024-03-09T17:05:00") << "the default replaces the bad text";
  }
}

TEST_F(RecordsTest, TwoRecordsOnOneKeyAreIndependent) {
  Korvi::RecordIntProperty a("shared", 1);
  Korvi::RecordIntProperty b("shared", 1);
  a.SetValue(4);
  EXPECT_EQ(b.Value(), 1) << "no re-read after construction";
  // Compared with b's own 1, not with the 4 that a stored, so it is written and the last writer
  // wins. By the same rule b.SetValue(1) would have been ignored, leaving the 4 in place.
  b.SetValue(9);
  EXPECT_EQ(Settings::GetInt("shared"), 9);
  EXPECT_EQ(a.Value(), 4);
}

TEST(RecordsRestart, ValuesSurviveANewEngineOnTheSameDataFolder) {
  TempDir dir;
  {
    // This backend ends with the inner block, before the next one opens the same folder, so the
    // values below cannot come from the first engine's memory.
    engine::HeadlessBackend backend(engine::EngineConfig{dir.path().string(), 1});
    // Each property is a temporary that is gone at the end of its statement; what lasts is the
    // value it put into the settings.
    Korvi::RecordIntProperty("play_counter", 0).SetValue(12);
    Korvi::RecordBoolProperty("muted", false).SetValue(true);
    Korvi::RecordFloatProperty("volume", 1.0f).SetValue(0.25f);
    Korvi::RecordStringProperty("player", "").SetValue("Mina");
    Korvi::RecordDateTimeProperty("last", DateTime()).SetValue(DateTime(2024, 2, 29, 8, 0, 1));
    backend.Step();
  }
  engine::HeadlessBackend backend(engine::EngineConfig{dir.path().string(), 1});
  // These defaults repeat the ones used before and differ from the saved values, so a lost value
  // would show up as its default.
  EXPECT_EQ(Korvi::RecordIntProperty("play_counter", 0).Value(), 12);
  EXPECT_TRUE(Korvi::RecordBoolProperty("muted", false).Value());
  EXPECT_EQ(Korvi::RecordFloatProperty("volume", 1.0f).Value(), 0.25f);
  EXPECT_EQ(Korvi::RecordStringProperty("player", "").Value(), "Mina");
  EXPECT_EQ(Korvi::RecordDateTimeProperty("last", DateTime()).Value(), DateTime(2024, 2, 29, 8, 0, 1));
}

}  // namespace
}  // namespace zolt_test
