#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/AdsSetup.h"
#include "app/AudioSetup.h"
#include "app/BalloonSetup.h"
#include "app/CoinBlockSetup.h"
#include "app/DayChangeSetup.h"
#include "app/EffectsSetup.h"
#include "app/FeaturesSetup.h"
#include "app/HomeSetup.h"
#include "app/LocaleSetup.h"
#include "app/LoggersSetup.h"
#include "app/ResultsSetup.h"
#include "app/Options.h"
#include "app/PlatformSetup.h"
#include "app/SkinsSetup.h"
#include "app/StatisticsSetup.h"
#include "app/StartGuard.h"
#include "app/TutorialSetup.h"
#include "core/scene/NormalGameApp.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/save/SaveManager.h"

#ifdef ZOLT_HAVE_SDL
#include "engine/backends/sdl/SdlBackend.h"
#endif

namespace {

// Everything the app sets up on a new engine before the first frame, in both
// backends: scenes, app-wide services, then the game.
void StartApp(engine::Engine& e, const app::Options& o, app::StartFailure& failure) {
  zolt::NormalGameApp::Register(e);
  // App-wide services (one line each; their set-up lives in app/*Setup.cpp). A bad
  // content file stops the start with its message.
  try {
    app::SetUpPlatform(o);
    app::SetUpLocale(e, o);
    app::SetUpAudio(e);
    app::SetUpAds(e);
    app::SetUpSkins(e);
    app::SetUpStatistics(e);
    app::SetUpLoggers(e);
    app::SetUpEffects(e);
    app::SetUpFeatures(e);
    app::SetUpBalloons(e);
    app::SetUpCoinBlocks();
    app::SetUpResultScreens(e);
    app::SetUpTutorial(e);
    app::SetUpDayChange(e);
    // Last: it opens the home (and a game asked for with --mode or --template).
    app::SetUpHome(e, o, failure);
  } catch (const std::exception& ex) {
    failure.Fail(ex.what());
    return;
  }
}

int RunHeadless(const app::Options& o) {
  app::StartFailure failure;
  engine::HeadlessBackend backend({engine::Application::ResolveDataPath(o.dataDir), o.seed});
  StartApp(backend.engine(), o, failure);
  for (int i = 0; i < o.frames && !backend.engine().quitRequested(); ++i) backend.Step();
  backend.engine().NotifyQuit();
  Korvi::Save::SaveManager::WaitForPendingWrites();
  return failure.failed() ? 1 : 0;
}

}  // namespace

int Run(int argc, char** argv) {
  app::Options o;
  std::string error;
  if (!app::ParseOptions(argc, argv, o, error)) {
    std::fprintf(stderr, "zolt: %s\n%s", error.c_str(), app::Usage());
    return 2;
  }
  if (o.help) {
    std::fputs(app::Usage(), stdout);
    return 0;
  }
  if (auto problem = app::CheckDataFolder(engine::Application::ResolveDataPath(o.dataDir))) {
    app::ReportStop(*problem, !o.headless && !o.offscreen);
    return 1;
  }
  if (o.headless) return RunHeadless(o);
#ifdef ZOLT_HAVE_SDL
  engine::SdlOptions so;
  so.offscreen = o.offscreen;
  so.screenshotPath = o.screenshot;
  so.frames = o.frames;
  app::StartFailure failure;
  engine::SdlBackend backend({engine::Application::ResolveDataPath(o.dataDir), o.seed}, so);
  if (!backend.ok()) return 1;
  StartApp(backend.engine(), o, failure);
  int rc = failure.failed() ? 1 : backend.Run();
  Korvi::Save::SaveManager::WaitForPendingWrites();
  if (failure.failed()) {
    backend.ShowError("Zolt", failure.message());
    return 1;
  }
  return rc;
#else
  std::fprintf(stderr, "zolt: built without the desktop backend; use --headless\n");
  return 1;
#endif
}

int main(int argc, char** argv) {
  // A bad content file stops the boot with its message (file and field), not a crash.
  try {
    return Run(argc, argv);
  } catch (const std::exception& e) {
    engine::Log::Error("zolt: {0}", e.what());
    return 1;
  }
}
