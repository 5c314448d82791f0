/*
 * Puts the run's analytics, attribution and leaderboard components on persistent objects and
 * installs the callbacks they share. What runs in any case sits on the AnalyticsLoggers object,
 * while the analytics loggers get a child object of their own that starts inactive. The cloud
 * object is found by its name, so it has to exist before this runs for the loggers to be placed
 * under it.
 */
#include "app/LoggersSetup.h"

#include "app/WidgetsSetup.h"
#include "core/scene/NormalGameServices.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "platform/leaderboard/Leaderboard.h"
#include "shell_base/analytics/CUIDGenerator.h"
#include "shell_base/analytics/RewardedAdsViewEventLogger.h"
#include "shell_base/analytics/UserActivityEventLogger.h"
#include "shell/analytics/game/AdsEventLogger.h"
#include "shell/analytics/game/AttributionEventLogger.h"
#include "shell/analytics/game/AttributionStarter.h"
#include "shell/analytics/game/CloudAnalyticsEventLogger.h"
#include "shell/analytics/game/GameEventLogger.h"
#include "shell/leaderboard/LeaderBoardReporter.h"
#include "shell/widgets/BackButtonManager.h"
#include "skin_model/model/SkinNameTable.h"

namespace app {

void SetUpLoggers(engine::Engine& engine) {
  zolt::UserActivityEventLogger::SetSkinNameLookup([](int id) { return zolt::SkinNameTable::Get(id); });
  zolt::NormalGameServices& services = zolt::NormalGameServices::Boot();

  engine::GameObject& root = engine.PersistentScene().CreateObject("AnalyticsLoggers");
  root.AddComponent<zolt::BackButtonManager>();
  root.AddComponent<zolt::LeaderBoardReporter>().SetHighScoreManager(services.highScores.get());
  // Attribution runs whether or not analytics is usable.
  auto& attribution = root.AddComponent<zolt::AttributionEventLogger>();
  auto& starter = root.AddComponent<zolt::AttributionStarter>();
  starter.SetClientIdSource(&zolt::CUIDGenerator::GetCUID);
  starter.SetConfig({"", "zolt", false, false});
  starter.SetEventLogger(&attribution);

  // The analytics loggers wake only when the cloud start-up finds analytics usable:
  // they sit inactive under its object, which switches its children on.
  engine::GameObject* cloud = engine.PersistentScene().Find("CloudServices");
  engine::GameObject& loggers = cloud ? cloud->AddChild("Loggers") : root.AddChild("Loggers");
  // Switched off before the components are added, so that none of them wakes before its parts are
  // set.
  loggers.SetActive(false);
  loggers.AddComponent<zolt::UserActivityEventLogger>();
  loggers.AddComponent<zolt::CloudAnalyticsEventLogger>().SetClientIdSource(&zolt::CUIDGenerator::GetCUID);
  // The equipment is fetched through the current services whenever the function is called, giving
  // null when there are none; the high scores are passed once, as a pointer the services keep
  // owning.
  loggers.AddComponent<zolt::GameEventLogger>().SetParts(
      [] {
        const zolt::NormalGameServices* s = zolt::NormalGameServices::Current();
        return s ? s->equipment : nullptr;
      },
      services.highScores.get());
  // Without the cloud object nothing else would switch the loggers on, so it happens here, after
  // their parts are set.
  if (!cloud) loggers.SetActive(true);

  // Offers put up by the game's controls count as rewarded "view" events.
  zolt::RewardedAdsViewEventLogger::SetReporter(&zolt::AdsEventLogger::LogRewardAdsButtonViewed);
  platform::Leaderboard::SetPresenter(&ShowLocalBoards);
}

}  // namespace app
