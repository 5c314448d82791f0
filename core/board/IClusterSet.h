#pragma once
#include <vector>

namespace zolt {

class BlockCellCluster;

// The cluster of this set that holds the cell at (row, column).
class IClusterSet {
 public:
  virtual ~IClusterSet() = default;
  virtual BlockCellCluster* GetCluster(int row, int column) const = 0;
};

class RowClusterSet : public IClusterSet {
 public:
  explicit RowClusterSet(std::vector<BlockCellCluster*> rows) : _rowClusters(std::move(rows)) {}
  BlockCellCluster* GetCluster(int row, int) const override { return _rowClusters[static_cast<size_t>(row)]; }

 private:
  std::vector<BlockCellCluster*> _rowClusters;
};

class ColumnClusterSet : public IClusterSet {
 public:
  explicit ColumnClusterSet(std::vector<BlockCellCluster*> columns) : _columnClusters(std::move(columns)) {}
  BlockCellCluster* GetCluster(int, int column) const override { return _columnClusters[static_cast<size_t>(column)]; }

 private:
  std::vector<BlockCellCluster*> _columnClusters;
};

// Square blocks of size x size cells; kept for completeness, the board never checks them.
class SquareClusterSet : public IClusterSet {
 public:
  SquareClusterSet(std::vector<std::vector<BlockCellCluster*>> squares, int size)
      : _squareClusters(std::move(squares)), _size(size) {}
  BlockCellCluster* GetCluster(int row, int column) const override {
    return _squareClusters[static_cast<size_t>(row / _size)][static_cast<size_t>(column / _size)];
  }

 private:
  std::vector<std::vector<BlockCellCluster*>> _squareClusters;
  int _size;
};

}  // namespace zolt
