/*
 * Turns the command line into Options, and those into the engine's configuration. ParseOptions
 * walks the arguments once from left to right, so a repeated option keeps its last value. It stops
 * at the first bad argument, with a message in error and the earlier options already stored.
 */
#include "app/Options.h"

#include <charconv>
#include <cstring>
#include <random>

#include "engine/core/Application.h"

namespace app {

namespace {
// Succeeds only when the whole text is a number that fits T: "12x", an empty text and, for an
// unsigned T, "-1" all fail.
template <typename T>
bool ParseNumber(const char* s, T& out) {
  const char* end = s + std::strlen(s);
  auto r = std::from_chars(s, end, out);
  return r.ec == std::errc() && r.ptr == end;
}
}  // namespace

const char* Usage() {
  return "usage: zolt [--headless] [--offscreen] [--frames N] [--seed S] [--data DIR] [--screenshot FILE] [--lang CODE]\n"
         "            [--mode normal|number|timer] [--template N]\n";
}

bool ParseOptions(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Moves i on to the value, so the loop does not read it as an option. The next argument is
    // taken whatever it looks like: "--data --headless" makes "--headless" the data folder.
    auto value = [&](const char*& v) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      v = argv[++i];
      return true;
    };
    const char* v = nullptr;
    if (a == "--headless") o.headless = true;
    else if (a == "--offscreen") o.offscreen = true;
    else if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--frames") {
      if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 0) {
        // A missing value has already put its own message in error, which is kept; this relies on
        // the caller passing in an empty error.
        if (error.empty()) error = "--frames needs a number of frames";
        return false;
      }
    } else if (a == "--seed") {
      uint32_t seed = 0;
      if (!value(v) || !ParseNumber(v, seed)) {
        if (error.empty()) error = "--seed needs a non-negative number";
        return false;
      }
      o.seed = seed;
    } else if (a == "--data") {
      if (!value(v)) return false;
      o.dataDir = v;
    } else if (a == "--lang") {
      if (!value(v)) return false;
      // An empty lang means the system's language elsewhere, so an empty value given on purpose is
      // refused.
      if (!*v) {
        error = "--lang needs a language code (en, ko, ...)";
        return false;
      }
      o.lang = v;
    } else if (a == "--mode") {
      if (!value(v)) return false;
      const std::string m = v;
      if (m == "normal") o.mode = zolt::GameMode::Normal;
      else if (m == "number") o.mode = zolt::GameMode::Number;
      else if (m == "timer") o.mode = zolt::GameMode::Timer;
      else {
        error = "--mode needs normal, number or timer";
        return false;
      }
      o.gameChosen = true;
    } else if (a == "--template") {
      int index = 0;
      if (!value(v) || !ParseNumber(v, index) || index < 0) {
        if (error.empty()) error = "--template needs a template index (0 or more)";
        return false;
      }
      o.templateIndex = index;
      o.gameChosen = true;
    } else if (a == "--screenshot") {
      if (!value(v)) return false;
      o.screenshot = v;
    } else {
      error = "unknown option " + a;
      return false;
    }
  }
  // Done after the loop, so the order of the two options does not matter. Typed negative counts
  // are refused above, so a negative one means none was given: --headless alone gives 600, and
  // --headless --frames 0 keeps 0.
  if (o.headless && o.frames < 0) o.frames = 600;
  return true;
}

engine::EngineConfig EngineConfigFor(const Options& o) {
  engine::EngineConfig c;
  c.dataPath = engine::Application::ResolveDataPath(o.dataDir);
  c.seed = o.seed ? *o.seed : std::random_device{}();
  return c;
}

}  // namespace app
