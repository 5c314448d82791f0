#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/AppStart.h"
#include "app/Options.h"
#include "app/StartGuard.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "framework/save/SaveManager.h"

#ifdef ZOLT_HAVE_SDL
#include "engine/backends/sdl/SdlBackend.h"
#endif

namespace {

int RunHeadless(const app::Options& o) {
  app::StartFailure failure;
  {
    engine::HeadlessBackend backend(app::EngineConfigFor(o));
    app::StartApp(backend.engine(), o, failure);
    for (int i = 0; i < o.frames && !backend.engine().quitRequested(); ++i) backend.Step();
    backend.engine().NotifyQuit();
  }
  // After the engine's teardown, which may still save: no write is left running
  // when the process ends.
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
  int rc = 1;
  {
    engine::SdlBackend backend(app::EngineConfigFor(o), so);
    if (!backend.ok()) return 1;
    app::StartApp(backend.engine(), o, failure);
    rc = failure.failed() ? 1 : backend.Run();
    if (failure.failed()) {
      Korvi::Save::SaveManager::WaitForPendingWrites();
      backend.ShowError("Zolt", failure.message());
      rc = 1;
    }
  }
  // As headless: the teardown's saves are written before the process ends.
  Korvi::Save::SaveManager::WaitForPendingWrites();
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
