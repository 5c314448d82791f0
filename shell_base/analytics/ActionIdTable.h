#pragma once
#include <string>
#include <unordered_map>

namespace zolt {

// Names of the action ids that currency and stock changes carry, for analytics.
// The fixed rows exist from the first use on; the boot adds one row per item.
class ActionIdTable {
 public:
  // Rebuilds the table with the fixed rows only.
  static void Initialize();
  // Throws std::invalid_argument when the id already has a row (the row stays).
  static void AddId(int id, const std::string& name);
  // The row's name, or "0" without one.
  static std::string GetName(int id);

 private:
  static std::unordered_map<int, std::string>& Table();
};

}  // namespace zolt
