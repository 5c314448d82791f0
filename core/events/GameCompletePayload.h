/*
 * Defines the record of a finished game: its score, counters, flags and rank change, ready to be
 * handed on by value. Fields start at neutral defaults, and the two optional lists tell "not
 * filled" apart from "filled but empty".
 */
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/events/GameMode.h"

namespace zolt {

class IMission;

enum class GameOverType { NORMAL = 0, RESTART = 1 };

// What adding a game's removed blocks did to the rank.
struct RemovedBlocksSumResult {
  uint32_t blocksGet = 0;
  int16_t prevRank = 0;
  int16_t currRank = 0;
  uint32_t prevBlock = 0;
  uint32_t currBlock = 0;
  int16_t coinGet = 0;
};

// A finished game's result, copied whole wherever it is passed.
struct GameCompletePayload {
  struct BonusPercentData {
    std::string id;
    int bonusPercent = 0;
  };

  zolt::GameMode gameMode = zolt::GameMode::Normal;
  int templateIdx = 0;
  int score = 0;
  int defaultScore = 0;
  int level = 0;
  int coin = 0;
  int setCount = 0;
  int setSizeSum = 0;
  int playCount = 0;
  int gameOverCount = 0;
  float playTime = 0;
  float Ts = 0;
  int clear = 0;
  bool revived = false;
  bool dailyBestBroken = false;
  bool globalBestBroken = false;
  // Copying the payload copies the deque but shares the missions it points to, so a change to a
  // mission shows in every copy.
  std::optional<std::deque<std::shared_ptr<IMission>>> missionsCompleted;  // absent when not filled
  GameOverType type = GameOverType::NORMAL;
  int blockCleared = 0;
  RemovedBlocksSumResult rankResult;
  int rerollCount = 0;
  int rotationCount = 0;
  std::optional<std::vector<BonusPercentData>> bonusPercentDatas;  // absent when not filled
  int step = 0;
  int combo_2 = 0, combo_3 = 0, combo_4 = 0, combo_5 = 0, combo_6 = 0, combo_7 = 0, combo_8 = 0, combo_9 = 0;
  int multi_1 = 0, multi_2 = 0, multi_3 = 0, multi_4 = 0, multi_5 = 0, multi_6 = 0;
  int coinBlockGenerated = 0;
  int coinBlockRemoved = 0;
  int coinBlockJustRemoved = 0;

  // Only exactly 100 counts as cleared; 99 does not.
  bool Clear() const { return clear == 100; }
  // The value 1 alone marks a game as not clearable. So 0 gives Clearable true and Clear false,
  // 100 gives true for both, and 1 gives false for both.
  bool Clearable() const { return clear != 1; }
};

}  // namespace zolt
