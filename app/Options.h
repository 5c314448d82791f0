#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/events/GameMode.h"

namespace app {

struct Options {
  bool headless = false;
  bool offscreen = false;
  bool help = false;
  int frames = -1;  // -1: until the window closes (headless: 600)
  uint32_t seed = 12345;
  std::string dataDir;
  std::string screenshot;
  // A game to open from the home screen at once (--mode, --template): the mode and,
  // optionally, the template index (default: the mode's first template).
  zolt::GameMode mode = zolt::GameMode::Normal;
  std::optional<int> templateIndex;
  bool gameChosen = false;
  std::string lang;  // overrides the system language ("ko", "ko_KR.UTF-8"); empty: the system's
};

bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
const char* Usage();

}  // namespace app
