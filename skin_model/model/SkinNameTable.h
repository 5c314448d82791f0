#pragma once
#include <map>
#include <string>

namespace zolt {

// Skin id -> skin name, for the sub names analytics sends with purchases and items.
class SkinNameTable {
 public:
  // Stores the name under the id, replacing an earlier one; answers the name.
  static const std::string& Add(int id, const std::string& name);
  // The stored name, or "package" for an id never added.
  static std::string Get(int id);
  // Forgets every name (a new run in tests).
  static void Clear();

 private:
  static std::map<int, std::string>& _skinTable();
};

}  // namespace zolt
