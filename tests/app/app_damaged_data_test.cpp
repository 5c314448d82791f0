// The app started on a player's data folder damaged one file at a time, as a
// failing disk, a full disk or a careless edit leaves it: what can be kept is kept,
// what cannot is moved aside (never deleted or overwritten) with a warning.
#include "tests/app/app_support.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "core/modes/StepCounter.h"
#include "core/records/HighScoreManager.h"
#include "core/records/PlayCounter.h"
#include "core/records/RemoteConfigFetcher.h"
#include "engine/assets/ContentLoader.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/economy/currency/CurrencyType.h"
#include "tests/engine/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using apptest::Placement;
using engine::LogLevel;

// The save files' names: Base64 of the SHA-256 of the key, "/" removed.
constexpr const char* kGameFile = "H6ulANoce6RuykMVMjGc6cYznfgXsholccj0hTpoqbs=";       // env_normal0
constexpr const char* kHighScoreFile = "GYIFQbNtTUF75XKugNdvfbqLia4Ye0zZtoPSkaFFA=";    // high_score_manager
constexpr const char* kCurrencyFile = "tGWgH3Bk7aYaAUJVxOsijSN2CTjo3th3fSVJnNQRPg=";   // currency_manager
constexpr int kBest = 3666, kCoins = 1010, kPlays = 5, kSteps = 3;

std::string ReadText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void WriteText(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary | std::ios::trunc) << text;
}
// The settings file with one entry replaced by raw JSON text.
void SetEntry(const fs::path& settings, const std::string& key, const std::string& entry) {
  nlohmann::json j = nlohmann::json::parse(ReadText(settings));
  j[key] = nlohmann::json::parse(entry);
  WriteText(settings, j.dump(1));
}

class AppDamagedDataTest : public apptest::AppFixture {
 protected:
  // What the test reads back after the start.
  struct Survivors {
    int best = 0, coins = 0, plays = 0, tutorialDone = 0;
    std::string userId;
    bool gameSaved = false;
  };

  fs::path Save() const { return dir_ / "save"; }
  Korvi::Currency::CurrencyManager& Currencies() { return Services().currencies->Manager(); }
  const Korvi::Currency::CurrencyType& Coin() { return Services().currencies->Get("coin"); }
  Survivors Read() {
    Survivors s;
    s.best = Services().highScores->GlobalHighScore().Value();
    s.coins = Currencies().GetAmount(Coin());
    s.plays = engine::Settings::GetInt("play_counter", 0);
    s.tutorialDone = engine::Settings::GetInt("tutorial_done", 0);
    s.userId = engine::Settings::GetString("user_cuid");
    s.gameSaved = fs::exists(Save() / kGameFile);
    return s;
  }
  // The files under save/damaged/ (or beside settings.json), each checked to be
  // named <original>.<yyyyMMddTHHmmssZ>.
  std::vector<std::string> SetAside(const fs::path& folder, const std::string& original) {
    std::vector<std::string> found;
    std::error_code ec;
    for (auto& e : fs::directory_iterator(folder, ec)) {
      const std::string name = e.path().filename().string();
      // A write in flight has its own temporary beside the file.
      if (name.rfind(original + ".", 0) != 0 || name.rfind(original + ".tmp", 0) == 0) continue;
      EXPECT_TRUE(testsupport::IsUtcStamp(name.substr(original.size() + 1))) << name;
      found.push_back(name);
    }
    return found;
  }

  // A player with a best score, coins, plays, the tutorial done and a Normal game
  // kSteps placements in, quit; then the folder is kept as the profile every row
  // starts from.
  void MakeProfile() {
    Start(true, false);
    ASSERT_TRUE(FramesUntil(Placement::HOME));
    ASSERT_FALSE(failure_->failed()) << failure_->message();
    Currencies().Gain(Coin(), kCoins - Currencies().GetAmount(Coin()), -1, 0);
    Services().highScores->RecordHighScore(kBest, 100);
    engine::Settings::SetInt("play_counter", kPlays);
    Play();
    Place(kSteps);
    board_ = BoardRows();
    userId_ = engine::Settings::GetString("user_cuid");
    ASSERT_FALSE(userId_.empty());
    Close();
    profile_ = dir_.string() + "_profile";
    fs::remove_all(profile_);
    fs::copy(dir_, profile_, fs::copy_options::recursive);
  }
  void Restore() {
    fs::remove_all(dir_);
    fs::copy(profile_, dir_, fs::copy_options::recursive);
  }

  void TearDown() override {
    apptest::AppFixture::TearDown();
    engine::ContentLoader::SetRoot("");
    std::error_code ec;
    if (!profile_.empty()) fs::remove_all(profile_, ec);
    fs::remove_all(dir_.string() + "_content", ec);
  }

  fs::path profile_;
  std::vector<std::string> board_;
  std::string userId_;
};

TEST_F(AppDamagedDataTest, EachDamagedFileKeepsWhatCanBeKeptAndIsMovedAside) {
  MakeProfile();
  ASSERT_FALSE(HasFailure());
  const std::string content = dir_.string() + "_content";

  struct Row {
    const char* damage;
    std::function<void()> apply;
    // Runs on the started app, with what the start left.
    std::function<void(const Survivors&)> check;
  };
  // The save files as the damage left them, before the start.
  std::map<std::string, std::string> damaged;
  const auto saveAside = [&](const char* file, const char* key) {
    EXPECT_FALSE(fs::exists(Save() / file));
    const auto aside = SetAside(Save() / "damaged", file);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadText(Save() / "damaged" / aside[0]), damaged[file]);
    EXPECT_TRUE(log_.ContainsSubstring(LogLevel::Warning, std::string("Save file of ") + key + " is damaged"));
  };
  const auto profileKept = [&](const Survivors& s, bool best, bool coins) {
    EXPECT_EQ(s.best == kBest, best);
    EXPECT_EQ(s.coins >= kCoins, coins);
    EXPECT_EQ(s.plays, kPlays);
    EXPECT_EQ(s.tutorialDone, 1);
    EXPECT_EQ(s.userId, userId_);
  };
  const std::vector<Row> rows = {
      {"the best score's file cut in half",
       [&] {
         const std::string bytes = ReadText(Save() / kHighScoreFile);
         WriteText(Save() / kHighScoreFile, bytes.substr(0, bytes.size() / 2));
       },
       [&](const Survivors& s) {
         saveAside(kHighScoreFile, "high_score_manager");
         profileKept(s, false, true);
       }},
      {"the coins' file replaced by random bytes",
       [&] { WriteText(Save() / kCurrencyFile, std::string("\x13\x77\xfe\x00\x41\x9c\x02\xee", 8)); },
       [&](const Survivors& s) {
         saveAside(kCurrencyFile, "currency_manager");
         profileKept(s, true, false);
       }},
      {"the best score's file of zero length", [&] { WriteText(Save() / kHighScoreFile, ""); },
       [&](const Survivors& s) {
         saveAside(kHighScoreFile, "high_score_manager");
         profileKept(s, false, true);
       }},
      {"the coins' file under the best score's name",
       [&] {
         fs::copy_file(Save() / kCurrencyFile, Save() / kHighScoreFile, fs::copy_options::overwrite_existing);
       },
       [&](const Survivors& s) {
         saveAside(kHighScoreFile, "high_score_manager");
         profileKept(s, false, true);
       }},
      {"the game in progress damaged",
       [&] { WriteText(Save() / kGameFile, std::string(64, '\x5a')); },
       [&](const Survivors& s) {
         profileKept(s, true, true);
         // Read when the game opens: a new game, with its counters from zero.
         Play();
         saveAside(kGameFile, "env_normal0");
         EXPECT_EQ(BoardRows(), std::vector<std::string>(board_.size(), std::string(board_[0].size(), '.')));
         EXPECT_EQ(game_.stepCounter->StepCount(), 0);
         EXPECT_EQ(engine::Settings::GetInt("step_count_normal0", -1), 0);
       }},
      {"a settings value of the wrong kind",
       [&] { SetEntry(dir_ / "settings.json", "play_counter", R"({"t":"i","v":"five"})"); },
       [&](const Survivors& s) {
         EXPECT_TRUE(log_.ContainsSubstring(LogLevel::Warning, "Setting play_counter dropped"));
         EXPECT_EQ(s.plays, 0);
         EXPECT_EQ(s.tutorialDone, 1);
         EXPECT_EQ(s.userId, userId_);
         EXPECT_TRUE(s.gameSaved);
         EXPECT_TRUE(SetAside(dir_, "settings.json").empty());
       }},
      {"settings.json garbage",
       [&] { WriteText(dir_ / "settings.json", "\x01\x02 not json at all"); },
       [&](const Survivors& s) {
         const auto aside = SetAside(dir_, "settings.json");
         ASSERT_EQ(aside.size(), 1u);
         EXPECT_EQ(ReadText(dir_ / aside[0]), "\x01\x02 not json at all");
         EXPECT_TRUE(log_.ContainsSubstring(LogLevel::Warning, "settings.json is damaged"));
         // The save files do not depend on the settings.
         EXPECT_EQ(s.best, kBest);
         EXPECT_GE(s.coins, kCoins);
       }},
      {"settings.json cut short",
       [&] {
         // Cut inside an entry that sorts last: every entry before it reads.
         SetEntry(dir_ / "settings.json", "zz_last", R"({"t":"i","v":1})");
         const std::string text = ReadText(dir_ / "settings.json");
         WriteText(dir_ / "settings.json", text.substr(0, text.rfind("\"v\"")));
       },
       [&](const Survivors& s) {
         EXPECT_EQ(SetAside(dir_, "settings.json").size(), 1u);
         EXPECT_FALSE(engine::Settings::HasKey("zz_last"));
         profileKept(s, true, true);
         EXPECT_TRUE(s.gameSaved);
       }},
      {"a known setting of another kind",
       [&] { SetEntry(dir_ / "settings.json", "tutorial_done", R"({"t":"s","v":"1"})"); },
       [&](const Survivors& s) {
         EXPECT_TRUE(
             log_.ContainsSubstring(LogLevel::Warning, "Setting tutorial_done is stored as another kind than int"));
         // The default is "not done": the first-run game, on a profile otherwise kept.
         EXPECT_EQ(s.best, kBest);
         EXPECT_EQ(s.userId, userId_);
       }},
      {"an int setting out of range",
       [&] { SetEntry(dir_ / "settings.json", "play_counter", R"({"t":"i","v":3000000000})"); },
       [&](const Survivors& s) {
         EXPECT_TRUE(log_.ContainsSubstring(LogLevel::Warning, "Setting play_counter dropped"));
         EXPECT_EQ(s.plays, 0);
         EXPECT_EQ(s.tutorialDone, 1);
       }},
      {"remote_config.json garbage",
       [&] { WriteText(dir_ / "remote_config.json", "{\"reroll_price\": 12"); },
       [&](const Survivors& s) {
         EXPECT_TRUE(log_.ContainsSubstring(LogLevel::Warning,
                                              "Remote config file " + (dir_ / "remote_config.json").string() +
                                                  " is damaged"));
         EXPECT_EQ(zolt::RemoteConfigFetcher::GetIntValue("reroll_price"), 400);
         profileKept(s, true, true);
       }},
      {"remote_config.json values of the wrong type or out of range",
       [&] {
         WriteText(dir_ / "remote_config.json",
                   R"({"reroll_price": "abc", "interstitial_from": -400, "use_coin_block": 1e300, "revive": 1})");
       },
       [&](const Survivors&) {
         for (const char* key : {"reroll_price", "interstitial_from", "use_coin_block"})
           EXPECT_TRUE(log_.ContainsSubstring(LogLevel::Warning, std::string("Remote config value ") + key)) << key;
         EXPECT_EQ(zolt::RemoteConfigFetcher::GetIntValue("reroll_price"), 400);
         EXPECT_EQ(zolt::RemoteConfigFetcher::GetIntValue("interstitial_from"), 2);
         EXPECT_EQ(zolt::RemoteConfigFetcher::GetIntValue("use_coin_block"), 1);
       }},
      {"stale temporaries of a killed write",
       [&] {
         WriteText(Save() / (std::string(kGameFile) + ".tmp"), "half");
         WriteText(Save() / (std::string(kCurrencyFile) + ".tmp"), "");
       },
       [&](const Survivors& s) {
         // The running app's own writes make temporaries too, until they land.
         Korvi::Save::SaveManager::WaitForPendingWrites();
         for (auto& e : fs::directory_iterator(Save())) EXPECT_NE(e.path().extension(), ".tmp") << e.path();
         profileKept(s, true, true);
         EXPECT_TRUE(s.gameSaved);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.damage);
    Restore();
    row.apply();
    damaged.clear();
    for (auto& e : fs::directory_iterator(Save()))
      if (e.is_regular_file()) damaged[e.path().filename().string()] = ReadText(e.path());
    log_.Clear();
    Start(std::function<void()>{});
    // The home, or the first-run game where the tutorial's flag was lost.
    ASSERT_TRUE(FramesUntil([] {
      using zolt::GamePlacementStack;
      return GamePlacementStack::Depth() > 0 &&
             (GamePlacementStack::Current() == Placement::HOME || GamePlacementStack::Current() == Placement::INGAME) &&
             Services().loading.LoadingCount().Value() == 0;
    }));
    ASSERT_FALSE(failure_->failed()) << failure_->message();
    row.check(Read());
    Close();
  }

  // Content: a Normal template with a negative target score stops the start,
  // naming the file and the field.
  Restore();
  fs::remove_all(content);
  fs::copy(engine::ContentLoader::Root(), content, fs::copy_options::recursive);
  nlohmann::json templates = nlohmann::json::parse(ReadText(fs::path(content) / "templates/templates.json"));
  for (auto& tpl : templates["templates"])
    if (tpl["gameMode"] == "Normal") tpl["targetScore"] = -5;
  WriteText(fs::path(content) / "templates/templates.json", templates.dump(1));
  engine::ContentLoader::SetRoot(content);
  Start(std::function<void()>{});
  Frames(5);
  EXPECT_TRUE(failure_->failed());
  EXPECT_NE(failure_->message().find("content/templates/templates.json"), std::string::npos) << failure_->message();
  EXPECT_NE(failure_->message().find("targetScore"), std::string::npos) << failure_->message();
  Close();
  engine::ContentLoader::SetRoot("");
  fs::remove_all(content);
}

// A full disk at the game's save: an error, the save tried again at the next save
// point, and the game continued later with the step count of the board it has.
TEST_F(AppDamagedDataTest, AGameSaveThatFailsIsAnErrorAndTheStepCountFollowsTheFile) {
  MakeProfile();
  ASSERT_FALSE(HasFailure());
  Start(true, false);
  ASSERT_TRUE(FramesUntil(Placement::HOME));
  Play();
  EXPECT_EQ(BoardRows(), board_);
  EXPECT_EQ(game_.stepCounter->StepCount(), kSteps);
  Place(2);
  ASSERT_EQ(game_.stepCounter->StepCount(), kSteps + 2);
  // A folder in the way of the temporary fails the write as a full disk does.
  const fs::path blocker = Save() / (std::string(kGameFile) + ".tmp");
  fs::create_directory(blocker);
  log_.Clear();
  engine().NotifyPause(true);
  Korvi::Save::SaveManager::WaitForPendingWrites();
  EXPECT_TRUE(log_.ContainsSubstring(LogLevel::Error, "Save file not saved because of IOException! env_normal0"));
  engine().NotifyPause(false);
  // The quit's save fails too; the settings have the newer count by now.
  Close();
  EXPECT_EQ(nlohmann::json::parse(ReadText(dir_ / "settings.json"))["step_count_normal0"]["v"], kSteps + 2);
  fs::remove(blocker);

  Start(true, false);
  ASSERT_TRUE(FramesUntil(Placement::HOME));
  Play();
  EXPECT_EQ(BoardRows(), board_);
  EXPECT_EQ(game_.stepCounter->StepCount(), kSteps);
  EXPECT_EQ(engine::Settings::GetInt("step_count_normal0"), kSteps);

  // With room again, a failed save lands at the next save point of any record.
  const std::string before = ReadText(Save() / kGameFile);
  Place(1);
  fs::create_directory(blocker);
  engine().NotifyPause(true);
  Korvi::Save::SaveManager::WaitForPendingWrites();
  engine().NotifyPause(false);
  fs::remove(blocker);
  EXPECT_EQ(ReadText(Save() / kGameFile), before);
  Currencies().Gain(Coin(), 1, -1, 0);  // the coins' save
  Korvi::Save::SaveManager::WaitForPendingWrites();
  EXPECT_NE(ReadText(Save() / kGameFile), before);
}

}  // namespace
