/*
 * Checks two stages of picking a language: turning locale environment variables into a language
 * code, and the boot step that selects a locale from the loaded string tables. The first stage is
 * a table of environments fed through a fake variable lookup. The second runs LocalizationLoader
 * as a task on a headless engine: a test loads tables, starts the step for a given device
 * language, steps the backend once and then reads the task and the selected locale. The fixture
 * shares one Localization between the step and the assertions.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/ContentLoader.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "platform/device/SystemLanguage.h"
#include "shell/boot/LocalizationLoader.h"

namespace {

using Env = std::map<std::string, std::string>;

// Keeps its own copy of the map inside the lookup, so the result doesn't depend on the caller's
// map. A variable that is absent gives nullopt while one set to "" gives an empty string, which
// lets the cases tell the two apart.
platform::SystemLanguage FromEnv(Env env) {
  return platform::SystemLanguage([env = std::move(env)](const char* name) -> std::optional<std::string> {
    auto it = env.find(name);
    if (it == env.end()) return std::nullopt;
    return it->second;
  });
}

TEST(SystemLanguage, ReadsTheLocaleEnvironmentAsTheCLibraryDoes) {
  struct Case {
    Env env;
    const char* code;
  };
  const std::vector<Case> cases = {
      {{}, "en"},
      {{{"LANG", "ko_KR.UTF-8"}}, "ko"},
      {{{"LANG", "de_DE@euro"}}, "de"},
      {{{"LANG", "C"}}, "en"},
      {{{"LANG", "POSIX"}}, "en"},
      {{{"LANG", "C.UTF-8"}}, "en"},
      {{{"LANG", ""}}, "en"},
      {{{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ko_KR.UTF-8"}}, "ko"},
      {{{"LC_MESSAGES", "ko_KR.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}}, "fr"},
      {{{"LC_ALL", ""}, {"LANG", "ko_KR"}}, "ko"},  // an empty variable counts as unset
      // LANGUAGE comes first, but only over a real locale.
      {{{"LANGUAGE", "ko:en"}, {"LANG", "en_US.UTF-8"}}, "ko"},
      {{{"LANGUAGE", ":ko_KR"}, {"LANG", "en_US.UTF-8"}}, "ko"},
      {{{"LANGUAGE", "ko"}}, "en"},
      {{{"LANGUAGE", "ko"}, {"LC_ALL", "C"}}, "en"},
      {{{"LANG", "KO_kr"}}, "ko"},
      {{{"LANG", "1234"}}, "en"},
  };
  for (const Case& c : cases) {
    std::string trace;
    for (const auto& [k, v] : c.env) trace += k + "=" + v + " ";
    SCOPED_TRACE(trace);
    EXPECT_EQ(FromEnv(c.env).Code(), c.code);
  }
  EXPECT_TRUE(platform::SystemLanguage::Fixed("ko_KR.UTF-8").IsKorean());
  EXPECT_FALSE(platform::SystemLanguage::Fixed("en").IsKorean());
}

engine::StringTable Table(const std::string& text) {
  return engine::StringTable::Parse(engine::ContentLoader::ParseJson(text, "table"));
}

class LocaleChoice : public ::testing::Test {
 protected:
  // Each table's "hello" is its own code, so Get("hello") tells which table is in use: "ko" yields
  // {"hello": "ko"}. The vector keeps the order of the codes, and the boot step chooses by that
  // order.
  void Locales(const std::vector<std::string>& codes) {
    std::vector<std::pair<std::string, engine::StringTable>> tables;
    for (const auto& c : codes) tables.emplace_back(c, Table(R"({"hello": ")" + c + R"("})"));
    loc.Load(std::move(tables));
  }
  // Runs the boot step on a device of that language; the task when it finished.
  engine::Task<> Run(const char* language) {
    auto& go = backend.engine().CreateObject("LocalizationLoader");
    loader = &go.AddComponent<zolt::LocalizationLoader>(loc, platform::SystemLanguage::Fixed(language));
    return loader->Load();
  }

  // Declared before loc, whose initializer already reads the engine.
  engine::HeadlessBackend backend{{"", 1, false}};
  engine::Localization& loc = backend.engine().Extension<engine::Localization>();
  zolt::LocalizationLoader* loader = nullptr;
};

TEST_F(LocaleChoice, AKoreanDeviceGetsTheSecondLocale) {
  engine::LogCapture log;
  auto task = Run("ko_KR.UTF-8");
  backend.Step();
  EXPECT_FALSE(task.IsDone());  // waits for the tables
  Locales({"en", "ko"});
  backend.Step();
  ASSERT_TRUE(task.IsDone());
  // Result() throws what the step threw, so this call fails the test if the task ended in an
  // error; IsDone() is true in both cases.
  task.Result();
  EXPECT_EQ(loc.SelectedLocale(), "ko");
  EXPECT_EQ(loc.Get("hello"), "ko");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "LocalizationLoader :: Loading done"));
}

TEST_F(LocaleChoice, AKoreanDeviceWithOneLocaleFailsTheStep) {
  // A Korean device takes the second entry, and here there is none. The error travels in the task,
  // and the selection stays on "en".
  Locales({"en"});
  auto task = Run("ko");
  backend.Step();
  ASSERT_TRUE(task.IsDone());
  EXPECT_THROW(task.Result(), zolt::LocaleListTooShort);
  EXPECT_EQ(loc.SelectedLocale(), "en");
}

TEST_F(LocaleChoice, AnyOtherDeviceGetsTheFirstLocale) {
  for (const char* language : {"en_US.UTF-8", "de", "C"}) {
    SCOPED_TRACE(language);
    Locales({"ko", "en"});  // the list's order decides, not the codes
    // Starts from the second entry, so finding "ko" afterwards proves that the step made the
    // selection.
    loc.SelectLocale("en");
    auto task = Run(language);
    backend.Step();
    ASSERT_TRUE(task.IsDone());
    task.Result();
    EXPECT_EQ(loc.SelectedLocale(), "ko");
  }
  Locales({"en"});
  auto single = Run("fr");
  backend.Step();
  ASSERT_TRUE(single.IsDone());
  single.Result();
  EXPECT_EQ(loc.SelectedLocale(), "en");
  EXPECT_THROW(zolt::LocalizationLoader::ChooseLocale({}, "en"), zolt::LocaleListTooShort);
}

}  // namespace
