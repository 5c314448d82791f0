#pragma once
#include <cstdint>

#include "core/events/GameMode.h"

namespace zolt {

// The open-game notification's argument (not a bus event).
struct GameOpenPayload {
  zolt::GameMode GameMode = zolt::GameMode::Normal;
  bool IsNewGame = false;
  int32_t TemplateIdx = 0;
};

// Read and written by nothing; kept for the record layout.
struct GameResult {
  int32_t Score = 0;
  int32_t Combo = 0;
};

}  // namespace zolt
