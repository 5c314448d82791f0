#pragma once
#include <string>

#include "framework/time/TimeSpan.h"

namespace zolt {

// "hh:mm:ss" from one hour on, else "mm:ss" (hours of the day: 25 h reads 01:00:00).
std::string FormatPlantTime(Korvi::TimeSpan timeLeft);

}  // namespace zolt
