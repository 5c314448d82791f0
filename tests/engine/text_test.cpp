/*
 * Writes small locale tables to a temporary content folder, loads them through Localization and
 * checks lookup, formatting, errors and labels that follow the selected locale. A load reads the
 * locale list first and then a table for each entry; the first locale listed is selected and
 * serves as the reference for the others. Load has to come before any lookup, and a failed load
 * leaves the earlier state as it was. The last test loads the tables that ship with the program
 * instead.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "TestSupport.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/ContentLoader.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Content folders written by the test, with an English and a Korean table.
class TextTables : public ::testing::Test {
 protected:
  // SetRoot is static, so the folder set here would stay in force after the test; TearDown sets it
  // again while dir still exists.
  void SetUp() override { ContentLoader::SetRoot(dir.path()); }
  void TearDown() override { ContentLoader::SetRoot(""); }

  // Replaces a file that is already there. The stream is a temporary, closed at the end of its
  // statement, so the text is on file before a load reads it.
  void Write(const std::string& relative, const std::string& text) {
    auto path = std::filesystem::path(dir.path()) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  // Both tables have the same keys, and "pair" swaps its arguments in Korean. Tests also call this
  // to repair files that an earlier case overwrote.
  void WriteGood() {
    Write("locales/locales.json", R"({"locales": ["en", "ko"]})");
    Write("locales/en.json", R"({"greet": "Hello {0}", "pair": "{0} and {1}", "plain": "OK"})");
    Write("locales/ko.json", R"({"greet": "{0} 안녕", "pair": "{1}, {0}", "plain": "확인"})");
  }

  testsupport::TempDir dir;
  HeadlessBackend backend{{"", 1, false}};
  Localization& loc = backend.engine().Extension<Localization>();
};

TEST_F(TextTables, LoadsTheListInOrderAndFormatsPositionalArguments) {
  WriteGood();
  EXPECT_FALSE(loc.IsInitialized());
  loc.Load();
  EXPECT_TRUE(loc.IsInitialized());
  EXPECT_EQ(loc.AvailableLocales(), (std::vector<std::string>{"en", "ko"}));
  EXPECT_EQ(loc.SelectedLocale(), "en");
  EXPECT_EQ(loc.Format("pair", "coins", 3), "coins and 3");
  EXPECT_EQ(loc.Get("plain"), "OK");

  std::vector<std::string> changes;
  Subscription sub = loc.OnLocaleChanged([&](const std::string& code) { changes.push_back(code); });
  loc.SelectLocale("ko");
  loc.SelectLocale("ko");  // no change, no event
  EXPECT_EQ(changes, std::vector<std::string>{"ko"});
  // A translation may put the arguments in another order.
  EXPECT_EQ(loc.Format("pair", "coins", 3), "3, coins");
  EXPECT_EQ(loc.Format("greet", "Mina"), "Mina 안녕");
  // An unknown code throws without touching the selection, so "ko" stays.
  EXPECT_THROW(loc.SelectLocale("fr"), std::invalid_argument);
  EXPECT_EQ(loc.SelectedLocale(), "ko");
}

TEST_F(TextTables, AMissingKeyAnswersItselfWithOneWarningPerKey) {
  WriteGood();
  loc.Load();
  LogCapture log;
  EXPECT_EQ(loc.Get("nope"), "nope");
  // Get and Format share the record of keys already warned about, so "nope" warns once and "other"
  // brings the count to 2.
  EXPECT_EQ(loc.Format("nope", 1), "nope");
  EXPECT_EQ(loc.Get("other"), "other");
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.ContainsSubstring(LogLevel::Warning, "nope"));
  // Too few arguments for the text: the raw text, once more a single warning.
  EXPECT_EQ(loc.Format("pair", std::vector<TextArg>{TextArg(std::string("a"))}), "{0} and {1}");
  // This call has even fewer arguments, but "pair" has already warned. The total is 3: two missing
  // keys and one text short of arguments.
  EXPECT_EQ(loc.Format("pair", std::vector<TextArg>{}), "{0} and {1}");
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST_F(TextTables, BadFilesFailTheLoadNamingTheFileAndTheKey) {
  // The files are written over the good set, so each case has one fault. An empty field means the
  // error concerns the file as a whole and not a single key.
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;  // over the good set
    std::string file, field;
  };
  // Faults between tables are blamed on the later one, since the first sets the keys and the
  // arguments allowed. A translation may not use {1} where the first table takes only {0}. List
  // entries are named by an index from zero, so the second "en" is locales[1].
  const std::vector<Case> cases = {
      {"not JSON", {{"locales/ko.json", R"({"greet": )"}}, "content/locales/ko.json", ""},
      {"a number for a text", {{"locales/en.json", R"({"greet": 3, "pair": "", "plain": ""})"}},
       "content/locales/en.json", "greet"},
      {"an automatic field", {{"locales/en.json", R"({"greet": "Hi {}", "pair": "", "plain": ""})"}},
       "content/locales/en.json", "greet"},
      {"a lone brace", {{"locales/ko.json", R"({"greet": "{0}", "pair": "a } b", "plain": ""})"}},
       "content/locales/ko.json", "pair"},
      {"a key the translation lacks", {{"locales/ko.json", R"({"greet": "{0}", "pair": "{0}{1}"})"}},
       "content/locales/ko.json", "plain"},
      {"a key only the translation has",
       {{"locales/ko.json", R"({"greet": "{0}", "pair": "{0}{1}", "plain": "", "extra": ""})"}},
       "content/locales/ko.json", "extra"},
      {"a field the first table does not take",
       {{"locales/ko.json", R"({"greet": "{0} {1}", "pair": "{0}{1}", "plain": ""})"}}, "content/locales/ko.json",
       "greet"},
      {"a key written twice",
       {{"locales/en.json", R"({"greet": "Hello {0}", "pair": "{0}{1}", "plain": "OK", "greet": "Hi {0}"})"}},
       "content/locales/en.json", "greet"},
      {"a table that is missing", {{"locales/locales.json", R"({"locales": ["en", "de"]})"}},
       "content/locales/de.json", ""},
      {"a locale listed twice", {{"locales/locales.json", R"({"locales": ["en", "en"]})"}},
       "content/locales/locales.json", "locales[1]"},
      {"an empty list", {{"locales/locales.json", R"({"locales": []})"}}, "content/locales/locales.json", "locales"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Undoes the previous case's overwrites; otherwise its fault could be reported in place of
    // this one.
    WriteGood();
    for (const auto& [path, text] : c.files) Write(path, text);
    try {
      loc.Load();
      ADD_FAILURE() << "loaded";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), c.file) << e.what();
      EXPECT_EQ(e.field(), c.field) << e.what();
    }
    // Loading is all or nothing: even when the English table was read before the Korean one
    // failed, no locale is listed.
    EXPECT_FALSE(loc.IsInitialized());
    EXPECT_TRUE(loc.AvailableLocales().empty());
  }

  // A bad reload keeps what was loaded.
  WriteGood();
  loc.Load();
  loc.SelectLocale("ko");
  Write("locales/ko.json", R"({"greet": 1})");
  EXPECT_THROW(loc.Load(), ContentError);
  EXPECT_EQ(loc.SelectedLocale(), "ko");
  // The text comes from the earlier load, as the Korean file on disk no longer has this key.
  EXPECT_EQ(loc.Get("plain"), "확인");
}

TEST_F(TextTables, ALabelFollowsTheLocaleUntilItGoes) {
  WriteGood();
  loc.Load();
  auto& go = backend.engine().CreateObject("Label");
  auto& text = go.AddComponent<Text>();
  auto& label = go.AddComponent<LocalizedText>();
  // The label writes into the Text component on the same object, at once and again at each locale
  // change.
  label.Set("greet", "Mina");
  EXPECT_EQ(text.text(), "Hello Mina");
  loc.SelectLocale("ko");
  EXPECT_EQ(text.text(), "Mina 안녕");
  // Keeps the key and formats it anew in the current locale, hence the Korean text.
  label.SetArguments(MakeTextArgs("Jun"));
  EXPECT_EQ(text.text(), "Jun 안녕");
  // Empties the text and drops the key, so the switch to English below writes nothing.
  label.Clear();
  loc.SelectLocale("en");
  EXPECT_EQ(text.text(), "");

  // Gives the label a key again, so that it is following the locale when it is destroyed. No frame
  // is stepped here, which is why the object is destroyed immediately.
  label.Set("plain");
  backend.engine().DestroyImmediate(go);
  loc.SelectLocale("ko");  // the destroyed label's handler is gone
  SUCCEED();
}

// A plain test without the fixture, so the content root is not pointed at a temporary folder.
TEST(TextContent, TheShippedTablesLoadWithEnglishFirstAndKoreanSecond) {
  HeadlessBackend backend({"", 1, false});
  auto& loc = backend.engine().Extension<Localization>();
  loc.Load();  // every table has the first one's keys, or this throws
  ASSERT_EQ(loc.AvailableLocales(), (std::vector<std::string>{"en", "ko"}));
  // Formatted before any SelectLocale call, so this also shows that English is the default.
  EXPECT_EQ(loc.Format("hud_game_over", 120), "GAME OVER\n120");
  loc.SelectLocale("ko");
  EXPECT_EQ(loc.Format("hud_score_level", 40, 2), "40    레벨 2");
}

}  // namespace
