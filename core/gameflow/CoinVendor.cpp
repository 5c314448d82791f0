/*
 * Works out the coins from the values set earlier, reading the config on each call: level 3 at
 * base 70 outside Number mode gives 210.
 */
#include "core/gameflow/CoinVendor.h"

#include "core/records/RemoteConfigFetcher.h"

namespace zolt {

int CoinVendor::Result() {
  _baseLevelCoin = RemoteConfigFetcher::GetIntValue("use_coin_block") == 1 ? 70 : 100;
  if (_gameMode != GameMode::Number) return _baseLevelCoin * _level;
  return _clear ? 5 * _baseLevelCoin : 0;
}

}  // namespace zolt
