#pragma once
#include <cstdint>
#include <string>

namespace app {

struct Options {
  bool headless = false;
  bool offscreen = false;
  bool help = false;
  int frames = -1;  // -1: until the window closes (headless: 600)
  uint32_t seed = 12345;
  std::string dataDir;
  std::string screenshot;
  std::string lang;  // overrides the system language ("ko", "ko_KR.UTF-8"); empty: the system's
};

bool ParseOptions(int argc, char** argv, Options& out, std::string& error);
const char* Usage();

}  // namespace app
