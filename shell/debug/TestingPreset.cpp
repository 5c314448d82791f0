/*
 * Turns a content node into boards and shape sets, checking each value as it is read so that an
 * error is reported on the node that caused it. A preset is returned only when all of it has
 * passed.
 */
#include "shell/debug/TestingPreset.h"

#include <set>
#include <utility>

namespace zolt {

TestingPreset TestingPreset::Load(const engine::ContentNode& asset, const std::function<bool(int)>& knownShape) {
  TestingPreset preset;
  for (const engine::ContentNode& map : asset["mapData"].Elements()) {
    CustomMap custom;
    // Made anew for each map: two maps may use the same cell, one map may not use it twice.
    std::set<std::pair<int, int>> used;
    for (const engine::ContentNode& c : map.Elements()) {
      CellSaveData cell;
      const engine::ContentNode coords = c["coords"];
      cell.coords = coords.AsVec2Int();
      // With a board size of 10, (9, 0) passes and (10, 0) fails.
      if (cell.coords.x < 0 || cell.coords.y < 0 || cell.coords.x >= kBoardSize || cell.coords.y >= kBoardSize)
        coords.Fail("the cell lies outside the board");
      if (!used.insert({cell.coords.x, cell.coords.y}).second) coords.Fail("the cell is listed twice");
      cell.themeIndex = c.GetInt("themeIndex", 0);
      if (cell.themeIndex < 0 || cell.themeIndex > kMaxColorIndex) c["themeIndex"].Fail("no such colour");
      custom.cellData->push_back(cell);
    }
    preset.mapData.push_back(std::move(custom));
  }
  for (const engine::ContentNode& set : asset["shapeSetData"].Elements()) {
    ShapeSetData data;
    for (const engine::ContentNode& s : set["shapes"].Elements()) {
      const int id = s.AsInt();
      if (!knownShape(id)) s.Fail("no shape has this id");
      data.shapes.push_back(id);
    }
    if (data.shapes.empty()) set["shapes"].Fail("a shape set needs a shape");
    // The colours are optional, and their number is not compared with the shapes: the loader picks
    // a random colour where one is missing.
    if (auto colours = set.Find("colorIndices")) {
      for (const engine::ContentNode& c : colours->Elements()) {
        const int colour = c.AsInt();
        if (colour < 0 || colour > kMaxColorIndex) c.Fail("no such colour");
        data.colorIndices.push_back(colour);
      }
    }
    preset.shapeSetData.push_back(std::move(data));
  }
  return preset;
}

}  // namespace zolt
