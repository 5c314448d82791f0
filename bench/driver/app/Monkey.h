#pragma once
// Seeded random presses, drags and back keys on whatever is interactable, with
// quits and restarts at random moments.
#include <cstdint>

#include "bench/driver/app/AppDriver.h"
#include "engine/core/Random.h"
#include "framework/time/DateTime.h"

namespace appbot {

class Monkey {
 public:
  Monkey(AppDriver& driver, uint32_t seed) : d_(driver), random_(seed) {}
  // Plays for that many minutes of game time, starting runs at `clock` onwards.
  void Run(double minutes, Korvi::DateTime clock);

 private:
  void OneAction();

  AppDriver& d_;
  engine::Random random_;
};

}  // namespace appbot
