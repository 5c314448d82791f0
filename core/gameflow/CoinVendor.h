#pragma once
#include "core/events/GameMode.h"

namespace zolt {

// The coins of a finished game: base 70 with coin blocks on ("use_coin_block" 1),
// else 100; times the level outside the Number mode, 5 x base for a cleared
// Number game.
class CoinVendor {
 public:
  static CoinVendor Get() { return CoinVendor(); }
  CoinVendor& SetLevel(int level) {
    _level = level;
    return *this;
  }
  CoinVendor& SetMode(GameMode mode) {
    _gameMode = mode;
    return *this;
  }
  CoinVendor& SetClear(bool clear) {
    _clear = clear;
    return *this;
  }
  int Result();

 private:
  int _level = 0;
  GameMode _gameMode = GameMode::Number;
  bool _clear = false;
  int _baseLevelCoin = 0;
};

}  // namespace zolt
