/*
 * Builds the visible board and connects it to the model, the block pool and the save system.
 * Initialize must run first, since it creates the cell objects, builds the model over them and
 * stores the block manager that clearing and loading rely on. World positions pass through the
 * coordinator and then the closed-cell set before they count as a cell. Saving reads the filled
 * cells into plain data, and loading clears the board and puts pooled blocks back into the cells.
 */
#include "core/board/GameBoardObject.h"

#include <stdexcept>

#include "core/board/BlockCell.h"
#include "core/board/BlockCellRenderer.h"
#include "core/board/BlockManager.h"
#include "core/board/BlockObject.h"
#include "core/environment/GameEnvironment.h"
#include "core/placing/GameBoardBufferVisualizer.h"
#include "core/shapes/Shape.h"
#include "core/tray/ShapeObject.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"

namespace zolt {

using Korvi::Save::SaveDict;
using Korvi::Save::SaveRecord;
using Korvi::Save::SaveValue;

GameBoardObject::GameBoardObject(engine::Transform& cellParent, engine::Prefab cellTemplate)
    : _gameBoardTransform(&cellParent), cellTemplate_(std::move(cellTemplate)) {}

GameBoardObject::~GameBoardObject() = default;

// The order matters: the model is built from the cells CreateCells makes, and the visualizer takes
// a reference to the finished model.
void GameBoardObject::Initialize(engine::Camera* camera, GameBoardBufferVisualizer& visualizer,
                                 BlockManager& blockManager) {
  CreateCells();
  _gameBoard = GameBoard::Build(_blockCellObjects);
  camera_ = camera;
  _gameBoardPositionCoordinator.emplace(transform(), BlockCellSize, camera);
  visualizer.Initialize(*_gameBoard);
  _environment = GameEnvironment::Get(*this);
  if (_environment)
    _environment->Register(*this);
  else
    engine::Log::Error("GameBoardObject :: no GameEnvironment above the board");
  _blockManager = &blockManager;
}

void GameBoardObject::CreateCells() {
  const int rows = GameBoard::ROW, cols = GameBoard::COL;
  _blockCellObjects.assign(static_cast<size_t>(rows), std::vector<BlockCell*>(static_cast<size_t>(cols), nullptr));
  engine::Engine& e = *engine::Engine::Current();
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      engine::GameObject& go = e.Instantiate(cellTemplate_, _gameBoardTransform);
      BlockCell* cell = go.GetComponent<BlockCell>();
      if (!cell) throw std::logic_error("GameBoardObject: the cell template has no BlockCell");
      const engine::Vec2 p = GetCoordsPosition(col, row);
      go.transform().SetLocalPosition({p.x, p.y, 0});
      cell->Coords = {col, row};
      // The model points at its cells: it goes before the first of them does.
      cell->AddDestroyCallback([this, alive = LifetimeToken()] {
        // The token is tested before the member is touched, because a cell can be destroyed after
        // this component. The first cell to go drops the model; for later ones the reset finds it
        // empty and does nothing.
        if (!alive.IsCancellationRequested()) _gameBoard.reset();
      });
      _blockCellObjects[static_cast<size_t>(row)][static_cast<size_t>(col)] = cell;
    }
}

// Cell centres are laid out around the parent's origin, one unit apart, with rows running
// downwards. On a 10 by 10 board, column 0, row 0 lands at (-4.5, 4.5) and column 9, row 9 at
// (4.5, -4.5).
engine::Vec2 GameBoardObject::GetCoordsPosition(int column, int row) {
  return {static_cast<float>(column) + 0.5f - static_cast<float>(GameBoard::COL) * 0.5f,
          static_cast<float>(GameBoard::ROW) * 0.5f - 0.5f - static_cast<float>(row)};
}

BlockCell* GameBoardObject::GetBlockCellObject(int x, int y) const {
  if (y < 0 || x < 0 || y >= static_cast<int>(_blockCellObjects.size())) return nullptr;
  const auto& r = _blockCellObjects[static_cast<size_t>(y)];
  if (x >= static_cast<int>(r.size())) return nullptr;
  return r[static_cast<size_t>(x)];
}

engine::Vec3 GameBoardObject::GetPosition(engine::Vec2Int coords) const {
  BlockCell* cell = GetBlockCellObject(coords);
  if (!cell) throw std::out_of_range("GameBoardObject::GetPosition: coordinates off the board");
  return cell->transform().position();
}

// A negative x means no cell. A closed cell is reported in the same way, so callers need one test
// for both.
engine::Vec2Int GameBoardObject::ConvertWorldPositionToCell(engine::Vec2 world) const {
  const engine::Vec2Int cell = _gameBoardPositionCoordinator->WorldToCell(world, Row(), Col());
  if (cell.x < 0) return cell;
  if (CellClosed(cell)) return {-1, -1};
  return cell;
}

// Each block offset is paired with the cell at pivot plus offset. An offset that falls off the
// board is paired with null, which the shape receives as it is.
void GameBoardObject::SnapShapeToBoard(ShapeObject& shape, engine::Vec2Int pivot) {
  auto map = std::make_shared<ShapeObject::SnapMap>();
  for (const engine::Vec2Int& q : shape.GetShape().BlockCoords()) map->emplace_back(q, _gameBoard->GetBlockCell(pivot + q));
  shape.Snap(std::move(map));
}

engine::Vec2 GameBoardObject::GetRatioViewportPosition(engine::Vec2 ratio) const {
  return _gameBoardPositionCoordinator->RatioToViewport(ratio, Row(), Col());
}

// Does nothing until Initialize has stored the block manager. The blocks are held in a local list,
// so removing them and returning them to the manager cannot disturb the loop. An installed remover
// takes over the whole job, including the return to the pool.
void GameBoardObject::ForceClearAllCells() {
  if (!_blockManager) return;
  std::vector<BlockObject*> blocks = _blockManager->BlockObjectsOnBoard();
  if (forceRemover_) {
    forceRemover_(std::move(blocks));
    return;
  }
  for (BlockObject* b : blocks) {
    b->Remove(BlockObject::RemoveType::Force);
    b->ReturnToManager();
  }
}

void GameBoardObject::LockEveryCells() {
  for (int y = 0; y < Row(); ++y)
    for (int x = 0; x < Col(); ++x) _closedCoords.insert({x, y});
}

std::vector<BlockCell*> GameBoardObject::GetEveryCells() const {
  std::vector<BlockCell*> out;
  for (const auto& row : _blockCellObjects) out.insert(out.end(), row.begin(), row.end());
  return out;
}

// Without an environment the key is the bare prefix; otherwise the game's serial keeps the boards
// of different games apart.
std::string GameBoardObject::Key() const {
  return std::string(kSaveKeyPrefix) + (_environment ? _environment->GameSerial : std::string());
}

// Empty cells are left out. A block that is not a BlockObject is still saved, with count and theme
// index 0. The counter flag follows from the count: 1 saves as a plain block, 2 or more as a
// counter block.
GameBoardSaveData GameBoardObject::BuildSaveData() const {
  GameBoardSaveData data;
  for (const auto& row : _blockCellObjects)
    for (BlockCell* cell : row) {
      if (!cell->IsFilled()) continue;
      auto* block = dynamic_cast<BlockObject*>(cell->Block());
      CellSaveData c;
      c.coords = cell->Coords;
      c.count = block ? block->Counter().Value() : 0;
      c.themeIndex = block ? block->BlockColorIndex().Value() : 0;
      c.isStar = false;
      c.isCounterBlock = c.count > 1;
      data.cellData->push_back(c);
    }
  return data;
}

namespace {
SaveDict BoardDict(const GameBoardSaveData& data) {
  SaveDict d;
  d.Set("board", SaveValue(data.ToRecord()));
  return d;
}
}  // namespace

SaveDict GameBoardObject::GetSaveData() { return BoardDict(BuildSaveData()); }

// The cells are read here, on the calling thread, and the closure keeps that snapshot. Nothing
// else holds the freshly built vector, so play can go on while the record is made from it.
std::shared_ptr<const Korvi::Save::ISaveCapture> GameBoardObject::CaptureSaveData() {
  return Korvi::Save::MakeSaveCapture([data = BuildSaveData()] { return BoardDict(data); });
}

// A null dictionary, a missing entry or a record of another class logs a warning and leaves the
// board as it was. The record is fully parsed before LoadSaveData clears anything, so a
// FormatException also leaves the present blocks in place.
void GameBoardObject::Load(const SaveDict* saveData) {
  const SaveRecord* record = saveData ? saveData->Get<SaveRecord>("board") : nullptr;
  if (!record || record->className != GameBoardSaveData::kClassName) {
    engine::Log::Warning(kLoadFailedLog);
    return;
  }
  LoadSaveData(GameBoardSaveData::FromRecord(*record));
}

void GameBoardObject::LoadSaveData(const GameBoardSaveData& data) {
  ForceClearAllCells();
  if (!_blockManager) return;
  for (const CellSaveData& c : *data.cellData) {
    BlockCell* cell = _gameBoard->GetBlockCell(c.coords);
    // Coordinates outside the present board are skipped: an entry at (9, 9) is dropped on an 8 by
    // 8 board.
    if (!cell) continue;
    // The block is parented to the cell's renderer when there is one, even an inactive one, and
    // otherwise to the cell itself.
    auto* cellRenderer = cell->gameObject().GetComponentInChildren<BlockCellRenderer>(true);
    engine::Transform& parent = cellRenderer ? cellRenderer->transform() : cell->transform();
    BlockObject& block = _blockManager->GetBlockObject(parent);
    // Counter and colour are set before Put, so whatever reacts to the placement already sees the
    // restored values.
    block.SetCounter(c.count);
    block.SetBlockColorIndex(c.themeIndex);
    cell->Put(&block);
  }
}

}  // namespace zolt
