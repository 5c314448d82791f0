/*
 * Turns authored shape entries into the shared id-keyed catalogue that lookups read. A content
 * file is parsed to plain entries, the table is checked as a whole against what is already loaded,
 * and only then are shapes built and added. A refused entry is reported by index and id, which the
 * document loader turns into a content error naming the file.
 */
#include "core/shapes/ShapeCatalog.h"

#include <fmt/format.h>

#include <set>

#include "engine/assets/ContentLoader.h"

namespace zolt {

ShapeTableError::ShapeTableError(size_t index, int shapeId, const std::string& problem)
    : std::runtime_error(fmt::format("shape {0} (entry {1}): {2}", shapeId, index, problem)),
      index_(index),
      shapeId_(shapeId),
      problem_(problem) {}

std::map<int, std::unique_ptr<Shape>>& ShapeCatalog::Shapes() {
  // Built on first use, so it does not depend on static initialisation order.
  static std::map<int, std::unique_ptr<Shape>> shapes;
  return shapes;
}

void ShapeCatalog::LoadShapesTable(const std::vector<ScriptableShape>& table) {
  auto& shapes = Shapes();
  std::map<int, int> next;  // id -> successor over the catalogue after this load
  // Seeding with the loaded shapes makes ids unique across loads, not just within one table.
  for (auto& [id, s] : shapes) next[id] = s->RotatedShapeId();
  for (size_t i = 0; i < table.size(); ++i) {
    const ScriptableShape& a = table[i];
    if (a.id < 1) throw ShapeTableError(i, a.id, "id must be 1 or more");
    if (a.relativeCoords.empty()) throw ShapeTableError(i, a.id, "relativeCoords is empty");
    if (!next.emplace(a.id, a.nextShape).second) throw ShapeTableError(i, a.id, "duplicate id");
  }
  for (size_t i = 0; i < table.size(); ++i) {
    const ScriptableShape& a = table[i];
    if (a.nextShape == -1) continue;
    if (!next.contains(a.nextShape))
      throw ShapeTableError(i, a.id, fmt::format("nextShape {0} is not in the catalogue", a.nextShape));
    // Walk the successors; the chain must come back to this shape.
    int at = a.nextShape;
    for (size_t steps = 0; at != a.id; ++steps) {
      auto it = next.find(at);
      // A chain can loop without passing its start: with 1 -> 2, 2 -> 3, 3 -> 2 the walk from 1
      // never meets 1 again, so the step count ends it.
      if (steps > next.size() || it == next.end() || it->second == -1)
        throw ShapeTableError(i, a.id, "the nextShape chain does not come back to this shape");
      at = it->second;
    }
  }
  // All checks are done by now, so a refused table adds nothing and leaves the revision alone.
  for (const ScriptableShape& a : table) shapes.emplace(a.id, ConvertScriptableShape(a));
  ++revision_;
}

std::vector<ScriptableShape> ShapeCatalog::ParseDocument(const engine::ContentNode& doc) {
  std::vector<ScriptableShape> table;
  for (const engine::ContentNode& n : doc["shapes"].Elements()) {
    ScriptableShape a;
    a.id = n["id"].AsInt();
    for (const engine::ContentNode& c : n["relativeCoords"].Elements()) a.relativeCoords.push_back(c.AsVec2Int());
    // A missing or null nextShape keeps the default of -1.
    if (auto succ = n.Find("nextShape"); succ && !succ->IsNull()) a.nextShape = succ->AsInt();
    table.push_back(std::move(a));
  }
  return table;
}

void ShapeCatalog::LoadFromContent(const std::string& relativePath) {
  LoadFromDocument(engine::ContentLoader::LoadJson(relativePath));
}

void ShapeCatalog::LoadFromDocument(const engine::ContentNode& doc) {
  std::vector<ScriptableShape> table = ParseDocument(doc);
  try {
    LoadShapesTable(table);
  } catch (const ShapeTableError& e) {
    // The index fits the file's array because ParseDocument keeps its order.
    throw engine::ContentError(doc.file(),
                               fmt::format("shapes[{0}] (id {1})", e.index(), e.shapeId()), e.problem());
  }
}

std::unique_ptr<Shape> ShapeCatalog::ConvertScriptableShape(const ScriptableShape& asset) {
  return std::make_unique<Shape>(asset.id, asset.nextShape, asset.relativeCoords);
}

const Shape* ShapeCatalog::LoadById(int shapeId) {
  auto& shapes = Shapes();
  auto it = shapes.find(shapeId);
  return it == shapes.end() ? nullptr : it->second.get();
}

std::vector<const Shape*> ShapeCatalog::All() {
  std::vector<const Shape*> out;
  // Ascending by id, as the map is ordered; the pointers hold until Clear.
  for (auto& [id, s] : Shapes()) out.push_back(s.get());
  return out;
}

}  // namespace zolt
