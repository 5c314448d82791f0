/*
 * Deals shapes by weights that depend on the round. Initialization parses the text into one table
 * per row; each deal then picks the table for _roundLoaded and draws every shape by a weighted
 * walk over _shapes. The text and _shapes must be set before initialization, and _shapes must not
 * be empty.
 */
#include "core/shapes/factories/ImportedWeightFactory.h"

#include <fmt/format.h>

#include <variant>

#include "core/shapes/ShapeCatalog.h"
#include "core/shapes/ShapeRandom.h"
#include "engine/assets/ContentError.h"
#include "framework/records/CSVUtility.h"

namespace zolt {

namespace {

int IntCell(const Korvi::CSVUtility::Entry& row, const std::string& column, size_t rowIndex,
            const std::string& file) {
  const std::string where = fmt::format("row {0}, column \"{1}\"", rowIndex + 1, column);
  auto it = row.find(column);
  if (it == row.end()) throw engine::ContentError(file, where, "missing");
  if (const int32_t* v = std::get_if<int32_t>(&it->second)) return *v;
  throw engine::ContentError(file, where, "expected an integer");
}

}  // namespace

void ImportedWeightFactory::OnInitialized() {
  // Tables already built are kept, so a later change to the text or to _shapes needs a direct
  // BuildTables call.
  if (_weightTables.empty()) BuildTables();
}

void ImportedWeightFactory::BuildTables() {
  const Korvi::CSVUtility::CSV csv = Korvi::CSVUtility::Read(_weightCsv);
  std::vector<WeightTable> tables;
  for (size_t i = 0; i < csv.entries.size(); ++i) {
    const auto& row = csv.entries[i];
    WeightTable t;
    t.from = IntCell(row, "from", i, _weightCsvName);
    t.to = IntCell(row, "to", i, _weightCsvName);
    for (int id : _shapes) {
      const int w = IntCell(row, std::to_string(id), i, _weightCsvName);
      t.weights[id] = w;
      t.weightSum += w;
    }
    tables.push_back(std::move(t));
  }
  if (tables.empty()) throw engine::ContentError(_weightCsvName, "", "no weight table rows");
  // Stored only once every row has parsed, so a throw leaves the earlier tables in place.
  _weightTables = std::move(tables);
}

std::vector<const Shape*> ImportedWeightFactory::Deal(int count) {
  _shapeResult.clear();
  // A round outside every range uses the last row; where ranges overlap, the earlier row wins.
  const WeightTable* table = &_weightTables.back();
  for (const WeightTable& t : _weightTables)
    if (t.from <= _roundLoaded && _roundLoaded <= t.to) {
      table = &t;
      break;
    }
  for (int n = 0; n < count; ++n) {
    const int a = ShapeRandom::Range(0, table->weightSum);  // a sum of 0 always gives 0
    int chosen = _shapes.back();
    int running = 0;
    // With weights 5, 0, 10 and a = 7 the running sum goes 5, 5, 15, so the third shape is dealt.
    for (int id : _shapes) {
      running += table->weights.at(id);
      if (running >= a) {
        chosen = id;
        break;
      }
    }
    _shapeResult.push_back(ShapeCatalog::LoadById(chosen));
  }
  return _shapeResult;
}

void ImportedWeightFactory::CollectCandidates(std::vector<const Shape*>& out) const {
  for (int id : _shapes)
    if (const Shape* s = ShapeCatalog::LoadById(id)) out.push_back(s);
}

}  // namespace zolt
