/*
 * Keeps the logical board: which cells are filled, which rows and columns they form, and which
 * lines a dragged shape would complete. Build wires the cells to their lines once; after that
 * BufferShape records a tentative placement and runs the checker, and the caller either drops it
 * with ClearBuffer or commits it with ApplyBufferedBlocksAndGetClustersFilled. Cells report
 * changes through OnCellChanged, which keeps the occupancy bits in step. The cells are not owned
 * here and must outlive the board, since its destructor still reaches into them.
 */
#include "core/board/GameBoard.h"

#include <algorithm>
#include <stdexcept>

#include "core/board/BlockCell.h"
#include "core/board/IBoardBlock.h"
#include "core/shapes/Shape.h"

namespace zolt {

// Both flag vectors are sized from the board's lines and indexed by line index, so every line must
// exist before the checker is built.
GameBoard::ClusterChecker::ClusterChecker(GameBoard& board, std::vector<const IClusterSet*> sets)
    : board_(board),
      _clusterChecked(board._clusters.size(), false),
      filling_(board._clusters.size(), false),
      _clusterSets(std::move(sets)) {}

void GameBoard::ClusterChecker::Clear() {
  std::fill(_clusterChecked.begin(), _clusterChecked.end(), false);
  std::fill(filling_.begin(), filling_.end(), false);
  clusterFillingBuffer_.clear();
  bufferUpdated_.OnNext(clusterFillingBuffer_);
}

// Each line is evaluated once per Clear. Later calls return the remembered answer, so two buffered
// blocks in the same row do not list that row twice.
bool GameBoard::ClusterChecker::CheckCluster(BlockCellCluster& cluster) {
  const auto i = static_cast<size_t>(cluster.Index());
  if (_clusterChecked[i]) return filling_[i];
  _clusterChecked[i] = true;
  if (!cluster.IsFilled()) return false;
  filling_[i] = true;
  clusterFillingBuffer_.push_back(&cluster);
  return true;
}

bool GameBoard::ClusterChecker::CheckClusters(int row, int column) {
  bool any = false;
  // The check stands left of the || on purpose: with any first, a filled row would short-circuit
  // and the column would never be tested or listed.
  for (const IClusterSet* set : _clusterSets) any = CheckCluster(*set->GetCluster(row, column)) || any;
  bufferUpdated_.OnNext(clusterFillingBuffer_);
  return any;
}

// For three blocks in row 4 at columns 2, 3 and 4, the residue is 0 if row 4 fills, and 2 if only
// column 2 fills.
int GameBoard::ClusterChecker::CheckClustersWithShapeBuffer() {
  Clear();
  int residue = 0;
  for (auto& [key, block] : board_._shapeBuffer) {
    // Keys off the board lie in no line.
    if (!board_.GetBlockCell(key) || !CheckClusters(key.y, key.x)) ++residue;
  }
  return residue;
}

void GameBoard::ClusterChecker::CheckEvery() {
  Clear();
  for (BlockCellCluster* c : board_._clusterPtrs) CheckCluster(*c);
  bufferUpdated_.OnNext(clusterFillingBuffer_);
}

// Only cells that still point at this board are detached, so a cell already taken over by another
// board keeps its new link.
GameBoard::~GameBoard() {
  for (auto& row : _blockCells)
    for (BlockCell* c : row)
      if (c && c->board_ == this) c->board_ = nullptr;
}

std::unique_ptr<GameBoard> GameBoard::Build(const BlockCellGrid& cells) {
  if (cells.empty() || cells[0].empty()) throw std::invalid_argument("GameBoard needs at least one cell");
  std::unique_ptr<GameBoard> b(new GameBoard());
  b->rows_ = static_cast<int>(cells.size());
  b->cols_ = static_cast<int>(cells[0].size());
  for (auto& row : cells)
    if (static_cast<int>(row.size()) != b->cols_ || std::find(row.begin(), row.end(), nullptr) != row.end())
      throw std::invalid_argument("GameBoard grid rows must be complete and of one length");
  b->_blockCells = cells;
  // A 10 by 10 board needs 100 bits and fits; 12 by 11 needs 132, so its occupancy bits stay
  // unused.
  b->usesBits_ = b->rows_ * b->cols_ <= kBoardBitsCapacity;

  std::vector<BlockCellCluster*> rows, cols;
  auto make = [&](std::vector<BlockCellCluster*>& into) {
    b->_clusters.push_back(std::make_unique<BlockCellCluster>(*b, static_cast<int>(b->_clusters.size())));
    b->_clusterPtrs.push_back(b->_clusters.back().get());
    into.push_back(b->_clusters.back().get());
  };
  for (int i = 0; i < b->rows_; ++i) make(rows);
  for (int j = 0; j < b->cols_; ++j) make(cols);
  b->rowSet_ = std::make_unique<RowClusterSet>(rows);
  b->columnSet_ = std::make_unique<ColumnClusterSet>(cols);

  for (int i = 0; i < b->rows_; ++i)
    for (int j = 0; j < b->cols_; ++j) {
      // The row becomes y and the column x: on 10 columns, i = 2 and j = 3 give Coords {3, 2} and
      // index 23. The index must be set before OnCellChanged, which seeds the bit of a cell that
      // is already filled.
      BlockCell& c = *cells[static_cast<size_t>(i)][static_cast<size_t>(j)];
      c.Coords = {j, i};
      c.board_ = b.get();
      c.index_ = i * b->cols_ + j;
      b->rowSet_->GetCluster(i, j)->Add(c);
      b->columnSet_->GetCluster(i, j)->Add(c);
      b->OnCellChanged(c);
    }
  b->_clusterChecker = std::make_unique<ClusterChecker>(
      *b, std::vector<const IClusterSet*>{b->rowSet_.get(), b->columnSet_.get()});
  return b;
}

void GameBoard::OnCellChanged(const BlockCell& cell) {
  // A negative index has no bit, and shifting by it would be undefined.
  if (!usesBits_ || cell.index_ < 0) return;
  if (cell.IsFilled())
    occupied_ |= CellBit(cell.index_);
  else
    occupied_ &= ~CellBit(cell.index_);
}

BlockCell* GameBoard::GetBlockCell(engine::Vec2Int coords) const {
  if (coords.x < 0 || coords.y < 0 || coords.x >= cols_ || coords.y >= rows_) return nullptr;
  return _blockCells[static_cast<size_t>(coords.y)][static_cast<size_t>(coords.x)];
}

bool GameBoard::IsBufferKey(engine::Vec2Int coords) const {
  for (auto& [key, block] : _shapeBuffer)
    if (key == coords) return true;
  return false;
}

void GameBoard::BufferShape(const Shape& shape, std::span<IBoardBlock* const> blocks, engine::Vec2Int pivot) {
  const auto& coords = shape.BlockCoords();
  // All keys are tested, against the buffer and against the shape's earlier blocks, before the
  // first one is stored. That is what leaves the buffer unchanged on a throw.
  for (size_t i = 0; i < coords.size(); ++i) {
    const engine::Vec2Int key = pivot + coords[i];
    bool repeated = IsBufferKey(key);
    for (size_t k = 0; k < i && !repeated; ++k) repeated = pivot + coords[k] == key;
    if (repeated) throw std::logic_error("GameBoard::BufferShape: the buffer already holds that cell");
  }
  // A shape with more coordinates than blocks gets null for the rest. Those keys still count in
  // the line check, but the commit skips them.
  for (size_t i = 0; i < coords.size(); ++i)
    _shapeBuffer.emplace_back(pivot + coords[i], i < blocks.size() ? blocks[i] : nullptr);
  _shapeBufferUpdated.OnNext(engine::Unit{});
  ResidueBlockCount = _clusterChecker->CheckClustersWithShapeBuffer();
}

void GameBoard::ClearBuffer() {
  _shapeBuffer.clear();
  _clusterChecker->Clear();
  _shapeBufferUpdated.OnNext(engine::Unit{});
}

ClusterList GameBoard::ApplyBufferedBlocksAndGetClustersFilled() {
  // The filling lines must be copied out first, because ClearBuffer below empties the checker's
  // list.
  ClusterFilled = _clusterChecker->clusterFillingBuffer();
  // Put may run block callbacks; commit from a copy.
  auto buffered = _shapeBuffer;
  for (auto& [key, block] : buffered)
    if (BlockCell* cell = GetBlockCell(key); cell && block) cell->Put(block);
  ClearBuffer();
  return ClusterFilled;
}

ClusterList GameBoard::ForceCheckClustersFilled() {
  _clusterChecker->CheckEvery();
  ClusterFilled = _clusterChecker->clusterFillingBuffer();
  return ClusterFilled;
}

}  // namespace zolt
