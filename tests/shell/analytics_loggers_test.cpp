// The analytics loggers' events: names, parameters in order and their kinds, and
// the values the analytics service relies on.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "core/environment/GameContextData.h"
#include "core/events/EconomyEvents.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/events/TutorialEvents.h"
#include "core/records/PlayCounter.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/settings/SettingsStore.h"
#include "shell_base/analytics/ActionIdTable.h"
#include "shell_base/analytics/UserActivityEventLogger.h"
#include "shell/analytics/game/CloudAnalyticsEventLogger.h"
#include "shell/analytics/game/GameEventLogger.h"
#include "tests/shell/analytics_test_support.h"

namespace {

using analyticstest::CountEvents;
using analyticstest::Param;
using analyticstest::Shape;
using analyticstest::ShapeOf;
using platform::Analytics;
using zolt::EventBroadcaster;

// Each test calls Run to build an engine with the loggers on it, broadcasts game events, and reads
// what reached Analytics. The loggers and Analytics keep static state that outlives an engine, so
// it is cleared on both sides of a test.
class Loggers : public ::testing::Test {
 protected:
  Loggers() {
    Analytics::ClearRecorded();
    zolt::ActionIdTable::Initialize();
    zolt::UserActivityEventLogger::ResetForTests();
    zolt::CloudAnalyticsEventLogger::ResetForTests();
  }
  // The engine goes first, taking the logger components with it, so that they are gone before
  // their static state is reset.
  ~Loggers() override {
    backend_.reset();
    zolt::CloudAnalyticsEventLogger::ResetForTests();
    zolt::UserActivityEventLogger::ResetForTests();
    Analytics::ClearRecorded();
  }
  // A run of the app: the loggers woken as the cloud start-up wakes them.
  void Run(const std::function<void()>& beforeLoggers = {}) {
    // Ends the earlier run before the next engine is built; the assignment alone would construct
    // the new one while the old was still alive.
    backend_.reset();
    // The folder stays the same for every Run within a test, so a second run finds the settings
    // the first one left.
    backend_ = std::make_unique<engine::HeadlessBackend>(engine::EngineConfig{folder_.dir.string(), 3, true});
    zolt::PlayCounter::Initialize();
    // The hook runs once the new engine's settings are available but before a logger exists, so a
    // test can plant stored values for the loggers to find as they wake.
    if (beforeLoggers) beforeLoggers();
    engine::GameObject& go = backend_->engine().PersistentScene().CreateObject("Loggers");
    // Kept inactive while the components are added, so that none wakes before the others are
    // attached and the client id source is set. SetActive(true) then wakes them together.
    go.SetActive(false);
    go.AddComponent<zolt::GameContextData>();
    go.AddComponent<zolt::UserActivityEventLogger>();
    go.AddComponent<zolt::CloudAnalyticsEventLogger>().SetClientIdSource([] { return std::string("cuid-1"); });
    go.AddComponent<zolt::GameEventLogger>();
    go.SetActive(true);
    backend_->RunFrames(1);
  }

  // Declared before the backend so that it is destroyed after it; the folder must outlast the
  // engine that uses it.
  analyticstest::DataFolder folder_;
  std::unique_ptr<engine::HeadlessBackend> backend_;
};

// A finished game with recognizable numbers: the 2 rerolls, 1 rotation and play count of 7 are
// looked for again in "play_end". Fields not set here keep their defaults.
zolt::GameCompletePayload Payload(zolt::GameMode mode = zolt::GameMode::Normal) {
  zolt::GameCompletePayload p;
  p.gameMode = mode;
  p.score = 420;
  p.rerollCount = 2;
  p.rotationCount = 1;
  p.playCount = 7;
  return p;
}

void Broadcast(const zolt::TesselEvent& e) { EventBroadcaster::Broadcast(e); }

// One line of the event table: the name expected in the record, the action that should cause it,
// and the parameters' names and kinds in order.
struct Row {
  std::string event;
  std::function<void()> raise;
  Shape shape;
};

// Checks the form of each event and not its values; the tests further down look at values.
// Parameter order counts, because two Shapes are equal only if their entries match position by
// position.
TEST_F(Loggers, EachEventSendsItsParametersInOrderWithTheirKinds) {
  Run();
  // This event and the quest below are captured by reference in the table, so they must stay in
  // scope until the rows have been raised.
  zolt::UseItemEvent use;
  use.itemName = "reroll";
  zolt::QuestCompleteEvent quest;
  quest.date = Korvi::DateTime(2026, 3, 9, 0, 0, 0);
  // The letters come from the position of the value's type in the parameter variant: S is a
  // string, L a 64-bit integer. Only play_ts and play_time are D here, so sending one of the
  // counts as a fraction would fail the test.
  const Shape playEnd = {
      {"start_date", 'S'}, {"end_date", 'S'}, {"play_ts", 'D'}, {"play_time", 'D'}, {"set_count", 'L'},
      {"play_count", 'L'}, {"set_size_sum", 'L'}, {"best_score", 'L'}, {"skin", 'S'}, {"default_score", 'L'},
      {"level", 'L'}, {"best_level", 'L'}, {"revived", 'L'}, {"end_type", 'S'}, {"mode_id", 'L'},
      {"mode_name", 'S'}, {"submode_id", 'L'}, {"submode_name", 'S'}, {"stage", 'L'}, {"score", 'L'},
      {"clear", 'L'}, {"count_reroll", 'L'}, {"count_rotation", 'L'}, {"combo_2", 'L'}, {"combo_3", 'L'},
      {"combo_4", 'L'}, {"combo_5", 'L'}, {"combo_6", 'L'}, {"combo_7", 'L'}, {"combo_8", 'L'},
      {"combo_9", 'L'}, {"multi_1", 'L'}, {"multi_2", 'L'}, {"multi_3", 'L'}, {"multi_4", 'L'},
      {"multi_5", 'L'}, {"multi_6", 'L'}, {"coin_block_generated", 'L'}, {"coin_block_removed", 'L'},
      {"coin_block_removed_just", 'L'}};
  // The rows share one run and are raised from top to bottom, so "play_end" is raised after
  // "play_start" has been sent.
  const std::vector<Row> rows = {
      {"ads", [] { Broadcast(zolt::AdEvent(zolt::AdEvent::Type::rv, zolt::AdEvent::State::view, 3, "revive")); },
       {{"gubun", 'S'}, {"state", 'S'}, {"network", 'S'}, {"placement_id", 'L'}, {"placement_name", 'S'},
        {"play_count", 'L'}, {"acc_count", 'L'}}},
      {"tutorial_activity", [] { Broadcast(zolt::TutorialEvent(1, "start_stage1")); },
       {{"tutorial_id", 'L'}, {"tutorial_name", 'S'}, {"score", 'L'}, {"play_time", 'L'}}},
      {"asset", [] { Broadcast(zolt::AssetEvent(1, "coin", zolt::AssetEvent::State::in, 50, 0, 50, 10001, 0)); },
       {{"asset_id", 'L'}, {"asset_name", 'S'}, {"gubun", 'S'}, {"var", 'L'}, {"pre_var", 'L'}, {"curr_var", 'L'},
        {"action_id", 'L'}, {"action_name", 'S'}, {"item_id", 'L'}, {"item_name", 'S'}}},
      {"item", [] { Broadcast(zolt::ItemEvent(5, 1, 0, 1, 20001)); },
       {{"item_id", 'L'}, {"item_name", 'S'}, {"gubun", 'S'}, {"var", 'L'}, {"pre_var", 'L'}, {"curr_var", 'L'},
        {"action_id", 'L'}, {"action_name", 'S'}}},
      {"rating_popup", [] { Broadcast(zolt::RatingPopupEvent(1, zolt::RatingPopupEvent::Result::no)); },
       {{"imps", 'L'}, {"action_id", 'L'}, {"action_name", 'S'}}},
      {"rank_up", [] { Broadcast(zolt::RankUpEvent(4)); }, {{"rank", 'L'}, {"play_count", 'L'}}},
      {"quest_complete", [&] { Broadcast(quest); }, {{"type", 'S'}, {"date", 'S'}, {"play_count", 'L'}}},
      {"play_start",
       [] { Broadcast(zolt::GameStartEvent(zolt::GameMode::Normal, 0, zolt::GameStartEvent::StartType::NEW, 3)); },
       {{"start_date", 'S'}, {"play_count", 'L'}, {"mode_id", 'L'}, {"mode_name", 'S'}}},
      {"play_end", [] { Broadcast(zolt::GameOverEvent::Build(Payload())); }, playEnd},
      {"use_ingame_item", [&] { Broadcast(use); },
       {{"type", 'S'}, {"count", 'L'}, {"score", 'L'}, {"default_score", 'L'}, {"high_score", 'L'},
        {"play_count", 'L'}, {"set_count", 'L'}, {"game_mode", 'S'}, {"stage", 'L'}}},
      {"user_activity", [] { zolt::UserActivityEventLogger::LogActivity(3113, 7); },
       {{"action_id", 'L'}, {"action_name", 'S'}, {"sub_id", 'L'}, {"sub_name", 'S'}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.event);
    const size_t before = Analytics::RecentEvents().size();
    row.raise();
    // Exactly one event may be added, so an action that also sets off a second event fails here.
    // It stops the test because back() needs a recorded event and the later checks need the right
    // one.
    ASSERT_EQ(Analytics::RecentEvents().size(), before + 1);
    const auto& sent = Analytics::RecentEvents().back();
    EXPECT_EQ(sent.name, row.event);
    EXPECT_EQ(ShapeOf(sent), row.shape);
  }
}

// "user_activity" as the file holds it: the sub name each action gives its sub id
// (the collection tour's four steps, a skin's name or "package" without a name
// table), with the ids as integers and the names as strings.
TEST_F(Loggers, UserActivitySubNamesAndKindsInTheFile) {
  Run();
  // The lookup answers "?" for ids other than 1002, so the names expected for steps 1 to 4 of
  // action 3113 show that those do not go through the skin table.
  struct Case {
    int id, subId;
    bool names;  // a skin-name table is installed
    const char* subName;
  } cases[] = {
      {3113, 1, true, "click_collection"}, {3113, 2, true, "close_help"}, {3113, 3, true, "click_skin"},
      {3113, 4, true, "buy_skin"},         {3106, 1002, true, "wood"},    {3107, 1002, true, "wood"},
      {3109, 1002, true, "wood"},          {3106, 1002, false, "package"},
  };
  for (const Case& c : cases) {
    if (c.names)
      zolt::UserActivityEventLogger::SetSkinNameLookup([](int id) { return id == 1002 ? "wood" : "?"; });
    else
      zolt::UserActivityEventLogger::SetSkinNameLookup(nullptr);
    zolt::UserActivityEventLogger::LogActivity(c.id, c.subId);
    // The log is opened afresh for every case and read to its end; the last matching line is the
    // one just written. This relies on the line being in the file by the time LogActivity returns.
    std::ifstream in(Analytics::LogFilePath());
    std::string line, last;
    while (std::getline(in, line))
      if (line.find(R"("event":"user_activity")") != std::string::npos) last = line;
    // Stops here if nothing was logged, since parsing an empty string as JSON would throw.
    ASSERT_FALSE(last.empty()) << c.id;
    const auto params = nlohmann::json::parse(last)["params"];
    ASSERT_EQ(params.size(), 4u) << last;
    EXPECT_EQ(params[0]["name"], "action_id");
    // Checked apart from the value because get<int>() also converts a floating-point number, so
    // 3113.0 would pass the comparison below.
    EXPECT_TRUE(params[0]["value"].is_number_integer()) << last;
    EXPECT_EQ(params[0]["value"].get<int>(), c.id);
    EXPECT_TRUE(params[1]["value"].is_string()) << last;
    EXPECT_EQ(params[2]["name"], "sub_id");
    EXPECT_TRUE(params[2]["value"].is_number_integer()) << last;
    EXPECT_EQ(params[2]["value"].get<int>(), c.subId);
    EXPECT_EQ(params[3]["name"], "sub_name");
    EXPECT_EQ(params[3]["value"], c.subName) << c.id << "/" << c.subId;
  }
  // The lookup is static, so it is removed before other tests run.
  zolt::UserActivityEventLogger::SetSkinNameLookup(nullptr);
}

TEST_F(Loggers, FirstRunIsANewUserAndLaterRunsOnlySetTheProperties) {
  Run();
  EXPECT_EQ(CountEvents("new_user"), 1);
  EXPECT_TRUE(Analytics::LastEvent("new_user")->parameters.empty());
  EXPECT_EQ(Analytics::UserProperty("cuid"), "cuid-1");
  EXPECT_EQ(Analytics::UserProperty("app_name"), "Zolt");
  // Kept as found rather than compared with a fixed version, so the test holds whatever version
  // the app reports.
  const auto first = Analytics::UserProperty("first_version");
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(Analytics::SessionTimeoutDuration(), std::chrono::seconds(60));

  // Empties the record so that the counts below belong to the second run alone. The data folder is
  // left as it is, and that is what tells the second run it is not the first.
  Analytics::ClearRecorded();
  // Stands in for the process restart: a new process would begin without the logger's static
  // state.
  zolt::CloudAnalyticsEventLogger::ResetForTests();
  Run();
  EXPECT_EQ(CountEvents("new_user"), 0);
  EXPECT_EQ(Analytics::UserProperty("first_version"), first);
}

// Follows one spend in full, then sends changes that must be filtered out, and last an item change
// whose direction has to be worked out.
TEST_F(Loggers, CurrencyAndItemChangesCarrySignsNamesAndFilters) {
  Run();
  Broadcast(zolt::AssetEvent(1, "coin", zolt::AssetEvent::State::out, -400, 500, 100, 10004, 0));
  auto asset = Analytics::LastEvent("asset");
  ASSERT_TRUE(asset);
  EXPECT_EQ(std::get<int64_t>(Param(*asset, "var")->value), -400);
  EXPECT_EQ(std::get<std::string>(Param(*asset, "gubun")->value), "out");
  // The event carries only the number 10004, so the readable name has to be supplied on the
  // logging side.
  EXPECT_EQ(std::get<std::string>(Param(*asset, "action_name")->value), "buy_reroll");
  // Item id 0 is sent as the text "0", not as an empty name.
  EXPECT_EQ(std::get<std::string>(Param(*asset, "item_name")->value), "0");

  // Both of these carry the action id -1 and must be dropped: the asset count stays at the one
  // event sent above, and the item count at zero.
  Broadcast(zolt::AssetEvent(1, "coin", zolt::AssetEvent::State::in, 50, 0, 50, -1, 0));
  Broadcast(zolt::ItemEvent(5, 3, 0, 3, -1));
  EXPECT_EQ(CountEvents("asset"), 1);
  EXPECT_EQ(CountEvents("item"), 0);

  // Unlike an AssetEvent, an ItemEvent is built without an in or out state, so "out" must be
  // derived from its numbers.
  Broadcast(zolt::ItemEvent(5, 0, 2, 2, 20001));
  EXPECT_EQ(std::get<std::string>(Param(*Analytics::LastEvent("item"), "gubun")->value), "out");
}

TEST_F(Loggers, ARankUpByThreeSendsThreeEventsAndEndsOnTheLastRank) {
  Run();
  // One broadcast per rank, 5, 6 and 7. Each gives its own event, while the user property is
  // overwritten each time and keeps only the last.
  for (int r = 5; r <= 7; ++r) Broadcast(zolt::RankUpEvent(r));
  std::vector<int64_t> ranks;
  for (const auto& e : Analytics::RecentEvents())
    if (e.name == "rank_up") ranks.push_back(std::get<int64_t>(Param(e, "rank")->value));
  EXPECT_EQ(ranks, (std::vector<int64_t>{5, 6, 7}));
  EXPECT_EQ(Analytics::UserProperty("user_level"), "7");
}

TEST_F(Loggers, TutorialPlayTimeIsTheLifetimeCutToWholeSeconds) {
  // Stored through the hook so that the value is in place when the components wake. 95.9 must come
  // out as 95; rounding would give 96.
  Run([] { engine::Settings::SetFloat(zolt::GameContextData::kTsKey, 95.9f); });
  Broadcast(zolt::TutorialEvent(8, "shape_block5"));
  auto e = Analytics::LastEvent("tutorial_activity");
  ASSERT_TRUE(e);
  EXPECT_EQ(std::get<int64_t>(Param(*e, "play_time")->value), 95);
  // The event is given no score, so the 100 for this tutorial step has to come from the logging
  // side.
  EXPECT_EQ(std::get<int64_t>(Param(*e, "score")->value), 100);
}

// One stored start date ties the test together: a new game writes it, a continued game must leave
// it alone, and the end of the game reports it.
TEST_F(Loggers, GamesReportTheirModeStartAndEnd) {
  Run();
  using ST = zolt::GameStartEvent::StartType;
  Broadcast(zolt::GameStartEvent(zolt::GameMode::Number, 0, ST::NEW, 1));
  auto start = Analytics::LastEvent("play_start");
  ASSERT_TRUE(start);
  EXPECT_EQ(std::get<int64_t>(Param(*start, "mode_id")->value), 201);
  EXPECT_EQ(std::get<std::string>(Param(*start, "mode_name")->value), "넘버모드");
  // Read back from the settings and compared with the event, so no clock value has to be
  // predicted.
  const std::string stored = engine::Settings::GetString(zolt::GameContextData::kStartDateKey);
  EXPECT_EQ(std::get<std::string>(Param(*start, "start_date")->value), stored);

  // A continued game is not a start; its end carries the stored start.
  Broadcast(zolt::GameStartEvent(zolt::GameMode::Normal, 0, ST::CONTINUE, 1));
  EXPECT_EQ(CountEvents("play_start"), 1);
  zolt::GameCompletePayload p = Payload(zolt::GameMode::Timer);
  p.type = zolt::GameOverType::RESTART;
  Broadcast(zolt::GameOverEvent::Build(p));
  auto end = Analytics::LastEvent("play_end");
  ASSERT_TRUE(end);
  EXPECT_EQ(std::get<std::string>(Param(*end, "start_date")->value), stored);
  // The timer mode is reported with the fallback pair, id 0 and "UNKNOWN", unlike the number mode
  // above with its own id of 201.
  EXPECT_EQ(std::get<int64_t>(Param(*end, "mode_id")->value), 0);
  EXPECT_EQ(std::get<std::string>(Param(*end, "mode_name")->value), "UNKNOWN");
  EXPECT_EQ(std::get<std::string>(Param(*end, "end_type")->value), "restart");
  EXPECT_EQ(std::get<int64_t>(Param(*end, "count_reroll")->value), 2);
  EXPECT_EQ(std::get<int64_t>(Param(*end, "count_rotation")->value), 1);
  // This is the 7 from the payload; the play count for an ended game travels with the event.
  EXPECT_EQ(std::get<int64_t>(Param(*end, "play_count")->value), 7);
}

}  // namespace
