#pragma once
#include <string>

namespace engine {

// Where the app keeps its files, and its run-wide switches.
class Application {
 public:
  // --data DIR, else $XDG_DATA_HOME/zolt, else ~/.local/share/zolt.
  static std::string ResolveDataPath(const std::string& explicitDir);

  static const std::string& persistentDataPath();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  static bool isFocused();
  static bool isPaused();
  static std::string version();
  // Asks the backend to stop after this frame; components get OnApplicationQuit.
  static void Quit();
  static bool quitRequested();
};

}  // namespace engine
