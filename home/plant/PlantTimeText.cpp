#include "home/plant/PlantTimeText.h"

#include <fmt/format.h>

#include <cstdlib>

namespace zolt {

std::string FormatPlantTime(Korvi::TimeSpan t) {
  // The parts of a negative span print without their sign, as a time-of-day pattern does.
  const int h = std::abs(t.Hours()), m = std::abs(t.Minutes()), s = std::abs(t.Seconds());
  if (t >= Korvi::TimeSpan::FromHours(1) || t <= -Korvi::TimeSpan::FromHours(1))
    return fmt::format("{0:02}:{1:02}:{2:02}", h, m, s);
  return fmt::format("{0:02}:{1:02}", m, s);
}

}  // namespace zolt
