#pragma once
#include <array>
#include <vector>

#include "engine/reactive/CompositeSubscription.h"
#include "features/items/ItemController.h"

namespace zolt {

class BlockCell;
class BlockManager;
class GameBoardObject;
class ShapeObject;
class ShapePlacerInput;
class ShapePlacingHandler;

// Breaks the next tray shape the player taps and drops its blocks, one by one,
// into the empty cells with the most filled neighbours. Free and always usable.
class SplashItemController : public ItemController {
 public:
  static constexpr int kBucketCount = 5;  // 0 to 4 filled neighbours

  SplashItemController(Wiring wiring, ShapePlacerInput& shapePlacerInput, GameBoardObject& gameBoard,
                       BlockManager& blockManager, ShapePlacingHandler& shapePlacingHandler);
  ~SplashItemController() override;

  std::string ItemName() const override { return "splash"; }
  int GetDefaultPrice() override { return 0; }
  int ActionId_Obtain() const override { return -1; }
  int ActionId_Consume() const override { return -1; }
  // Its full lines are neither cleared nor scored and it ends no turn, so it
  // cannot rescue a stuck game.
  bool CanSaveGame() override { return false; }
  bool IsEffective() override { return true; }

  // How many of the cell's four neighbours are on the board and hold a block.
  int CountNearby(const BlockCell& cell) const;
  // Takes the first cell of the fullest non-empty bucket; null once all are empty.
  BlockCell* GetMostIntenseCell();

  // Uses still waiting for a tap.
  int PendingCount() const { return pending_; }

 protected:
  void OnInitialize() override;
  void Use() override;

 private:
  void Splash(ShapeObject& shape);
  void FillBuckets();

  ShapePlacerInput* _shapePlacerInput;
  GameBoardObject* _gameBoard;
  [[maybe_unused]] BlockManager* _blockManager;  // the pool the blocks come from
  ShapePlacingHandler* _shapePlacingHandler;
  std::array<std::vector<BlockCell*>, kBucketCount> _buckets;
  int pending_ = 0;
  engine::CompositeSubscription waits_;
};

}  // namespace zolt
