#pragma once
#include <string>

namespace zolt {

// Where in the app an ad is offered. Callers hold their placements; an ad system
// may report an event with none (null).
struct AdsPlacement {
  int id = 0;
  std::string Name;
};

}  // namespace zolt
