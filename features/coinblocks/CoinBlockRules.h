#pragma once

namespace zolt {

// What a cleared coin block pays.
struct CoinBlockRules {
  static constexpr int kCountdown = 8;  // placements
  static constexpr int kCoin = 10;
  static constexpr int kJustCoin = 20;  // cleared with fewer than 2 placements left
  static constexpr int kCoinActionId = 10007;      // "coin_block"
  static constexpr int kJustCoinActionId = 10008;  // "coin_block_x2"

  static bool IsJust(int timeLeft) { return timeLeft < 2; }
  static int CoinAmount(int timeLeft) { return IsJust(timeLeft) ? kJustCoin : kCoin; }
};

}  // namespace zolt
