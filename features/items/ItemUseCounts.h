#pragma once
#include "core/gameflow/GameResultSources.h"
#include "features/items/ItemController.h"

namespace zolt {

// Tells the game's result how often the reroll and the rotation were bought in
// this game. Its own object, so that registering it resets nothing twice.
class ItemUseCounts : public IItemUseCountSource {
 public:
  ItemUseCounts(const ItemController& reroll, const ItemController& rotation) : reroll_(reroll), rotation_(rotation) {}
  int RerollCountUsedThisGame() const override { return reroll_.CountUsedThisGame().Value(); }
  int RotationCountUsedThisGame() const override { return rotation_.CountUsedThisGame().Value(); }

 private:
  const ItemController& reroll_;
  const ItemController& rotation_;
};

}  // namespace zolt
