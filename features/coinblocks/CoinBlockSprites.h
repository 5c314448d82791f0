#pragma once
#include <memory>

#include "engine/render/DrawList.h"

namespace zolt {

// The coin blocks' pictures, painted in code and made once.
struct CoinBlockSprites {
  static constexpr engine::Color kGold{1.0f, 0.78f, 0.16f, 1};

  // A gold coin with a darker rim and a raised inner ring.
  static std::shared_ptr<const engine::Sprite> Coin();
  // A block-sized gold tile with a coin pressed into it: the coin block's look.
  static std::shared_ptr<const engine::Sprite> CoinTile();
};

}  // namespace zolt
