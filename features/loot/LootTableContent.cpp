/*
 * Turns the authored loot JSON into a checked table. Load only parses the file and hands the root
 * to FromContent, which resolves the currencies and then expands groups and presets through one
 * shared prize reader. Values are checked as they are read, and Fail is called on the node that
 * holds the bad one. The code after a Fail call counts on Fail not returning.
 */
#include "features/loot/LootTableContent.h"

#include <fmt/format.h>

#include "engine/assets/ContentLoader.h"

namespace zolt {

namespace {

using engine::ContentNode;
using Kind = LootTableContent::Kind;

int PositiveInt(const ContentNode& n) {
  const int v = n.AsInt();
  if (v < 1) n.Fail(fmt::format("must be 1 or more, got {0}", v));
  return v;
}

Kind KindOf(const ContentNode& n) {
  const std::string s = n.AsString();
  if (s == "coin") return Kind::Coin;
  if (s == "diamond") return Kind::Diamond;
  n.Fail("expected \"coin\" or \"diamond\", got \"" + s + "\"");
}

// The pointer from find is kept in the table as it is, so the currency must outlive the table.
const Korvi::Currency::CurrencyType* Currency(const ContentNode& n, const LootTableContent::FindCurrency& find) {
  const std::string name = n.AsString();
  const auto* type = find(name);
  if (!type) n.Fail("no currency named \"" + name + "\"");
  return type;
}

// One prize ({"currency", "amount"}) or a run of them ({"currency", "from", "to", "step"}).
void ReadPrizes(const ContentNode& n, std::vector<LootTableContent::Prize>& out) {
  const Kind kind = KindOf(n["currency"]);
  if (n.Has("amount")) {
    out.push_back({kind, PositiveInt(n["amount"])});
    return;
  }
  const int from = PositiveInt(n["from"]);
  const int to = PositiveInt(n["to"]);
  const int step = PositiveInt(n["step"]);
  if (to < from) n["to"].Fail(fmt::format("is below \"from\" ({0})", from));
  // Both ends count: 3500 to 4500 by 100 gives 11 prizes, while 10 to 25 by 10 stops at 20. The
  // 64-bit counter can step past the int range when "to" is close to its limit, so the loop still
  // ends.
  for (int64_t v = from; v <= to; v += step) out.push_back({kind, static_cast<int>(v)});
}

}  // namespace

LootTableContent LootTableContent::Load(const FindCurrency& find, const std::string& file) {
  return FromContent(engine::ContentLoader::LoadJson(file), find);
}

LootTableContent LootTableContent::FromContent(const engine::ContentNode& root, const FindCurrency& find) {
  LootTableContent c;
  c.boxName = root["box"].AsString();
  if (c.boxName.empty()) root["box"].Fail("is empty");
  c.coin = Currency(root["currencies"]["coin"], find);
  c.diamond = Currency(root["currencies"]["diamond"], find);
  c.luckyCoin = PositiveInt(root["luckyBonus"]["coin"]);
  c.luckyDiamond = PositiveInt(root["luckyBonus"]["diamond"]);

  const ContentNode groups = root["groups"];
  // The array in the class fixes the count, and checking it first keeps groups[g] below within the
  // authored list.
  if (groups.size() != c.groups.size()) groups.Fail(fmt::format("expected {0} groups, got {1}", c.groups.size(), groups.size()));
  for (size_t g = 0; g < c.groups.size(); ++g) {
    for (const ContentNode& n : groups[g].Elements()) ReadPrizes(n, c.groups[g]);
    if (c.groups[g].empty()) groups[g].Fail("a group needs at least one prize");
  }

  if (auto presets = root.Find("presets")) {
    for (const ContentNode& p : presets->Elements()) {
      const int round = p["round"].AsInt();
      if (round < 0) p["round"].Fail("must be 0 or more");
      std::vector<Prize> loots;
      for (const ContentNode& n : p["loots"].Elements()) ReadPrizes(n, loots);
      if (loots.empty()) p["loots"].Fail("is empty");
      // emplace keeps the first entry and reports false when the round already exists, so a
      // duplicate is an error and not a silent overwrite.
      if (!c.presets.emplace(round, std::move(loots)).second) p["round"].Fail(fmt::format("round {0} is listed twice", round));
    }
  }
  return c;
}

}  // namespace zolt
