// Opening a game that cannot start, and the template content's checks.
#include <gtest/gtest.h>

#include "core/environment/GameEnvironment.h"
#include "core/gameflow/GameLoader.h"
#include "core/gameflow/GameStarter.h"
#include "core/gameflow/GameTemplateLibrary.h"
#include "core/shapes/factories/DealingLibrary.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/ContentLoader.h"
#include "engine/core/Log.h"
#include "tests/core/gameflow_support.h"

namespace gameflowtest {
namespace {

// A play scene whose game has no game-play loader: its start fails.
void BrokenScene(engine::Scene& scene) {
  auto& root = scene.CreateObject("Game");
  auto& env = root.AddComponent<zolt::GameEnvironment>();
  root.AddComponent<zolt::GameLoader>(env);
}

TEST_F(GameFixture, AFailedStartReleasesTheLoadingLockAndAnswersFalse) {
  Boot();
  zolt::NormalGameServices& services = zolt::NormalGameServices::Boot();
  engine().RegisterScene("Broken", &BrokenScene);
  zolt::GameStarter::Config config;
  config.loadingSystem = &services.loading;
  // Sends the Normal mode to the broken scene, so OpenGame takes its usual road and fails only
  // when the game is to start.
  config.sceneNamePairs = {{zolt::GameMode::Normal, "Broken"}};
  zolt::GameStarter::Configure(config);
  engine::LogCapture log;
  auto open = zolt::GameStarter::OpenGame(*services.templates->Find(zolt::GameMode::Normal, 0), false);
  // The failure has to arrive as a finished task with the answer false. The checks after it cover
  // the clean-up: the lock count is back at 0 and the half-opened scene is gone.
  ASSERT_TRUE(backend_->RunUntil([&] { return open.IsDone(); }, 600));
  EXPECT_FALSE(open.Result());
  EXPECT_EQ(services.loading.LoadingCount().Value(), 0);
  EXPECT_EQ(engine().GetScene("Broken"), nullptr);
  EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "GameStarter :: the game could not be opened"));

  // A mode without a play scene: nothing loads and the lock is never taken.
  zolt::GameTemplate timer;
  // The configuration above pairs only the Normal mode with a scene.
  timer.gameMode = zolt::GameMode::Timer;
  auto none = zolt::GameStarter::OpenGame(timer, true);
  // No frame is run before this check, so the refusal must be given at once and not through a
  // pending task.
  ASSERT_TRUE(none.IsDone());
  EXPECT_FALSE(none.Result());
  EXPECT_EQ(services.loading.LoadingCount().Value(), 0);
}

TEST_F(GameFixture, TemplatesAreCheckedWhileLoading) {
  Boot();
  zolt::NormalGameServices& services = zolt::NormalGameServices::Boot();
  const zolt::GameTemplate* normal = services.templates->Find(zolt::GameMode::Normal, 0);
  ASSERT_NE(normal, nullptr);
  EXPECT_EQ(zolt::GameStarter::GetSerial(*normal), "normal0");
  EXPECT_EQ(zolt::GameStarter::GetSerial(zolt::GameMode::Number, 12), "number12");
  EXPECT_EQ(normal->boardSize, (engine::Vec2Int{10, 10}));
  EXPECT_TRUE(normal->customMap.cellData->empty());
  // Compares addresses: the template refers to the dealing library's own rule and not to a second
  // one of the same name.
  EXPECT_EQ(normal->shapeFactory, services.dealing->Rule("normal"));
  int numbers = 0;
  for (const auto& t : services.templates->All())
    if (t->gameMode == zolt::GameMode::Number) {
      ++numbers;
      EXPECT_GT(t->targetScore, 0);
      EXPECT_FALSE(t->customMap.cellData->empty());
    }
  // Keeps the loop above from passing on a library without Number templates.
  EXPECT_GE(numbers, 2);

  struct Case {
    const char* json;
    // A piece of text the error message must contain. It is a field name in some cases and a word
    // of the explanation, such as "twice", in others.
    const char* field;
  };
  // Each document breaks one rule. On the 10 x 10 board the columns run from 0 to 9, so the
  // coordinates [10,0] are just outside, and the last case repeats the pair of mode Normal and
  // index 0.
  const Case cases[] = {
      {R"([{"gameMode":"Chess","index":0,"shapeFactory":"normal"}])", "gameMode"},
      {R"([{"gameMode":"Number","index":1,"shapeFactory":"number"}])", "Number template"},
      {R"([{"gameMode":"Normal","index":0,"shapeFactory":"normal","targetScore":-1}])", "targetScore"},
      {R"([{"gameMode":"Normal","index":0,"shapeFactory":"normal","targetStar":-3}])", "targetStar"},
      {R"([{"gameMode":"Normal","index":0,"shapeFactory":"nope"}])", "shapeFactory"},
      {R"([{"gameMode":"Normal","index":0,"shapeFactory":"normal","shapePresets":[[1,2,9999]]}])", "9999"},
      {R"([{"gameMode":"Normal","index":0,"shapeFactory":"normal","customMap":[{"coords":[10,0]}]}])", "outside"},
      {R"([{"gameMode":"Normal","index":0,"shapeFactory":"normal","customMap":[{"coords":[1,1]},{"coords":[1,1]}]}])",
       "twice"},
      {R"([{"gameMode":"Normal","index":0,"shapeFactory":"normal"},{"gameMode":"Normal","index":0,"shapeFactory":"normal"}])",
       "second"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // A fresh library for each case: most documents use Normal with index 0, and templates left
    // from an earlier case could be reported as duplicates instead of the fault meant here.
    zolt::GameTemplateLibrary lib;
    const auto doc = engine::ContentLoader::ParseJson(std::string(R"({"templates":)") + c.json + "}", "t.json");
    try {
      lib.Load(doc, *services.dealing);
      // Reached only when Load did not throw. It records the failure without leaving the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << "accepted";
    } catch (const engine::ContentError& e) {
      // The message must name the document as well as the fault, so that an author can find the
      // entry.
      EXPECT_NE(std::string(e.what()).find("t.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace gameflowtest
