/*
 * Takes a scripted tutorial from its JSON steps to the end of a first game: the lint, the forced
 * drags, the flag stored on completion and the locks held meanwhile. ScriptOf wraps step texts
 * into a one-pipeline document, which the lint tests check directly and the game tests hand to a
 * scene extension. That extension must be pushed after the services boot and before the scene
 * opens. The game tests then wait for the utility's pending order and answer it with a drag.
 */
#include <gtest/gtest.h>

#include "core/records/HighScoreManager.h"

#include <memory>
#include <string>
#include <vector>

#include "core/environment/GameEnvironment.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/TutorialEvents.h"
#include "core/gameflow/GameSaver.h"
#include "core/records/DebugModeSettings.h"
#include "core/records/HighScoreManager.h"
#include "core/scoring/InGameLevelController.h"
#include "core/scoring/ScoreController.h"
#include "core/shapes/ShapeCatalog.h"
#include "core/tray/ShapeObject.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/ContentLoader.h"
#include "engine/settings/SettingsStore.h"
#include "features/tutorial/InGameTutorialContext.h"
#include "features/tutorial/InGameTutorialHandler.h"
#include "features/tutorial/TutorialPlayPipeline.h"
#include "features/tutorial/TutorialSceneExtension.h"
#include "features/tutorial/TutorialScript.h"
#include "features/tutorial/TutorialUtility.h"
#include "tests/core/gameflow_support.h"

namespace {

using zolt::InGameTutorialHandler;
using zolt::TutorialScript;

const char* kTable = "id,layout,emotion,languagepack\n1,top,happy,1\n";

// The steps are JSON objects joined by commas, without a trailing one. The shape catalogue is
// shared by the whole process, so it is loaded only when still empty.
TutorialScript ScriptOf(const std::string& steps) {
  if (zolt::ShapeCatalog::Count() == 0) zolt::ShapeCatalog::LoadFromContent();
  const std::string doc = R"({"conversations": "x.csv", "closingText": "tutorial_complete", "pipelines": [{"steps": [)" +
                          steps + "]}]}";
  return TutorialScript::Parse(engine::ContentLoader::ParseJson(doc, "test.json"), kTable);
}

// A row of ten cells; rows not given are empty.
std::string Map(int filledRow, const std::string& row) {
  // Rows count from 0, so Map(6, ...) fills the seventh string and leaves the other nine empty.
  std::string rows;
  for (int y = 0; y < 10; ++y) rows += std::string(y ? "," : "") + "\"" + (y == filledRow ? row : "..........") + "\"";
  return "[" + rows + "]";
}

// Row 6 is filled in columns 0 to 2 and 7 to 9, leaving a gap of four cells at columns 3 to 6.
const std::string kMap = R"({"kind": "LoadMap", "id": 1, "name": "stage", "map": )" + Map(6, "111....111") + "}";
// Shape 10 placed at column 3 closes that gap and clears the row. One column further left it does
// not fit, which the "miss" case below relies on.
const std::string kForced = R"({"kind": "LoadShapes", "id": 2, "name": "forced", "shapes": [{"shape": 10, "cell": [3, 6]}]})";

TEST(TutorialScriptLint, TheShippedScriptPasses) {
  if (zolt::ShapeCatalog::Count() == 0) zolt::ShapeCatalog::LoadFromContent();
  const TutorialScript script = TutorialScript::LoadFromContent();
  ASSERT_EQ(script.pipelines.size(), 1u);
  EXPECT_NO_THROW(script.Lint());
}

TEST(TutorialScriptLint, AStepThatWouldLeaveThePlayerStuckIsNamed) {
  struct Case {
    std::string steps;
    std::string where;
    std::string problem;
  };
  // Step indexes count from 0 over the joined list: with the map at 0 and the forced deal at 1,
  // the free deal is steps[2]. The "left" case is reported against the pipelines and not a step,
  // as its shapes remain in the tray once the steps have run out.
  const std::vector<Case> cases = {
      {kMap + "," + kForced + R"(,{"kind": "FreeShapes", "name": "free", "shapes": [1, 2, 3]})", "steps[2] (free)",
       "free shapes after a forced deal"},
      {kMap + R"(,{"kind": "LoadShapes", "id": 2, "name": "miss", "shapes": [{"shape": 10, "cell": [2, 6]}]})",
       "steps[1] (miss)", "does not fit"},
      {kMap + R"(,{"kind": "LoadShapes", "id": 2, "name": "gone", "shapes": [{"shape": 999, "cell": [3, 6]}]})",
       "steps[1] (gone)", "not in the catalogue"},
      {R"({"kind": "LoadShapes", "id": 2, "name": "none", "shapes": []})", "steps[0] (none)", "one to three"},
      {R"({"kind": "ShowConversation", "name": "talk", "lines": [1, 7]})", "steps[0] (talk)", "line 7"},
      {R"({"kind": "FreeShapes", "name": "left", "shapes": [1, 2, 3]})", "pipelines", "tray is not empty"},
      {R"({"kind": "EmphasizeContainer", "name": "slot", "slot": 3})", "steps[0] (slot)", "0, 1 or 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    try {
      // A catch is used instead of EXPECT_THROW because the error's content matters: what() must
      // name the place and problem() the reason.
      ScriptOf(c.steps).Lint("test.json");
      ADD_FAILURE() << "no error";
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
      EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.what();
    }
  }
  // The map and the forced deal pass by themselves, so the cases built on them fail because of the
  // step they add or change.
  EXPECT_NO_THROW(ScriptOf(kMap + "," + kForced).Lint("test.json"));
}

// A first Normal game with a small tutorial (a map and one forced shape), no overlay.
class TutorialGame : public gameflowtest::GameFixture {
 protected:
  // The default steps give the shortest full run, one map and one forced shape that fills a line.
  // The extension gets a null overlay, so the tutorial has to work without one.
  void OpenTutorial(const std::string& steps = kMap + "," + kForced) {
    Boot();
    auto script = std::make_shared<const TutorialScript>(ScriptOf(steps));
    // Told from the first step on, as the step logger is.
    zolt::NormalGameServices::Boot().sceneExtensions.push_back(
        std::make_unique<zolt::TutorialSceneExtension>(script, nullptr, [this](zolt::TutorialPlayPipeline& pipeline) {
          // Each entry is a step's id and the index within it: the map reports {1, 0}, and a deal
          // of three under id 6 reports {6, 0}, {6, 1} and {6, 2}.
          subs.push_back(pipeline.OnTutorialSnippetDone().Subscribe([this](int id, int index) { done.emplace_back(id, index); }));
          subs.push_back(pipeline.OnTutorialDone().Subscribe([this] { pipelineDone = true; }));
        }));
    Open(true);
    built = zolt::TutorialSceneExtension::Find(*engine().GetScene(zolt::NormalGameScene::kSceneName));
    ASSERT_NE(built.handler, nullptr);
  }
  // Makes the drag the tutorial asks for.
  void DoForced() {
    // Waits up to 600 frames for an order, then copies it, since the one held by the utility may
    // change as frames run. Its containerOrder is the tray slot, so a test with three forced
    // shapes calls this once for each.
    ASSERT_TRUE(backend_->RunUntil([&] { return built.utility->PendingOrder().has_value(); }, 600));
    const auto order = *built.utility->PendingOrder();
    Frames(30);
    zolt::ShapeObject* shape = p.tray->ShapeObjectsLoaded().at(static_cast<size_t>(order.containerOrder));
    driver::DragAndDrop(*backend_, p, driver::Move{shape, order.targetCell}, [&] { Step(); });
  }
  void TearDown() override {
    // Debug mode is static state; shutting it down here keeps a binding made in one test from
    // reaching the next.
    zolt::DebugModeSettings::Shutdown();
    GameFixture::TearDown();
  }
  zolt::TutorialSceneExtension::Built built;
  std::vector<std::pair<int, int>> done;
  bool pipelineDone = false;
  std::vector<engine::Subscription> subs;
};

// Writes the tutorial events into one list, so a test can check their order as well as their
// content. The broadcaster is given a pointer to this object, so a test must unsubscribe before it
// goes out of scope.
struct Seen {
  std::vector<std::string> log;
  void Start(const zolt::TutorialStartEvent& e) { log.push_back("start " + std::to_string(e.step) + " " + e.scene); }
  void End(const zolt::TutorialEndEvent& e) { log.push_back("end " + std::to_string(e.step)); }
  void Quit(const zolt::TutorialQuitEvent& e) { log.push_back("quit " + std::to_string(e.step)); }
};

TEST_F(TutorialGame, AFirstGameIsForcedThroughTheScriptThenPlaysOn) {
  Seen seen;
  // Subscribed before the scene opens, so that a start event sent during opening is not missed.
  zolt::EventBroadcaster::Subscribe<zolt::TutorialStartEvent>(&seen, &Seen::Start);
  zolt::EventBroadcaster::Subscribe<zolt::TutorialEndEvent>(&seen, &Seen::End);
  zolt::EventBroadcaster::Subscribe<zolt::TutorialQuitEvent>(&seen, &Seen::Quit);
  OpenTutorial();
  bool complete = false;
  engine::Subscription c = InGameTutorialHandler::TutorialComplete().Subscribe([&] { complete = true; });

  ASSERT_TRUE(backend_->RunUntil([&] { return built.utility->PendingOrder().has_value(); }, 600));
  EXPECT_TRUE(built.handler->DuringTutorial());
  // One shape, in the middle slot, the only one that can be picked up; only its cell open.
  const auto tray = p.tray->ShapeObjectsLoaded();
  EXPECT_EQ(tray[0], nullptr);
  ASSERT_NE(tray[1], nullptr);
  EXPECT_EQ(tray[1]->Id(), 10);
  EXPECT_TRUE(tray[1]->Interactable);
  // An empty cell such as {0, 0} is closed to the player while an order is pending; {3, 6}, the
  // order's target, stays open.
  EXPECT_TRUE(p.board->CellClosed({0, 0}));
  EXPECT_FALSE(p.board->CellClosed({3, 6}));
  // A drop with its pivot elsewhere is refused and the tutorial waits on.
  driver::DragAndDrop(*backend_, p, driver::Move{tray[1], {3, 2}}, [&] { Step(); });
  EXPECT_TRUE(built.utility->PendingOrder().has_value());
  // Each loss of focus during the run logs its own quit event, even without a regain between them,
  // so two calls give two "quit 1" entries.
  built.handler->OnApplicationFocus(false);
  built.handler->OnApplicationFocus(false);
  // Saving is refused while the tutorial runs, which is also why no save file exists at the end of
  // it.
  EXPECT_FALSE(p.saver->TrySave());

  DoForced();
  ASSERT_TRUE(backend_->RunUntil([&] { return complete; }, 600));
  EXPECT_EQ(done, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}}));
  EXPECT_EQ(engine::Settings::GetInt(InGameTutorialHandler::kDoneKey, 0), 1);
  EXPECT_EQ(p.score->CurrentScore().Value(), 0);  // the row it cleared does not count
  // The cells closed for the forced drag have to open again, or the ordinary game could not use
  // the board.
  EXPECT_FALSE(p.board->CellClosed({0, 0}));
  // The closing message, then the ordinary game deals.
  ASSERT_TRUE(RunUntilWaiting(300));
  EXPECT_FALSE(built.handler->DuringTutorial());
  EXPECT_FALSE(p.environment->HaveSaveFile());
  for (auto* s : p.tray->ShapeObjectsLoaded()) EXPECT_NE(s, nullptr);
  built.handler->OnApplicationFocus(false);  // outside the run: nothing
  // There is no third quit, because the last focus loss came after the run. The end event follows
  // the quits: leaving focus does not stop the tutorial.
  EXPECT_EQ(seen.log, (std::vector<std::string>{"start 1 In level", "quit 1", "quit 1", "end 1"}));
  zolt::EventBroadcaster::Unsubscribe<zolt::TutorialStartEvent>(&seen, &Seen::Start);
  zolt::EventBroadcaster::Unsubscribe<zolt::TutorialEndEvent>(&seen, &Seen::End);
  zolt::EventBroadcaster::Unsubscribe<zolt::TutorialQuitEvent>(&seen, &Seen::Quit);
}

// The two passes differ in how they skip the tutorial. With the flag stored, the handler is not
// even queued; in debug mode it is queued but does not run, and the flag stays 0.
TEST_F(TutorialGame, AStoredFlagOrDebugModeLeavesAnOrdinaryGame) {
  for (const bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "debug mode" : "flag stored");
    Boot();
    if (debug)
      zolt::DebugModeSettings::Bind(true);
    else
      engine::Settings::SetInt(InGameTutorialHandler::kDoneKey, 1);
    zolt::NormalGameServices::Boot().sceneExtensions.push_back(
        std::make_unique<zolt::TutorialSceneExtension>(std::make_shared<const TutorialScript>(ScriptOf(kMap + "," + kForced)), nullptr));
    Open(true);
    built = zolt::TutorialSceneExtension::Find(*engine().GetScene(zolt::NormalGameScene::kSceneName));
    ASSERT_TRUE(RunUntilWaiting());
    EXPECT_EQ(built.handler->Queued(), debug);
    EXPECT_FALSE(built.handler->DuringTutorial());
    EXPECT_FALSE(built.utility->PendingOrder().has_value());
    EXPECT_EQ(engine::Settings::GetInt(InGameTutorialHandler::kDoneKey, 0), debug ? 0 : 1);
    Close();
    zolt::DebugModeSettings::Shutdown();
    // Emptied between the passes, so that nothing the first one wrote is found by the second.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
}

// The pause for a filled line depends on the last shape of a deal. Here only the first fills one,
// so the pipeline must be done within 20 frames of the third drop.
TEST_F(TutorialGame, ThreeForcedShapesPauseOnlyWhenTheLastFillsALine) {
  // The first clears row 6; the second and third fill nothing.
  OpenTutorial(kMap + R"(,{"kind": "LoadShapes", "id": 6, "name": "three", "shapes": [
      {"shape": 10, "cell": [3, 6]}, {"shape": 1, "cell": [0, 0]}, {"shape": 1, "cell": [9, 0]}]})");
  DoForced();
  DoForced();
  DoForced();
  // Without the line pause the pipeline ends within a few frames of the last drop.
  ASSERT_TRUE(backend_->RunUntil([&] { return pipelineDone; }, 20));
  EXPECT_EQ(done, (std::vector<std::pair<int, int>>{{1, 0}, {6, 0}, {6, 1}, {6, 2}}));
}

// The high scores are locked while the tutorial runs, and unloading the scene must release them
// just as finishing does; otherwise later games would meet a locked record.
TEST_F(TutorialGame, ARunLeftMidwayReleasesTheHighScores) {
  OpenTutorial();
  ASSERT_TRUE(backend_->RunUntil([&] { return built.utility->PendingOrder().has_value(); }, 600));
  zolt::HighScoreManager& highScores = *zolt::NormalGameServices::Current()->highScores;
  EXPECT_TRUE(highScores.IsLocked());
  // HOME from the run: the scene goes while the run waits for its drag.
  auto unload = engine().UnloadSceneAsync(zolt::NormalGameScene::kSceneName);
  ASSERT_TRUE(backend_->RunUntil([&] { return unload.IsDone(); }, 60));
  EXPECT_FALSE(highScores.IsLocked());
  // Leaving midway does not count as done: the flag is stored only by a completed run.
  EXPECT_EQ(engine::Settings::GetInt(InGameTutorialHandler::kDoneKey, 0), 0);
}

TEST(InGameTutorialContext, KeepsItsProgressAndSavesOnlyAtTwoOrThree) {
  engine::HeadlessBackend backend({"", 1, false});
  zolt::InGameTutorialContext context;
  EXPECT_EQ(context.TutorialProgress(), 0);
  // Walks across both edges of the saving range: 1 and 4 must say no, 2 and 3 yes.
  for (int p : {0, 1, 2, 3, 4}) {
    context.SetTutorialProgress(p);
    EXPECT_EQ(context.ShouldSave(), p == 2 || p == 3) << p;
  }
  // The default of -1 tells a key never written from a stored 0. The value found is the last one
  // set, 4, so progress is stored even where ShouldSave is false.
  EXPECT_EQ(engine::Settings::GetInt(zolt::InGameTutorialContext::kKey, -1), 4);
}

}  // namespace
