#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "core/board/CellSaveData.h"
#include "core/board/GameBoard.h"
#include "core/board/GameBoardPositionCoordinator.h"
#include "core/environment/IResetWithEnvironment.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/save/ISaveable.h"

namespace engine {
class Camera;
}

namespace zolt {

class BlockCell;
class BlockManager;
class BlockObject;
class GameBoardBufferVisualizer;
class GameEnvironment;
class ShapeObject;

// The scene side of the board: one cell object per board cell, the board model
// built over them, conversions between world positions and cells, snapping a
// dropped shape, the closed cells, and the board's save.
class GameBoardObject : public engine::Component,
                        public Korvi::Save::ISaveable,
                        public IResetWithEnvironment {
 public:
  static constexpr engine::Vec2 BlockCellSize{1, 1};
  static constexpr const char* kSaveKeyPrefix = "game_board_";
  static constexpr const char* kLoadFailedLog = "GameBoard load failed. Play as new game.";

  // Removes every given block with type Force (the line remover's forced removal).
  using ForceRemover = std::function<void(std::vector<BlockObject*>)>;

  // cellParent holds the cell objects; cellTemplate makes one cell (a BlockCell with
  // a BlockCellRenderer among its children).
  GameBoardObject(engine::Transform& cellParent, engine::Prefab cellTemplate);
  ~GameBoardObject() override;

  void Initialize(engine::Camera* camera, GameBoardBufferVisualizer& visualizer, BlockManager& blockManager);

  GameBoard& Board() const { return *_gameBoard; }
  int Row() const { return GameBoard::ROW; }
  int Col() const { return GameBoard::COL; }

  static engine::Vec2 GetCoordsPosition(int column, int row);
  BlockCell* GetBlockCellObject(int x, int y) const;
  BlockCell* GetBlockCellObject(engine::Vec2Int coords) const { return GetBlockCellObject(coords.x, coords.y); }
  // The coordinates must lie on the board.
  engine::Vec3 GetPosition(engine::Vec2Int coords) const;
  engine::Vec2Int ConvertWorldPositionToCell(engine::Vec2 world) const;
  void SnapShapeToBoard(ShapeObject& shape, engine::Vec2Int pivot);
  engine::Vec2 GetRatioViewportPosition(engine::Vec2 ratio) const;

  void ForceClearAllCells();
  // The default removes at once and returns the blocks to the pool.
  void SetForceRemover(ForceRemover remover) { forceRemover_ = std::move(remover); }

  void LockEveryCells();
  void OpenCell(engine::Vec2Int coords) { _closedCoords.erase(coords); }
  void OpenEveryCells() { _closedCoords.clear(); }
  bool CellClosed(engine::Vec2Int coords) const { return _closedCoords.contains(coords); }
  std::vector<BlockCell*> GetEveryCells() const;

  void OnEnvironmentReset() override { ForceClearAllCells(); }

  std::string Key() const override;
  Korvi::Save::SaveDict GetSaveData() override;
  // The filled cells are copied now; their records are built on the save worker.
  std::shared_ptr<const Korvi::Save::ISaveCapture> CaptureSaveData() override;
  void Load(const Korvi::Save::SaveDict* saveData) override;
  void LoadSaveData(const GameBoardSaveData& data);
  GameBoardSaveData BuildSaveData() const;

  BlockManager* GetBlockManager() const { return _blockManager; }
  engine::Camera* GetCamera() const { return camera_; }

 private:
  void CreateCells();

  std::unique_ptr<GameBoard> _gameBoard;
  engine::Transform* _gameBoardTransform;
  engine::Prefab cellTemplate_;
  GameEnvironment* _environment = nullptr;
  std::optional<GameBoardPositionCoordinator> _gameBoardPositionCoordinator;
  BlockManager* _blockManager = nullptr;
  engine::Camera* camera_ = nullptr;
  std::vector<std::vector<BlockCell*>> _blockCellObjects;
  std::set<engine::Vec2Int> _closedCoords;
  ForceRemover forceRemover_;
};

}  // namespace zolt
