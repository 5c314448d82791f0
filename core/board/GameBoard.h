#pragma once
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/board/BlockCellCluster.h"
#include "core/board/BoardBits.h"
#include "core/board/IClusterSet.h"
#include "engine/core/Math.h"
#include "engine/reactive/Subject.h"

namespace zolt {

class BlockCell;
class IBoardBlock;
class Shape;

using ClusterList = std::vector<BlockCellCluster*>;
// Rows of cells, [row][column]; the cell at [i][j] has coordinates (j, i).
using BlockCellGrid = std::vector<std::vector<BlockCell*>>;

// The playing field's model: the cells, their rows and columns, the buffer of the
// dragged shape and the check of which lines that shape would complete.
class GameBoard {
 public:
  // Board size of the game being opened (the template sets it before Build).
  static inline int ROW = 10;
  static inline int COL = 10;
  static constexpr int SIZE = 3;

  // Works out which rows and columns fill, through the buffered blocks.
  class ClusterChecker {
   public:
    ClusterChecker(GameBoard& board, std::vector<const IClusterSet*> sets);

    // The residue: buffered keys that lie in no filling line.
    int CheckClustersWithShapeBuffer();
    bool CheckClusters(int row, int column);
    bool CheckCluster(BlockCellCluster& cluster);
    void Clear();
    // Every row and column, nothing buffered.
    void CheckEvery();

    const ClusterList& clusterFillingBuffer() const { return clusterFillingBuffer_; }
    // Carries the live filling set.
    engine::Observable<ClusterList> BufferUpdated() const { return bufferUpdated_.AsObservable(); }

   private:
    GameBoard& board_;
    ClusterList clusterFillingBuffer_;
    std::vector<bool> _clusterChecked;
    std::vector<bool> filling_;
    std::vector<const IClusterSet*> _clusterSets;
    engine::Subject<ClusterList> bufferUpdated_;
  };

  // Throws std::invalid_argument for an empty or ragged grid.
  static std::unique_ptr<GameBoard> Build(const BlockCellGrid& cells);
  ~GameBoard();
  GameBoard(const GameBoard&) = delete;
  GameBoard& operator=(const GameBoard&) = delete;

  int Rows() const { return rows_; }
  int Cols() const { return cols_; }

  // None outside the grid.
  BlockCell* GetBlockCell(engine::Vec2Int coords) const;

  // Buffers block i of the shape at pivot + BlockCoords[i]. The buffer must be
  // empty of these keys (callers clear it first): a repeated key throws
  // std::logic_error and leaves the buffer unchanged.
  void BufferShape(const Shape& shape, std::span<IBoardBlock* const> blocks, engine::Vec2Int pivot);
  void ClearBuffer();
  ClusterList ApplyBufferedBlocksAndGetClustersFilled();
  ClusterList ForceCheckClustersFilled();
  const ClusterList& GetEveryClusters() const { return _clusterPtrs; }

  const std::vector<std::pair<engine::Vec2Int, IBoardBlock*>>& ShapeBuffer() const { return _shapeBuffer; }
  bool IsBufferKey(engine::Vec2Int coords) const;
  engine::Observable<engine::Unit> ShapeBufferUpdated() const { return _shapeBufferUpdated.AsObservable(); }
  int ResidueBlockCount = 0;
  ClusterList ClusterFilled;
  const ClusterList& ClusterFillingBuffer() const { return _clusterChecker->clusterFillingBuffer(); }
  engine::Observable<ClusterList> ClusterBufferUpdated() const { return _clusterChecker->BufferUpdated(); }

  // Cells holding a block, one bit per cell, while the board has at most 128 cells.
  bool UsesBits() const { return usesBits_; }
  BoardBits OccupiedBits() const { return occupied_; }

 private:
  friend class BlockCell;
  GameBoard() = default;
  void OnCellChanged(const BlockCell& cell);

  int rows_ = 0;
  int cols_ = 0;
  BlockCellGrid _blockCells;
  std::vector<std::unique_ptr<BlockCellCluster>> _clusters;
  ClusterList _clusterPtrs;
  std::unique_ptr<RowClusterSet> rowSet_;
  std::unique_ptr<ColumnClusterSet> columnSet_;
  std::unique_ptr<ClusterChecker> _clusterChecker;
  std::vector<std::pair<engine::Vec2Int, IBoardBlock*>> _shapeBuffer;
  engine::Subject<engine::Unit> _shapeBufferUpdated;
  bool usesBits_ = false;
  BoardBits occupied_ = 0;
};

}  // namespace zolt
