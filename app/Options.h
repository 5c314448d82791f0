#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "core/events/GameMode.h"
#include "engine/core/Engine.h"

namespace app {

struct Options {
  bool headless = false;
  bool offscreen = false;
  bool help = false;
  int frames = -1;  // -1: until the window closes (headless: 600)
  std::optional<uint32_t> seed;  // --seed; none: a new seed for every run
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

// The engine of a run: its data folder, and its generator seeded with --seed when
// given, else from the system's entropy, so that two installs do not draw the same
// player name and deals. Only --seed (and tests, which set their own) repeat a run.
engine::EngineConfig EngineConfigFor(const Options& o);

}  // namespace app
