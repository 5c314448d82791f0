#include "bench/driver/app/AppMain.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "bench/driver/app/AppDriver.h"
#include "bench/driver/app/Monkey.h"
#include "bench/driver/app/PlayerBot.h"
#include "bench/driver/ParseNumber.h"
#include "engine/assets/ContentLoader.h"
#include "engine/core/Log.h"
#include "framework/time/DeviceClock.h"

namespace appbot {

namespace {

struct AppArgs {
  int days = 1;
  bool daysGiven = false;
  uint32_t seed = 1;
  std::string data;
  std::string shots;
  double monkeyMinutes = 0;
  bool layout = false;
  std::string locale;  // empty: English
  int width = 540, height = 960;
  std::string gallery;
};

bool Parse(int argc, char** argv, AppArgs& a, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string k = argv[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    if (k == "--app") continue;
    std::optional<std::string> v;
    if (k == "--days" && (v = value())) {
      a.daysGiven = true;
      auto n = driver::ParseInt(*v, 1, 365);
      if (!n) return error = "--days needs a whole number from 1 to 365, not \"" + *v + "\"", false;
      a.days = *n;
    } else if (k == "--seed" && (v = value())) {
      auto n = driver::ParseInt(*v, 0, 4294967295LL);
      if (!n) return error = "--seed needs a whole number from 0 to 4294967295, not \"" + *v + "\"", false;
      a.seed = static_cast<uint32_t>(*n);
    } else if (k == "--data" && (v = value())) {
      a.data = *v;
    } else if (k == "--shots" && (v = value())) {
      a.shots = *v;
    } else if (k == "--layout") {
      a.layout = true;
    } else if (k == "--locale" && (v = value())) {
      if (!engine::ContentLoader::Exists("locales/" + *v + ".json"))
        return error = "--locale needs a language of content/locales (en, ko), not \"" + *v + "\"", false;
      a.locale = *v;
    } else if (k == "--size" && (v = value())) {
      const size_t x = v->find('x');
      auto w = x == std::string::npos ? std::nullopt : driver::ParseInt(v->substr(0, x), 64, 8192);
      auto h = x == std::string::npos ? std::nullopt : driver::ParseInt(v->substr(x + 1), 64, 8192);
      if (!w || !h) return error = "--size needs WIDTHxHEIGHT in pixels, such as 1280x800, not \"" + *v + "\"", false;
      a.width = static_cast<int>(*w);
      a.height = static_cast<int>(*h);
    } else if (k == "--gallery" && (v = value())) {
      a.gallery = *v;
    } else if (k == "--monkey" && (v = value())) {
      auto n = driver::ParseInt(*v, 1, 10000);
      if (!n) return error = "--monkey needs minutes from 1 to 10000, not \"" + *v + "\"", false;
      a.monkeyMinutes = static_cast<double>(*n);
    } else {
      return error = "unknown or incomplete option " + k + " with --app", false;
    }
  }
  if (a.monkeyMinutes > 0 && !a.gallery.empty()) return error = "--gallery plays as the player bot, not the monkey", false;
  return true;
}

// What the layout check found, grouped by the screen it was first seen on.
void LayoutReport(const AppDriver& d, const AppArgs& a) {
  std::map<std::string, std::vector<const AppDriver::LayoutFailure*>> byScreen;
  for (const auto& f : d.layoutFailures()) byScreen[f.screen].push_back(&f);
  std::printf("layout (%s, %dx%d): %d settled screens judged, %zu failures\n", a.locale.empty() ? "en" : a.locale.c_str(),
              a.width, a.height, d.layoutsJudged(), d.layoutFailures().size());
  for (const auto& [screen, list] : byScreen) {
    std::printf("== %s ==\n", screen.c_str());
    for (const auto* f : list) {
      std::string text = f->finding.text;
      for (char& c : text)
        if (c == '\n') c = ' ';
      std::printf("  LAYOUT %s: %s \"%s\" %s%s\n", layout::RuleName(f->finding.rule), f->finding.path.c_str(), text.c_str(),
                  f->finding.detail.c_str(), f->picture.empty() ? "" : (" [" + f->picture + "]").c_str());
    }
  }
}

// Days of play in one language, a picture of each screen and popup as it is first
// met; it ends once two days in a row met nothing new.
bool PlayGallery(const AppArgs& a, const std::string& locale, const Korvi::DateTime& firstDay) {
  const std::filesystem::path dir = std::filesystem::path(a.gallery) / locale;
  std::filesystem::remove_all(dir);
  const std::string data = a.data + "/" + locale;
  std::filesystem::remove_all(data);
  ReadLabelsFrom(locale);
  bool ok = true;
  {
    AppDriver d(data, a.seed);
    d.session().SetLanguage(locale);
    d.NameShotsByScreen();
    if (!d.UsePictures(a.width, a.height) || !d.TakeShots(dir.string())) {
      std::fprintf(stderr, "zolt_driver: no pictures can be drawn into %s\n", dir.string().c_str());
      return false;
    }
    PlayerBot bot(d);
    size_t pictures = 0;
    int quietDays = 0;
    for (int day = 0; day < a.days && quietDays < 2; ++day) {
      if (!d.StartRun(firstDay + Korvi::TimeSpan::FromDays(day))) break;
      ++d.tally().days;
      bot.PlayDay();
      d.EndRun();
      size_t now = 0;
      for ([[maybe_unused]] const auto& f : std::filesystem::directory_iterator(dir)) ++now;
      quietDays = now == pictures ? quietDays + 1 : 0;
      pictures = now;
    }
    std::printf("gallery %s: %zu pictures in %s after %d days\n", locale.c_str(), pictures, dir.string().c_str(),
                d.tally().days);
    for (const std::string& f : d.faults().list()) std::printf("FAULT: %s\n", f.c_str());
    ok = d.faults().empty();
  }
  ReadLabelsFrom("");
  std::filesystem::remove_all(data);
  return ok;
}

void Report(const AppDriver& d, const AppArgs& a, double wallMs) {
  const Tally& t = d.tally();
  std::printf("%s: seed %u, %d days, %d runs of the app\n", a.monkeyMinutes > 0 ? "monkey" : "player bot", a.seed,
              t.days, t.runs);
  std::printf("games started %d, ended %d; placements %d, drags %d, presses %d, keys %d, item presses %d\n",
              t.gamesStarted, t.gamesEnded, t.placements, t.drags, t.presses, t.keys, t.itemPresses);
  std::string screens;
  for (const auto& [name, frames] : t.screens)
    if (!name.empty() && name.rfind("popup ", 0) != 0) screens += name + " (" + std::to_string(frames) + "), ";
  std::printf("screens (frames): %s\n", screens.c_str());
  std::string features;
  for (const auto& [name, n] : t.features) features += name + " " + std::to_string(n) + ", ";
  std::printf("features used: %s\n", features.c_str());
  const Trail trail = ReadTrail(d.dataDir());
  std::printf("coins: moved by %d \"asset\" events, net %+lld; events logged %d kinds\n", trail.assetEvents,
              trail.coinDelta, static_cast<int>(trail.events.size()));
  std::vector<double> ms = d.session().frameMs();
  std::sort(ms.begin(), ms.end());
  auto pct = [&](double q) { return ms.empty() ? 0.0 : ms[static_cast<size_t>(q * (ms.size() - 1))]; };
  std::printf("frame ms: median %.4f, p99 %.4f, worst %.4f over %zu frames; wall %.0f ms\n", pct(0.5), pct(0.99),
              ms.empty() ? 0.0 : ms.back(), ms.size(), wallMs);
}

}  // namespace

const char* AppUsage() {
  return "  zolt_driver --app [--days D] [--seed S] [--data DIR]\n"
         "      the player bot: D game days (default 1) in the real app, quitting and\n"
         "      restarting between days; a new install unless DIR holds an earlier run\n"
         "  zolt_driver --app --monkey MINUTES [--seed S] [--data DIR]\n"
         "      seeded random presses, drags and back keys for MINUTES of game time, with\n"
         "      quits and restarts at random moments\n"
         "  Both fail (status 1) on any fault they find, each printed with its screen.\n"
         "  --shots DIR writes a picture of each screen the run settles on, as the\n"
         "  offscreen window draws it (DIR/<day>-<n>-<screen>.png)\n"
         "  --layout judges the layout of each screen the run settles on (texts that do\n"
         "  not fit, buttons off the screen or on top of each other, faint text) and\n"
         "  fails on what it finds, listed by screen; --locale CODE plays the app in\n"
         "  that language (default en), --size WxH draws pictures at that window size\n"
         "  (default 540x960; the canvas letterboxes, so its layout is the same)\n"
         "  zolt_driver --app --gallery DIR [--days D] [--seed S] [--size WxH]\n"
         "      a picture of every screen and popup the player bot reaches, in English\n"
         "      and Korean: DIR/en/<screen>[-popup-<popup>].png and DIR/ko/...; days\n"
         "      are played until two bring nothing new (at most D, default 5)\n";
}

int RunApp(int argc, char** argv) {
  AppArgs a;
  std::string error;
  if (!Parse(argc, argv, a, error)) {
    std::fprintf(stderr, "zolt_driver: %s\n", error.c_str());
    return 2;
  }
  const bool tempData = a.data.empty();
  if (tempData) {
    const std::filesystem::path shm("/dev/shm");
    const auto base = std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    a.data = (base / ("zolt_app_" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(a.data);
  }
  engine::Log::SetConsoleLevel(engine::LogLevel::Error);
  // Days start in the morning; the clock is pinned, so a seed gives the same run.
  const Korvi::DateTime firstDay(2026, 12, 1, 9, 0, 0, 0, Korvi::DateTimeKind::Utc);
  if (!a.gallery.empty()) {
    if (!a.daysGiven) a.days = 5;
    // The two languages side by side, one process each: the app's state is the process's.
    std::fflush(stdout);
    const pid_t child = ::fork();
    bool ok = PlayGallery(a, child == 0 ? "ko" : "en", firstDay);
    if (child == 0) {
      std::fflush(stdout);
      std::_Exit(ok ? 0 : 1);
    }
    int status = 0;
    if (child < 0) ok = PlayGallery(a, "ko", firstDay) && ok;
    else ok = ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 && ok;
    Korvi::DeviceClock::Reset();
    if (tempData) std::filesystem::remove_all(a.data);
    return ok ? 0 : 1;
  }
  const auto wall0 = std::chrono::steady_clock::now();
  int rc = 0;
  {
    AppDriver d(a.data, a.seed);
    ReadLabelsFrom(a.locale);
    d.session().SetLanguage(a.locale);
    if ((!a.shots.empty() || a.layout) && !d.UsePictures(a.width, a.height) && a.layout)
      std::fprintf(stderr, "zolt_driver: sprites cannot be decoded: contrast is judged where they are drawn in code\n");
    if (a.layout) d.CheckLayouts();
    if (!a.shots.empty() && !d.TakeShots(a.shots)) {
      std::fprintf(stderr, "zolt_driver: no pictures can be drawn into %s\n", a.shots.c_str());
      return 2;
    }
    if (a.monkeyMinutes > 0) {
      Monkey monkey(d, a.seed);
      monkey.Run(a.monkeyMinutes, firstDay);
    } else {
      PlayerBot bot(d);
      for (int day = 0; day < a.days; ++day) {
        if (!d.StartRun(firstDay + Korvi::TimeSpan::FromDays(day))) break;
        ++d.tally().days;
        bot.PlayDay();
        d.EndRun();
      }
    }
    d.EndRun();
    Report(d, a, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall0).count());
    for (const std::string& f : d.faults().list()) std::printf("FAULT: %s\n", f.c_str());
    std::printf("%s\n", d.faults().empty() ? "no faults" : (std::to_string(d.faults().list().size()) + " faults").c_str());
    if (a.layout) LayoutReport(d, a);
    rc = d.faults().empty() && d.layoutFailures().empty() ? 0 : 1;
    ReadLabelsFrom("");
  }
  Korvi::DeviceClock::Reset();
  if (tempData) std::filesystem::remove_all(a.data);
  return rc;
}

}  // namespace appbot
