#include "app/AppStart.h"

#include <exception>

#include "app/AdsSetup.h"
#include "app/AudioSetup.h"
#include "app/BalloonSetup.h"
#include "app/BootSetup.h"
#include "app/CloudSetup.h"
#include "app/CoinBlockSetup.h"
#include "app/DailyQuestSetup.h"
#include "app/DayChangeSetup.h"
#include "app/EffectsSetup.h"
#include "app/FeaturesSetup.h"
#include "app/FlightsSetup.h"
#include "app/HomeSetup.h"
#include "app/LocaleSetup.h"
#include "app/LoggersSetup.h"
#include "app/Options.h"
#include "app/PlatformSetup.h"
#include "app/PopupSetup.h"
#include "app/ResultsSetup.h"
#include "app/SkinsSetup.h"
#include "app/StartGuard.h"
#include "app/StatisticsSetup.h"
#include "app/TutorialSetup.h"
#include "core/environment/GamePlacementStack.h"
#include "core/records/DebugModeSettings.h"
#include "core/records/PlayerInfo.h"
#include "framework/ui/style/Icons.h"
#include "core/scene/NormalGameApp.h"
#include "core/scene/NormalGameServices.h"
#include "shell_base/ads/AdsManager.h"
#include "shell/boot/BootServices.h"
#include "skin_model/model/SkinManager.h"

namespace app {

void StartApp(engine::Engine& e, const Options& o, StartFailure& failure) {
  zolt::NormalGameApp::Register(e);
  // App-wide services (one line each; their set-up lives in app/*Setup.cpp). A bad
  // content file stops the start with its message.
  try {
    SetUpPlatform(o);
    SetUpLocale(e, o);
    zolt::style::Icons::Load();
    SetUpPopups(e);
    SetUpFlights(e);
    SetUpRecords();
    SetUpAudio(e);
    SetUpAds(e);
    SetUpSkins(e);
    SetUpStatistics(e);
    SetUpEffects(e);
    SetUpFeatures(e);
    SetUpBalloons(e);
    SetUpCoinBlocks();
    SetUpResultScreens(e);
    SetUpTutorial(e);
    SetUpDayChange(e);
    SetUpDailyQuest(e);
    zolt::BootServices& cloud = SetUpCloud(e, o);
    SetUpLoggers(e);
    SetUpHome(e, o);
    // The boot steps of the managers above; a later set-up may add its own under
    // BootChainObject(e).
    SetUpBootChain(e, o);
    // Last: the boot sequence, run from the first frame; it ends by opening the home
    // (and a game asked for with --mode or --template).
    SetUpBoot(e, o, failure, &cloud);
  } catch (const std::exception& ex) {
    failure.Fail(ex.what());
    return;
  }
}

void ResetProcessForRestart() {
  zolt::NormalGameServices::Shutdown();
  zolt::DebugModeSettings::Shutdown();
  zolt::GamePlacementStack::Clear();
  zolt::PlayerInfo::ResetInstance();
  zolt::SkinManager::Clear();
  // Held for the rest of a run only: the next run reads the no-ads stock again.
  zolt::AdsManager::AdsBlocked = false;
}

}  // namespace app
