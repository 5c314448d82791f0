/*
 * Maps numeric action ids to analytics names in one map shared by the whole process. Whichever
 * method is called first builds it from the fixed rows; AddId extends it and GetName reads it.
 * There is no lock, so a change must not overlap another call from a second thread.
 */
#include "shell_base/analytics/ActionIdTable.h"

#include <stdexcept>
#include <utility>

namespace zolt {

namespace {

std::unordered_map<int, std::string> FixedRows() {
  static const std::pair<int, const char*> rows[] = {
      {10001, "play"},
      {10002, "play_challenge"},
      {10003, "use_reroll"},
      {10004, "buy_reroll"},
      {10005, "use_rotation"},
      {10006, "buy_rotation"},
      {10007, "coin_block"},
      {10008, "coin_block_x2"},
      {20001, "buy_coin"},
      {20002, "mission_score_1"},
      {20003, "mission_score_2"},
      {20004, "mission_score_3"},
      {20005, "mission_level_1"},
      {20006, "mission_level_2"},
      {20007, "mission_level_3"},
      {20008, "mission_random"},
      {20009, "rank_up"},
      {20010, "daily_quest"},
      {20011, "daily_quest_bonus"},
      {20012, "buy_special_coin"},
      {20013, "special_quest"},
      {20014, "daily_bonus_d1"},
      {20015, "daily_bonus_d2"},
      {20016, "daily_bonus_d3"},
      {20017, "daily_bonus_d4"},
      {20018, "daily_bonus_d5"},
      {20019, "daily_bonus_d6"},
      {20020, "daily_bonus_d7"},
      {20021, "coin_pouch"},
      {20022, "coin_pouchx4"},
      {20023, "coin_pouchx5"},
      {20024, "coin_plant"},
      {20025, "coin_snail"},
      {40001, "rv_x2"},
      {40002, "rv_coin"},
      {40005, "rv_quest"},
      {40006, "rv_quest_bonus"},
      {40007, "rv_rankup"},
      {40008, "rv_d1_bonus"},
      {40009, "rv_d2_bonus"},
      {40010, "rv_d3_bonus"},
      {40011, "rv_d4_bonus"},
      {40012, "rv_d5_bonus"},
      {40013, "rv_d6_bonus"},
      {40014, "rv_d7_bonus"},
      {40015, "rv_bonus_box_coin"},
      {40016, "rv_bonus_box_reroll"},
      {40017, "rv_bonus_box_rotation"},
      {90001, "update_reward"},
  };
  std::unordered_map<int, std::string> table;
  // A repeated id is dropped silently here, unlike in AddId: a second row for 10001 would leave
  // "play" in place.
  for (const auto& [id, name] : rows) table.emplace(id, name);
  return table;
}

}  // namespace

// Being local to the function, the map is built at first use and does not depend on the order in
// which other files set up their statics.
std::unordered_map<int, std::string>& ActionIdTable::Table() {
  static std::unordered_map<int, std::string> table = FixedRows();
  return table;
}

// Rows added through AddId are lost here, so they have to be added again afterwards.
void ActionIdTable::Initialize() { Table() = FixedRows(); }

void ActionIdTable::AddId(int id, const std::string& name) {
  // A failed emplace changes nothing: AddId(10001, "x") throws, and GetName(10001) still gives
  // "play".
  if (!Table().emplace(id, name).second)
    throw std::invalid_argument("An item with the same key has already been added. Key: " + std::to_string(id));
}

std::string ActionIdTable::GetName(int id) {
  auto& t = Table();
  // Uses find because operator[] would insert an empty row for an unknown id, and a later AddId
  // for that id would then throw.
  auto it = t.find(id);
  return it == t.end() ? "0" : it->second;
}

}  // namespace zolt
