/*
 * GameSeen carries the values a game is expected to have recorded, and CheckPayload compares the
 * payload with them before testing the payload's own counts against each other. Every check runs
 * whatever the earlier ones gave, so one bad record can yield several faults. Coins, missions and
 * rank result follow one rule for Number games and another for the other modes.
 */
#pragma once
// Checks each game's record against what the driver saw of the game: one line per
// field that does not hold, empty when the record is sound.
#include <string>
#include <vector>

#include "core/events/GameCompletePayload.h"
#include "core/events/GameMode.h"

namespace driver {

// The two Before counts must be read before the game is recorded: playCount has to equal its count
// unchanged, while gameOverCount has to be one higher already.
struct GameSeen {
  zolt::GameMode mode = zolt::GameMode::Normal;
  int targetScore = 0;  // Number games
  int finalScore = 0;
  int finalLevel = 0;
  int placements = 0;
  int playCountBefore = 0;
  int gameOverCountBefore = 0;
};

inline std::vector<std::string> CheckPayload(const zolt::GameCompletePayload& p, const GameSeen& g) {
  std::vector<std::string> faults;
  auto expect = [&](bool ok, const std::string& what) {
    if (!ok) faults.push_back(what);
  };
  const bool number = g.mode == zolt::GameMode::Number;
  // A target of 0 never counts as cleared; without that test any score from 0 up would pass.
  const bool cleared = number && g.targetScore > 0 && g.finalScore >= g.targetScore;
  expect(p.type == zolt::GameOverType::NORMAL, "type is not NORMAL");
  expect(p.gameMode == g.mode, "gameMode is not the game's mode");
  expect(p.score == g.finalScore, "score " + std::to_string(p.score) + " is not " + std::to_string(g.finalScore));
  expect(p.defaultScore > 0 && p.defaultScore <= p.score, "defaultScore is not within (0, score]");
  expect(p.level == g.finalLevel && p.level >= 1, "level is not the game's level");
  expect(p.setCount >= 1 && p.setSizeSum >= 1, "no set dealt");
  expect(p.step == g.placements, "step " + std::to_string(p.step) + " is not " + std::to_string(g.placements));
  expect(p.playCount == g.playCountBefore, "playCount is not the count before the game");
  expect(p.gameOverCount == g.gameOverCountBefore + 1, "gameOverCount is not one more");
  expect(p.playTime > 0, "no play time");
  const int lineClears = p.multi_1 + p.multi_2 + p.multi_3 + p.multi_4 + p.multi_5 + p.multi_6;
  // A placement counts once however many lines it clears, so with 20 steps the multi_ counts may
  // sum to 20 at most.
  expect(lineClears <= p.step, "more clearing placements than placements");
  expect((lineClears > 0) == (p.blockCleared > 0), "blocks cleared without a clearing placement, or the reverse");
  const int combos = p.combo_2 + p.combo_3 + p.combo_4 + p.combo_5 + p.combo_6 + p.combo_7 + p.combo_8 + p.combo_9;
  expect(combos <= lineClears, "more combos than clearing placements");
  if (number) {
    expect(p.clear == (cleared ? 100 : 0), "clear does not follow the target");
    expect(p.coin == (cleared ? 350 : 0), "coin is not 350 for a clear, 0 otherwise");
    expect(!p.missionsCompleted && !p.bonusPercentDatas, "missions or bonuses filled in a target game");
    expect(p.rankResult.blocksGet == (cleared ? static_cast<uint32_t>(p.blockCleared) : 0u), "rank result");
  } else {
    expect(p.clear == 1, "clear is not 1");
    // A game ending on level 3 must pay 210 coins.
    expect(p.coin == 70 * p.level, "coin is not 70 x level");
    expect(p.missionsCompleted.has_value() && p.bonusPercentDatas.has_value(), "missions or bonuses absent");
    expect(p.rankResult.blocksGet == static_cast<uint32_t>(p.blockCleared), "rank result is not the blocks cleared");
  }
  return faults;
}

}  // namespace driver
