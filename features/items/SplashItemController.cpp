#include "features/items/SplashItemController.h"

#include <stdexcept>

#include "core/board/BlockCell.h"
#include "core/board/BlockObject.h"
#include "core/board/GameBoard.h"
#include "core/board/GameBoardObject.h"
#include "core/environment/GameEnvironment.h"
#include "core/placing/ShapePlacerInput.h"
#include "core/placing/ShapePlacingHandler.h"
#include "core/tray/ShapeObject.h"

namespace zolt {

SplashItemController::SplashItemController(Wiring wiring, ShapePlacerInput& shapePlacerInput,
                                           GameBoardObject& gameBoard, BlockManager& blockManager,
                                           ShapePlacingHandler& shapePlacingHandler)
    : ItemController(wiring),
      _shapePlacerInput(&shapePlacerInput),
      _gameBoard(&gameBoard),
      _blockManager(&blockManager),
      _shapePlacingHandler(&shapePlacingHandler) {}

SplashItemController::~SplashItemController() = default;

void SplashItemController::OnInitialize() {
  GameEnvironment* env = GameEnvironment::Get(*this);
  if (!env) throw std::logic_error("SplashItemController :: no GameEnvironment above the item");
  env->Register(*this);
}

void SplashItemController::Use() {
  ++pending_;
  waits_.Add(_shapePlacerInput->OnShapePicked()
                 .Where([](ShapeObject* s) { return s != nullptr; })
                 .First()
                 .Subscribe([this](ShapeObject* s) {
                   --pending_;
                   Splash(*s);
                 }));
}

int SplashItemController::CountNearby(const BlockCell& cell) const {
  static constexpr engine::Vec2Int kNeighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  int count = 0;
  for (engine::Vec2Int d : kNeighbours)
    if (const BlockCell* n = _gameBoard->GetBlockCellObject(cell.Coords + d); n && n->IsFilled()) ++count;
  return count;
}

void SplashItemController::FillBuckets() {
  for (auto& bucket : _buckets) bucket.clear();
  // Board order: row by row from the top, each row from the left.
  for (int y = 0; y < _gameBoard->Row(); ++y)
    for (int x = 0; x < _gameBoard->Col(); ++x)
      if (BlockCell* cell = _gameBoard->GetBlockCellObject(x, y); cell && !cell->IsFilled())
        _buckets[static_cast<size_t>(CountNearby(*cell))].push_back(cell);
}

BlockCell* SplashItemController::GetMostIntenseCell() {
  for (size_t k = kBucketCount; k-- > 0;) {
    auto& bucket = _buckets[k];
    if (bucket.empty()) continue;
    BlockCell* cell = bucket.front();
    bucket.erase(bucket.begin());
    return cell;
  }
  return nullptr;
}

void SplashItemController::Splash(ShapeObject& shape) {
  // A shape an earlier use already broke in this same tap has nothing left to give.
  if (shape.GetBlocks().empty()) return;
  FillBuckets();
  const std::vector<BlockObject*> blocks = shape.BreakShape();
  for (size_t i = 0; i < blocks.size(); ++i) {
    BlockObject* block = blocks[i];
    BlockCell* cell = GetMostIntenseCell();
    if (!cell) {
      // The board ran out of empty cells: the rest go back to the pool.
      for (size_t j = i; j < blocks.size(); ++j) blocks[j]->ReturnToManager();
      break;
    }
    // A shape that fit nowhere was dimmed in the tray; on the board it shows in full.
    block->SetPlaceable(true);
    cell->Put(block);
  }
  _gameBoard->Board().ForceCheckClustersFilled();
  _shapePlacingHandler->ForceHandlePlace({0, 0});
}

}  // namespace zolt
