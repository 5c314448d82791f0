/*
 * Turns the tutorial's JSON into lists of typed steps and proves by a dry run that they can be
 * played. LoadFromContent reads the document and the conversation table, Parse builds the steps
 * without judging them as a sequence, and Lint then walks the pipelines in order over a model
 * board and a count of tray shapes. That state carries over from one pipeline to the next, so
 * moving a step or a pipeline can change whether the script passes. Problems are thrown as errors
 * that name the place in the content.
 */
#include "features/tutorial/TutorialScript.h"

#include <array>
#include <map>
#include <stdexcept>

#include "core/shapes/Shape.h"
#include "core/shapes/ShapeCatalog.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/ContentLoader.h"
#include "features/tutorial/ConversationTable.h"

namespace zolt {

namespace {

// Board side, used both for the map text and for the model board.
constexpr int kSize = 10;

CustomMap ParseMap(const engine::ContentNode& rows) {
  // Ten rows of ten characters from the top: '.' an empty cell, a digit a block of
  // that colour.
  if (!rows.IsArray() || rows.size() != kSize) rows.Fail("a map is ten rows of ten cells");
  CustomMap map;
  for (int y = 0; y < kSize; ++y) {
    const engine::ContentNode row = rows[static_cast<size_t>(y)];
    const std::string text = row.AsString();
    if (text.size() != kSize) row.Fail("a row has ten cells");
    for (int x = 0; x < kSize; ++x) {
      const char c = text[static_cast<size_t>(x)];
      // Only filled cells are stored, so an empty map gives an empty list.
      if (c == '.') continue;
      if (c < '0' || c > '9') row.Fail("a cell is '.' or a colour digit");
      // The character's index is x and the row's index from the top is y: a '3' as the third
      // character of the fifth row becomes coords (2, 4) with theme index 3.
      CellSaveData cell;
      cell.coords = {x, y};
      cell.themeIndex = c - '0';
      map.cellData->push_back(cell);
    }
  }
  return map;
}

// Sets nothing but the id. Whether the catalogue has such a shape is left to Lint.
ScriptableShape ShapeOf(const engine::ContentNode& id) {
  ScriptableShape s;
  s.id = id.AsInt();
  return s;
}

// Creates the snippet type named by "kind" and fills in only the fields that type reads. A new
// kind needs a branch here, one in TutorialPlayPipeline::Play to take effect, and one in Lint if
// it has rules or changes the board or tray.
std::shared_ptr<TutorialSnippet> ParseStep(const engine::ContentNode& step) {
  const std::string kind = step["kind"].AsString();
  std::shared_ptr<TutorialSnippet> out;
  if (kind == "LoadMap") {
    auto s = std::make_shared<LoadMap>();
    s->map = ParseMap(step["map"]);
    out = s;
  } else if (kind == "ShowConversation") {
    auto s = std::make_shared<ShowConversation>();
    for (const auto& id : step["lines"].Elements()) s->conversationIds.push_back(id.AsInt());
    out = s;
  } else if (kind == "LoadShapes") {
    auto s = std::make_shared<LoadShapes>();
    for (const auto& d : step["shapes"].Elements())
      s->shapePlaceDatas.push_back({ShapeOf(d["shape"]), d["cell"].AsVec2Int()});
    out = s;
  } else if (kind == "FreeShapes") {
    auto s = std::make_shared<FreeShapes>();
    for (const auto& id : step["shapes"].Elements()) s->shapes.push_back(ShapeOf(id));
    out = s;
  } else if (kind == "EmphasizeContainer") {
    auto s = std::make_shared<EmphasizeContainer>();
    s->container = step["slot"].AsInt();
    out = s;
  } else if (kind == "PlaceAll") {
    out = std::make_shared<PlaceAll>();
  } else if (kind == "InitializeScore") {
    out = std::make_shared<InitializeScore>();
  } else {
    // Fail is relied on not to return, as `out` is still null here and is used right after.
    step["kind"].Fail("unknown step kind \"" + kind + "\"");
  }
  // Both fields are optional: the id falls back to 0 and the name to the kind, so Lint's messages
  // have a name to show.
  out->tutorialId = step.GetInt("id", 0);
  out->tutorialName = step.GetString("name", kind);
  return out;
}

// The board and tray as the script leaves them, to catch a step that cannot be
// played.
class ScriptModel {
 public:
  using Grid = std::array<std::array<bool, kSize>, kSize>;  // [y][x]

  void Load(const CustomMap& map) {
    // A map replaces the whole board, so blocks from earlier steps are cleared first.
    for (auto& row : grid_) row.fill(false);
    // The coordinates index the grid directly and must lie between 0 and 9, which holds for maps
    // built by ParseMap.
    for (const CellSaveData& c : *map.cellData) grid_[c.coords.y][c.coords.x] = true;
  }
  // False when the shape's blocks leave the board or meet a block.
  bool Fits(const Shape& s, engine::Vec2Int pivot) const {
    for (engine::Vec2Int c : s.BlockCoords()) {
      const int x = pivot.x + c.x, y = pivot.y + c.y;
      // The bounds are tested first, since the grid may be read only with valid indices.
      if (x < 0 || y < 0 || x >= kSize || y >= kSize || grid_[y][x]) return false;
    }
    return true;
  }
  // Fills the shape's cells, then clears complete rows and columns. It does no checks of its own,
  // so Fits must have returned true for the same shape and pivot.
  void Place(const Shape& s, engine::Vec2Int pivot) {
    for (engine::Vec2Int c : s.BlockCoords()) grid_[pivot.y + c.y][pivot.x + c.x] = true;
    // Full lines are all found before a cell is cleared. If row 3 and column 5 are both full, they
    // share cell (5, 3), and clearing the row first would make the column look incomplete.
    std::array<bool, kSize> fullRow{}, fullCol{};
    for (int i = 0; i < kSize; ++i) {
      fullRow[i] = fullCol[i] = true;
      for (int j = 0; j < kSize; ++j) {
        fullRow[i] = fullRow[i] && grid_[i][j];
        fullCol[i] = fullCol[i] && grid_[j][i];
      }
    }
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x)
        if (fullRow[y] || fullCol[x]) grid_[y][x] = false;
  }

 private:
  Grid grid_{};
};

}  // namespace

TutorialScript TutorialScript::LoadFromContent(const std::string& relativePath) {
  // Lint looks shapes up by id, so the catalogue has to be loaded before it runs.
  if (ShapeCatalog::Count() == 0) ShapeCatalog::LoadFromContent();
  const engine::ContentNode doc = engine::ContentLoader::LoadJson(relativePath);
  const engine::ContentNode table = doc["conversations"];
  const std::string tablePath = table.AsString();
  // Reported on the "conversations" field, so the message leads to the entry that names the file.
  if (!engine::ContentLoader::Exists(tablePath)) table.Fail("no file " + engine::ContentLoader::DisplayName(tablePath));
  TutorialScript script = Parse(doc, engine::ContentLoader::ReadText(tablePath));
  script.Lint(engine::ContentLoader::DisplayName(relativePath));
  return script;
}

// Takes the table as plain text and does not read it, so errors in the table or in the order of
// steps show up only in Lint.
TutorialScript TutorialScript::Parse(const engine::ContentNode& doc, const std::string& conversationTable) {
  TutorialScript script;
  script.conversationTable = conversationTable;
  script.closingTextKey = doc["closingText"].AsString();
  for (const auto& pipeline : doc["pipelines"].Elements()) {
    TutorialSnippets steps;
    for (const auto& step : pipeline["steps"].Elements()) steps.push_back(ParseStep(step));
    script.pipelines.push_back(std::move(steps));
  }
  return script;
}

void TutorialScript::Lint(const std::string& displayName) const {
  std::map<int, ConversationTutorialData> lines;
  try {
    ConversationTable::Read(conversationTable, lines);
  } catch (const std::exception& e) {
    // A table that cannot be read is reported against the script's "conversations" entry, with the
    // reader's own message kept.
    throw engine::ContentError(displayName, "conversations", e.what());
  }
  // Starts empty, so a forced deal with no map before it is tested against a clear board.
  ScriptModel board;
  int trayShapes = 0;
  // Stays true for the rest of the script once set. Even a new map does not reset it.
  bool forced = false;
  bool boardKnown = true;  // free placements leave the board as the player made it
  for (size_t p = 0; p < pipelines.size(); ++p)
    for (size_t i = 0; i < pipelines[p].size(); ++i) {
      const TutorialSnippet* step = pipelines[p][i].get();
      if (!step) continue;
      const std::string where = "pipelines[" + std::to_string(p) + "].steps[" + std::to_string(i) + "] (" +
                                step->tutorialName + ")";
      auto fail = [&](const std::string& problem) { throw engine::ContentError(displayName, where, problem); };
      // Never returns null, because `fail` throws. Callers can dereference the result.
      auto shapeOf = [&](const ScriptableShape& s) {
        const Shape* shape = ShapeCatalog::LoadById(s.id);
        if (!shape) fail("the shape " + std::to_string(s.id) + " is not in the catalogue");
        return shape;
      };
      if (auto* map = dynamic_cast<const LoadMap*>(step)) {
        board.Load(map->map);
        // A map fixes every cell, so the model matches the player's board again after free
        // placements.
        boardKnown = true;
      } else if (auto* talk = dynamic_cast<const ShowConversation*>(step)) {
        for (int id : talk->conversationIds)
          if (!lines.contains(id)) fail("the conversation line " + std::to_string(id) + " is not in the table");
      } else if (auto* load = dynamic_cast<const LoadShapes*>(step)) {
        const size_t n = load->shapePlaceDatas.size();
        if (n < 1 || n > 3) fail("a forced deal holds one to three shapes");
        // A forced deal adds nothing to the count, since its shapes are all placed within the
        // step. Only free shapes not yet followed by a PlaceAll step can trip this.
        if (trayShapes > 0) fail("a forced deal while the tray still holds shapes");
        if (!boardKnown) fail("a forced deal after free placements needs a map first");
        for (const auto& d : load->shapePlaceDatas) {
          const Shape* shape = shapeOf(d.shape);
          // Each shape is tested against the board left by the ones before it, with full lines
          // already cleared. A shape may therefore target cells that the previous shape has just
          // freed.
          if (!board.Fits(*shape, d.position))
            fail("the shape " + std::to_string(d.shape.id) + " does not fit at (" + std::to_string(d.position.x) +
                 ", " + std::to_string(d.position.y) + ")");
          board.Place(*shape, d.position);
        }
        forced = true;
      } else if (auto* free = dynamic_cast<const FreeShapes*>(step)) {
        if (forced) fail("free shapes after a forced deal: the closed cells would leave the player stuck");
        if (free->shapes.size() < 3) fail("free shapes need three shapes");
        // Play deals only the first three, so further ids are not looked up.
        for (size_t k = 0; k < 3; ++k) shapeOf(free->shapes[k]);
        trayShapes = 3;
        // The player chooses where these go, so the model no longer matches the board. Forced
        // deals are refused until the next map.
        boardKnown = false;
      } else if (auto* slot = dynamic_cast<const EmphasizeContainer*>(step)) {
        if (slot->container < 0 || slot->container > 2) fail("the tray slot is 0, 1 or 2");
      } else if (dynamic_cast<const PlaceAll*>(step)) {
        if (forced && trayShapes > 0)
          fail("a wait for the tray after a forced deal: the closed cells would leave the player stuck");
        // Play waits here until the shapes are placed, so the tray counts as empty afterwards.
        trayShapes = 0;
      }
    }
  // Checked after the last pipeline, so free shapes dealt in one pipeline may be waited for in a
  // later one.
  if (trayShapes > 0) throw engine::ContentError(displayName, "pipelines", "the tray is not empty at the end");
}

}  // namespace zolt
