#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/Options.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "core/scene/BoardPlayground.h"

#ifdef ZOLT_HAVE_SDL
#include "engine/backends/sdl/SdlBackend.h"
#endif

namespace {

// Until the turn loop exists the app opens the board playground.
void RegisterScenes(engine::Engine& e) { zolt::BoardPlayground::Register(e); }

int RunHeadless(const app::Options& o) {
  engine::HeadlessBackend backend({engine::Application::ResolveDataPath(o.dataDir), o.seed});
  RegisterScenes(backend.engine());
  backend.engine().LoadScene(zolt::BoardPlayground::kSceneName);
  for (int i = 0; i < o.frames && !backend.engine().quitRequested(); ++i) backend.Step();
  backend.engine().NotifyQuit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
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
  if (o.headless) return RunHeadless(o);
#ifdef ZOLT_HAVE_SDL
  engine::SdlOptions so;
  so.offscreen = o.offscreen;
  so.screenshotPath = o.screenshot;
  so.frames = o.frames;
  engine::SdlBackend backend({engine::Application::ResolveDataPath(o.dataDir), o.seed}, so);
  if (!backend.ok()) return 1;
  RegisterScenes(backend.engine());
  backend.engine().LoadScene(zolt::BoardPlayground::kSceneName);
  return backend.Run();
#else
  std::fprintf(stderr, "zolt: built without the desktop backend; use --headless\n");
  return 1;
#endif
}
