#include "app/LoggersSetup.h"

#include <fmt/format.h>

#include <string>

#include "core/scene/NormalGameServices.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "framework/ui/popup/PopupManager.h"
#include "framework/ui/frame/UIProperties.h"
#include "platform/leaderboard/Leaderboard.h"
#include "shell/analytics/CUIDGenerator.h"
#include "shell/analytics/RewardedAdsViewEventLogger.h"
#include "shell/analytics/UserActivityEventLogger.h"
#include "shell/analytics/game/AdsEventLogger.h"
#include "shell/analytics/game/AttributionEventLogger.h"
#include "shell/analytics/game/AttributionStarter.h"
#include "shell/analytics/game/CloudAnalyticsEventLogger.h"
#include "shell/analytics/game/GameEventLogger.h"
#include "shell/leaderboard/LeaderBoardController.h"
#include "shell/leaderboard/LeaderBoardReporter.h"
#include "shell/widgets/BackButtonManager.h"
#include "skins/model/SkinNameTable.h"

namespace app {

namespace {

std::string Text(const char* key) {
  const engine::Localization* l = engine::Localization::Current();
  return l ? l->Get(key) : std::string(key);
}

// The desktop's board: the local scores of each board in the message popup.
void ShowLocalScores(const std::map<std::string, std::vector<long long>>& boards) {
  PopupManager* popups = PopupManager::Instance();
  if (!popups) return;
  std::string message;
  auto section = [&](const std::string& board, const char* titleKey) {
    auto it = boards.find(board);
    if (it == boards.end() || it->second.empty()) return;
    message += Text(titleKey) + "\n";
    int place = 1;
    for (long long s : it->second) {
      if (place > 10) break;
      message += fmt::format("{0}. {1}\n", place++, s);
    }
  };
  section(zolt::LeaderBoardController::HighScoreBoardId, "leaderboard_high_score");
  section(zolt::LeaderBoardController::RankBoardId, "leaderboard_rank");
  if (message.empty()) message = Text("leaderboard_empty");
  UIPropertiesPtr bag = UIProperties::Get();
  bag->Set("title", Text("leaderboard_title"));
  bag->Set("message", message);
  popups->ShowMessage(bag).Forget();
}

}  // namespace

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
  loggers.SetActive(false);
  loggers.AddComponent<zolt::UserActivityEventLogger>();
  loggers.AddComponent<zolt::CloudAnalyticsEventLogger>().SetClientIdSource(&zolt::CUIDGenerator::GetCUID);
  loggers.AddComponent<zolt::GameEventLogger>().SetParts(services.equipment, services.highScores.get());
  if (!cloud) loggers.SetActive(true);

  // Offers put up by the game's controls count as rewarded "view" events.
  zolt::RewardedAdsViewEventLogger::SetReporter(&zolt::AdsEventLogger::LogRewardAdsButtonViewed);
  platform::Leaderboard::SetPresenter(&ShowLocalScores);
}

}  // namespace app
