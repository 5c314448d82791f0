/*
 * Resolves the data folder from the environment, and forwards the other run-wide queries and
 * switches to the current engine. ResolveDataPath and version work without an engine; the rest
 * throw logic_error.
 */
#include "engine/core/Application.h"

#include <cstdlib>
#include <stdexcept>

#include "engine/core/Engine.h"

namespace engine {

// An empty variable counts as unset: with XDG_DATA_HOME empty and HOME=/home/u the result is
// /home/u/.local/share/zolt. Nothing is created here; the Engine constructor makes the folder.
std::string Application::ResolveDataPath(const std::string& explicitDir) {
  if (!explicitDir.empty()) return explicitDir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/zolt";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/zolt";
  return "./zolt-data";
}

namespace {
Engine& Need() {
  Engine* e = Engine::Current();
  if (!e) throw std::logic_error("no engine is running");
  return *e;
}
}  // namespace

const std::string& Application::persistentDataPath() { return Need().config().dataPath; }
int Application::targetFrameRate() { return Need().targetFrameRate(); }
void Application::SetTargetFrameRate(int fps) { Need().SetTargetFrameRate(fps); }
bool Application::isFocused() { return Need().isFocused(); }
bool Application::isPaused() { return Need().isPaused(); }
std::string Application::version() { return ZOLT_VERSION; }
void Application::Quit() { Need().RequestQuit(); }
bool Application::quitRequested() { return Need().quitRequested(); }

}  // namespace engine
