/*
 * Maps skin ids to names in one static table, created on first use.
 */
#include "skin_model/model/SkinNameTable.h"

namespace zolt {

std::map<int, std::string>& SkinNameTable::_skinTable() {
  static std::map<int, std::string> table;
  return table;
}

// A second name for an id replaces the first. The reference points into the table and holds until
// Clear.
const std::string& SkinNameTable::Add(int id, const std::string& name) {
  return _skinTable().insert_or_assign(id, name).first->second;
}

// Unknown ids give "package", so callers get a name in every case.
std::string SkinNameTable::Get(int id) {
  auto it = _skinTable().find(id);
  return it == _skinTable().end() ? "package" : it->second;
}

void SkinNameTable::Clear() { _skinTable().clear(); }

}  // namespace zolt
