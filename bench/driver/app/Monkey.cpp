#include "bench/driver/app/Monkey.h"

#include "bench/driver/AutoPlayer.h"
#include "core/tray/ShapeObject.h"
#include "core/tray/ShapeObjectPanel.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/time/TimeSpan.h"

namespace appbot {

void Monkey::Run(double minutes, Korvi::DateTime clock) {
  const double total = minutes * 60;
  double played = 0;
  while (played < total) {
    if (!d_.StartRun(clock)) return;
    // A run lasts until a random quit, or until the app quits itself (a debug
    // switch, a forced update).
    const double runFor = std::min(total - played, 30.0 + random_.Range(0.0f, 600.0f));
    while (d_.session().running() && !d_.session().quitRequested() && !d_.stuck() && d_.Now() < runFor) {
      OneAction();
      d_.Frame(random_.Range(1, 40));
    }
    played += d_.Now();
    d_.EndRun();
    // The next start comes a while later: minutes, hours, now and then a day.
    clock = clock + Korvi::TimeSpan::FromSeconds(d_.Now()) +
            Korvi::TimeSpan::FromMinutes(random_.Range(0.0f, 1.0f) < 0.2f ? 1440.0 : random_.Range(1.0f, 300.0f));
  }
}

void Monkey::OneAction() {
  const float roll = random_.Value();
  const auto pressable = d_.Pressable();
  // The first game's lessons are followed half the time, else the monkey taps on.
  if (roll < 0.5f && d_.PlayTutorialStep()) return;
  if (const auto* g = d_.Game(); g && roll < 0.45f && d_.GameWaits()) {
    // Half the game's turns are a player's good move, half a random drag.
    if (random_.Value() < 0.5f && d_.PlayOneMove()) return;
    const auto shapes = g->tray->ShapeObjectsLoaded();
    zolt::ShapeObject* shape = shapes.empty() ? nullptr : shapes[static_cast<size_t>(random_.Range(0, static_cast<int>(shapes.size())))];
    if (!shape) return;
    const engine::Vec2 from = driver::Screen(*g, shape->transform().position());
    const engine::Vec2 to{random_.Range(0.0f, 1080.0f), random_.Range(0.0f, 1920.0f)};
    d_.Drag(from, to, random_.Range(2, 20), random_.Range(0, 10));
    return;
  }
  if (roll < 0.80f && !pressable.empty()) {
    // Mostly what is on top, sometimes anything that can be pressed.
    const int top = pressable.front().layer;
    std::vector<Target> mine;
    for (const Target& t : pressable)
      if (t.layer == top || random_.Value() < 0.2f) mine.push_back(t);
    d_.Press(mine[static_cast<size_t>(random_.Range(0, static_cast<int>(mine.size())))]);
    return;
  }
  if (roll < 0.90f) {
    d_.Escape();
    return;
  }
  const engine::Vec2 at{random_.Range(0.0f, 1080.0f), random_.Range(0.0f, 1920.0f)};
  if (roll < 0.96f) d_.Tap(at);
  else d_.Drag(at, {random_.Range(0.0f, 1080.0f), random_.Range(0.0f, 1920.0f)}, random_.Range(2, 12), 2);
}

}  // namespace appbot
