#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/shapes/factories/DealingRule.h"

namespace zolt {

struct WeightTable {
  int from = 0;
  int to = 0;
  int weightSum = 0;
  std::map<int, int> weights;  // shape id -> weight
};

// Per-round weight tables read from a comma-separated text: a header row
// (from, to, one column per shape id), then one row per table.
class ImportedWeightFactory : public DealingRule {
 public:
  // The text and the name its errors give it.
  std::string _weightCsv;
  std::string _weightCsvName = "weights.csv";
  // Shape ids in the order of the weighted walk.
  std::vector<int> _shapes;

  // Builds the tables once per run; a missing column, a cell that is not an
  // integer or a text without rows throws engine::ContentError naming the text.
  void BuildTables();
  const std::vector<WeightTable>& WeightTables() const { return _weightTables; }

  void CollectCandidates(std::vector<const Shape*>& out) const override;

 protected:
  void OnInitialized() override;
  std::vector<const Shape*> Deal(int count) override;

 private:
  std::vector<WeightTable> _weightTables;
  std::vector<const Shape*> _shapeResult;
};

}  // namespace zolt
