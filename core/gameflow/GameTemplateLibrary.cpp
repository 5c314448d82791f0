/*
 * Turns the template document into checked GameTemplate objects and finds them by mode and index.
 * ParseTemplate handles one entry and reports a bad value on the node that holds it, so the error
 * points at the place in the data. Load collects the parsed entries, compares each with those
 * before it and replaces the library's list only at the end. The dealing rules are looked up by
 * name in the DealingLibrary, which must therefore be filled first.
 */
#include "core/gameflow/GameTemplateLibrary.h"

#include <set>

#include "core/shapes/ShapeCatalog.h"
#include "core/shapes/factories/DealingLibrary.h"
#include "engine/assets/ContentLoader.h"

namespace zolt {

namespace {

int ShapeId(const engine::ContentNode& node) {
  const int id = node.AsInt();
  if (!ShapeCatalog::LoadById(id)) node.Fail("no shape with id " + std::to_string(id) + " in the catalogue");
  return id;
}

GameTemplate ParseTemplate(const engine::ContentNode& n, const DealingLibrary& dealing) {
  GameTemplate t;
  const engine::ContentNode modeNode = n["gameMode"];
  const auto mode = ParseGameMode(modeNode.AsString());
  // The next line reads *mode unchecked, so this code counts on Fail not returning; the later
  // checks do the same.
  if (!mode) modeNode.Fail("unknown game mode \"" + modeNode.AsString() + "\"");
  t.gameMode = *mode;
  const engine::ContentNode indexNode = n["index"];
  t.index = indexNode.AsInt();
  if (t.index < 0) indexNode.Fail("the index must not be negative");

  const engine::ContentNode ruleNode = n["shapeFactory"];
  t.shapeFactory = dealing.Rule(ruleNode.AsString());
  if (!t.shapeFactory) ruleNode.Fail("no dealing rule named \"" + ruleNode.AsString() + "\"");

  // A missing target reads as 0, which passes the checks below in the other modes but not in
  // Number.
  t.targetScore = n.GetInt("targetScore", 0);
  t.targetStar = n.GetInt("targetStar", 0);
  // A target below zero is a slip in the data, in any mode.
  if (t.targetScore < 0) n["targetScore"].Fail("the target score must not be negative");
  if (t.targetStar < 0) n["targetStar"].Fail("the target star count must not be negative");
  // A target-score game without a target would be cleared at once and divide its
  // result by zero.
  if (t.gameMode == GameMode::Number && t.targetScore <= 0)
    (n.Has("targetScore") ? n["targetScore"] : n).Fail("a Number template needs a target score above 0");

  // Read before the custom map, whose cells are checked against it. Without the key the template's
  // default of 10 x 10 stands.
  if (auto size = n.Find("boardSize")) {
    t.boardSize = size->AsVec2Int();
    if (t.boardSize.x < 1 || t.boardSize.y < 1) size->Fail("the board size must be at least 1 x 1");
  }

  if (auto map = n.Find("customMap")) {
    std::set<std::pair<int, int>> used;
    for (const engine::ContentNode& c : map->Elements()) {
      CellSaveData cell;
      const engine::ContentNode coords = c["coords"];
      cell.coords = coords.AsVec2Int();
      // Coordinates count from zero, so on a 10 x 10 board 9 is the last valid value and 10 fails.
      if (cell.coords.x < 0 || cell.coords.y < 0 || cell.coords.x >= t.boardSize.x || cell.coords.y >= t.boardSize.y)
        coords.Fail("the cell lies outside the board");
      // insert reports false for a pair already in the set, which catches a second entry for the
      // same cell even when its other values differ.
      if (!used.insert({cell.coords.x, cell.coords.y}).second) coords.Fail("the cell is listed twice");
      cell.themeIndex = c.GetInt("themeIndex", 0);
      cell.count = c.GetInt("count", 0);
      cell.isStar = c.GetBool("isStar", false);
      cell.isCounterBlock = c.GetBool("isCounterBlock", false);
      t.customMap.cellData->push_back(cell);
    }
  }

  if (auto presets = n.Find("shapePresets")) {
    for (const engine::ContentNode& p : presets->Elements()) {
      if (!p.IsArray() || p.size() != 3) p.Fail("a preset is three shape ids");
      // Each id passes through ShapeId, so a preset naming a shape the catalogue lacks fails at
      // load and not when the tray is dealt.
      t.shapePresets.push_back({ShapeId(p[0]), ShapeId(p[1]), ShapeId(p[2])});
    }
  }
  return t;
}

}  // namespace

GameTemplateLibrary GameTemplateLibrary::LoadFromContent(const DealingLibrary& dealing, const std::string& file) {
  GameTemplateLibrary lib;
  lib.Load(engine::ContentLoader::LoadJson(file), dealing);
  return lib;
}

void GameTemplateLibrary::Load(const engine::ContentNode& doc, const DealingLibrary& dealing) {
  // Filled apart from templates_, so a document that fails halfway leaves the earlier templates in
  // place.
  std::vector<std::shared_ptr<const GameTemplate>> loaded;
  const engine::ContentNode list = doc["templates"];
  for (const engine::ContentNode& n : list.Elements()) {
    auto t = std::make_shared<const GameTemplate>(ParseTemplate(n, dealing));
    // Mode and index together form the key: Normal 0 and Timer 0 may stand side by side, but a
    // second Normal 0 fails, as Find would never reach it.
    for (const auto& other : loaded)
      if (other->gameMode == t->gameMode && other->index == t->index)
        n["index"].Fail("a second " + GameModeName(t->gameMode) + " template with index " + std::to_string(t->index));
    loaded.push_back(std::move(t));
  }
  templates_ = std::move(loaded);
}

// The library keeps ownership of what it returns, so the pointer must not be held across another
// Load, which drops the old list. An unknown pair gives null.
const GameTemplate* GameTemplateLibrary::Find(GameMode mode, int index) const {
  for (const auto& t : templates_)
    if (t->gameMode == mode && t->index == index) return t.get();
  return nullptr;
}

}  // namespace zolt
