#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/shapes/ScriptableShape.h"
#include "core/shapes/Shape.h"
#include "engine/assets/ContentNode.h"

namespace zolt {

// A shape table that cannot be loaded: the message names the shape.
class ShapeTableError : public std::runtime_error {
 public:
  ShapeTableError(size_t index, int shapeId, const std::string& problem);
  size_t index() const { return index_; }
  int shapeId() const { return shapeId_; }
  const std::string& problem() const { return problem_; }

 private:
  size_t index_;
  int shapeId_;
  std::string problem_;
};

// Every shape of the game by id. Filled once at boot; lookups hand out the
// catalogue's own shared instances.
class ShapeCatalog {
 public:
  // Converts and adds every entry. A table with a duplicate id, an id below 1, an
  // empty shape, a successor outside the catalogue or a successor chain that does
  // not come back to its start is refused whole (ShapeTableError), so the rotation
  // walk always ends.
  static void LoadShapesTable(const std::vector<ScriptableShape>& table);
  // Reads the catalogue file ("shapes.json" under the content folder); errors are
  // engine::ContentError naming the file and the shape's field.
  static void LoadFromContent(const std::string& relativePath = "shapes.json");
  // The same for a parsed document ({"shapes": [{"id", "relativeCoords", "nextShape"}]}).
  static void LoadFromDocument(const engine::ContentNode& doc);
  static std::vector<ScriptableShape> ParseDocument(const engine::ContentNode& doc);

  static std::unique_ptr<Shape> ConvertScriptableShape(const ScriptableShape& asset);
  static const Shape* LoadById(int shapeId);
  static const Shape* LoadShape(const ScriptableShape& asset) { return LoadById(asset.id); }
  static std::vector<const Shape*> All();
  static size_t Count() { return Shapes().size(); }
  // Tests and tools start from an empty catalogue.
  static void Clear() {
    Shapes().clear();
    ++revision_;
  }
  // Changes whenever the catalogue does, so what was derived from it can be kept until then.
  static uint64_t Revision() { return revision_; }

 private:
  static std::map<int, std::unique_ptr<Shape>>& Shapes();
  static inline uint64_t revision_ = 0;
};

}  // namespace zolt
