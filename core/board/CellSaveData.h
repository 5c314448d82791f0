#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "framework/save/nrbf/SaveValue.h"

namespace zolt {

// One filled cell as saved. Written as its own five members, "coords" as the
// text "x,y".
struct CellSaveData {
  engine::Vec2Int coords;
  int count = 0;
  int themeIndex = 0;
  bool isStar = false;
  bool isCounterBlock = false;

  static constexpr const char* kClassName = "CellSaveData";
  Korvi::Save::SaveRecord ToRecord() const;
  // Throws Korvi::FormatException when a member is missing or "coords" is not two
  // comma-separated 32-bit integers.
  static CellSaveData FromRecord(const Korvi::Save::SaveRecord& record);
  static engine::Vec2Int ParseCoords(const std::string& text);

  bool operator==(const CellSaveData&) const = default;
};

// The board's filled cells, serialised by field name ("cellData"). The array is
// shared, as a preset map's record shares the map's own cells.
struct GameBoardSaveData {
  std::shared_ptr<std::vector<CellSaveData>> cellData = std::make_shared<std::vector<CellSaveData>>();

  static constexpr const char* kClassName = "GameBoardSaveData";
  Korvi::Save::SaveRecord ToRecord() const;
  static GameBoardSaveData FromRecord(const Korvi::Save::SaveRecord& record);
};

// Coordinates as a serialisable value.
struct SerializableVec2Int {
  int x = 0;
  int y = 0;
  SerializableVec2Int() = default;
  SerializableVec2Int(int x_, int y_) : x(x_), y(y_) {}
  explicit SerializableVec2Int(engine::Vec2Int v) : x(v.x), y(v.y) {}
  engine::Vec2Int Convert() const { return {x, y}; }

  static constexpr const char* kClassName = "SerializableVec2Int";
  Korvi::Save::SaveRecord ToRecord() const;
  static SerializableVec2Int FromRecord(const Korvi::Save::SaveRecord& record);
};

// A preset board.
struct CustomMap {
  std::shared_ptr<std::vector<CellSaveData>> cellData = std::make_shared<std::vector<CellSaveData>>();

  // With false the record shares this map's cells; with true it gets copies marked
  // as counter blocks.
  GameBoardSaveData Convert(bool useCounterBlock) const;
};

}  // namespace zolt
