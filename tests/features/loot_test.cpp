/*
 * Checks which prizes a loot box gives, what it costs in keys, how its round is saved, and how bad
 * prize tables are refused. The Loot fixture boots the real content through LootBoxLoader and
 * opens the resulting box round by round, while the plain tests build a box, a table or a prize by
 * hand. The box's round is the state that everything hangs on: it selects the fixed or drawn
 * prizes, the lucky bonus odds and the key price, and each opening raises it by one.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/ContentLoader.h"
#include "features/items/TimeLimitItemManager.h"
#include "features/loot/CurrencyLoot.h"
#include "features/loot/LootBox.h"
#include "features/loot/LootBoxLoader.h"
#include "features/loot/LootTable.h"
#include "features/loot/LuckyBonusLootTable_Zolt.h"
#include "features/loot/SkinItemLoot.h"
#include "features/loot/TimeLimitLoot.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/items/ItemManager.h"
#include "framework/save/SaveManager.h"
#include "framework/time/DeviceClock.h"
#include "skin_model/model/IntegratedSkin.h"
#include "tests/framework/save_test_support.h"

namespace {

using Korvi::TimeSpan;
using Korvi::Save::SaveDict;
using zolt::LootBox;
using zolt::LootBoxLoader;
using zolt::LootList;
using zolt::LootTable;
using zolt::LootTableContent;

// Prizes are compared by their text, which keeps their order and needs no equality between loot
// objects.
std::vector<std::string> Descriptions(const LootList& loots) {
  std::vector<std::string> out;
  for (const auto& l : loots) out.push_back(l->Description());
  return out;
}

// The shipped currencies and prize table, run through the boot step on a fresh
// save folder.
class Loot : public ::testing::Test {
 protected:
  void SetUp() override { Boot(); }
  // A new loader over the same save folder, as at a new start.
  void Boot() {
    // A second call replaces loader and box, so a box pointer taken before it still belongs to the
    // earlier loader.
    auto& go = fixture.backend().engine().CreateObject("LootBoxLoader");
    loader = &go.AddComponent<LootBoxLoader>(*currencies, nullptr, nullptr, random);
    auto task = loader->Load();
    fixture.backend().Step();
    ASSERT_TRUE(task.IsDone());
    // Result rethrows whatever made the load fail, so a broken table stops the test here with its
    // own message.
    task.Result();
    box = loader->Box();
  }
  // Opens and discards until the wanted round is next, then returns that round's prizes. A round
  // already passed is not reached again; the call then just opens the current one.
  LootList OpenUntilRound(int round) {
    while (box->Round() < round) box->Open();
    return box->Open();
  }

  zolt_test::TempDir dir;
  zolt_test::SaveFixture fixture{dir.path()};
  std::unique_ptr<Korvi::Currency::CurrencyAssets> currencies = Korvi::Currency::CurrencyAssets::Load();
  // The fixed seed gives the same draws on each run. A reboot goes on with the same generator and
  // does not restart it.
  engine::Random random{42};
  LootBoxLoader* loader = nullptr;
  LootBox* box = nullptr;
};

TEST_F(Loot, TheFirstFourRoundsGiveTheirFixedPrizes) {
  EXPECT_EQ(box->Key(), "lootboxLoot_Box");
  const std::vector<std::vector<std::string>> expected = {
      {"1000 coins", "400 s_coins"},
      {"1000 coins", "400 s_coins", "2000 coins"},
      {"2000 coins", "400 s_coins"},
      {"3000 coins", "400 s_coins", "7000 coins"},
  };
  std::vector<int> raised;
  auto sub = box->LootBoxOpened().Subscribe([&](int round, const LootList& loots) {
    raised.push_back(round);
    // The event carries the round being opened, and the box still holds that number while
    // listeners run. Raising the count before the event would break this.
    EXPECT_EQ(box->Round(), round);  // counted after the event
    EXPECT_GE(loots.size(), 2u);
  });
  for (int round = 0; round < 4; ++round) {
    LootList loots = box->Open();
    std::vector<std::string> got = Descriptions(loots);
    if (round == 3) {
      // Round 3 always adds the lucky bonus.
      ASSERT_EQ(got.size(), 4u);
      // The bonus is drawn at random from two prizes, so it is checked apart and removed before
      // the fixed part is compared.
      EXPECT_TRUE(got[3] == "1000 coins" || got[3] == "60 s_coins") << got[3];
      got.pop_back();
    }
    EXPECT_EQ(got, expected[static_cast<size_t>(round)]) << "round " << round;
  }
  EXPECT_EQ(raised, (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(box->Round(), 4);
}

TEST_F(Loot, LaterRoundsDrawOnePrizeFromEachGroup) {
  LootTable& table = *box->Table();
  ASSERT_EQ(table.Group(0).size(), 11u);
  ASSERT_EQ(table.Group(1).size(), 11u);
  ASSERT_EQ(table.Group(2).size(), 22u);
  EXPECT_EQ(table.Group(0).back()->Description(), "4500 coins");
  // The third group holds two runs of 11 prizes: indices 0 to 10 are coins and 11 to 21 s_coins.
  // These two lines check the seam between them.
  EXPECT_EQ(table.Group(2)[10]->Description(), "11000 coins");
  EXPECT_EQ(table.Group(2)[11]->Description(), "550 s_coins");
  EXPECT_EQ(table.Group(2).back()->Amount(), "650");
  EXPECT_EQ(table.Group(1).front()->Type(), "s_coin");

  std::vector<std::set<std::string>> groups(3);
  for (int g = 0; g < 3; ++g)
    for (const auto& l : table.Group(g)) groups[static_cast<size_t>(g)].insert(l->Description());
  // Rounds 4, 6, 8 and 10 never add a bonus; 5, 7 and 9 always do.
  for (int round = 4; round <= 10; ++round) {
    // The first pass opens rounds 0 to 3 on the way; after that each call opens exactly one box.
    LootList loots = OpenUntilRound(round);
    ASSERT_EQ(loots.size(), round % 2 == 0 ? 3u : 4u) << "round " << round;
    for (size_t g = 0; g < 3; ++g) EXPECT_TRUE(groups[g].contains(loots[g]->Description())) << "round " << round;
  }
}

TEST_F(Loot, PrizeCountsAndKeyPricesOverTheFirstTwentySixRounds) {
  // Fixed rounds give two or three prizes, drawn rounds three; the lucky bonus adds
  // one always (3, 5, 7, 9), never (up to 10), or by chance (11 on).
  struct Round {
    size_t base;
    enum { Never, Always, Maybe } bonus;
  };
  auto expected = [](int round) -> Round {
    // Rounds 0 and 2 have fixed sets of two prizes; rounds 1 and 3 have three, as does every drawn
    // round.
    const size_t base = round == 0 || round == 2 ? 2 : 3;
    if (round == 3 || round == 5 || round == 7 || round == 9) return {base, Round::Always};
    if (round <= 10) return {base, Round::Never};
    return {base, Round::Maybe};
  };
  std::vector<int> prices;
  for (int round = 0; round <= 25; ++round) {
    ASSERT_EQ(box->Round(), round);
    // Read before the opening, since opening moves the box on to the next round's price.
    prices.push_back(box->GetKeyRequirement(0));
    const Round e = expected(round);
    const size_t got = box->Open().size();
    if (e.bonus == Round::Always)
      EXPECT_EQ(got, e.base + 1) << "round " << round;
    else if (e.bonus == Round::Never)
      EXPECT_EQ(got, e.base) << "round " << round;
    else
      EXPECT_TRUE(got == e.base || got == e.base + 1) << "round " << round << ": " << got;
  }
  std::vector<int> want = {20, 25, 30, 35, 40, 45};
  // Six rising prices for rounds 0 to 5, then 50 for the twenty rounds from 6 to 25.
  want.resize(26, 50);
  EXPECT_EQ(prices, want);
  EXPECT_EQ(box->GetKeyRequirement(0), 50);
}

TEST_F(Loot, TheRoundIsSavedAtOnceAndSurvivesARestart) {
  box->Open();
  box->Open();
  // Nothing asks for a save between the last opening and this restart, so the round must have been
  // stored by Open itself.
  Boot();
  EXPECT_EQ(box->Round(), 2);
  // Round 2 has fixed prizes, so they show that the restored round also drives the table and is
  // not merely displayed.
  EXPECT_EQ(Descriptions(box->Open()), (std::vector<std::string>{"2000 coins", "400 s_coins"}));
}

TEST_F(Loot, ABadTableFailsTheBootStepWithTheFileNamed) {
  auto& go = fixture.backend().engine().CreateObject("Broken");
  auto& broken = go.AddComponent<LootBoxLoader>(*currencies, nullptr, nullptr, random, "loot/missing.json");
  auto task = broken.Load();
  fixture.backend().Step();
  ASSERT_TRUE(task.IsDone());
  try {
    task.Result();
    ADD_FAILURE() << "the step succeeded";
  } catch (const engine::ContentError& e) {
    // The loader adds the content folder to the path it was given, and the error names the full
    // path.
    EXPECT_EQ(e.file(), "content/loot/missing.json");
  }
  // After a failed load there is no box at all, rather than one without prizes.
  EXPECT_EQ(broken.Box(), nullptr);
}

TEST(LootBoxRules, KeyPricesAndSaveKeys) {
  LootBox box("a  b");
  // Each space becomes its own underscore; two in a row are not merged into one.
  EXPECT_EQ(box.Key(), "lootboxa__b");
  struct Case {
    int round, offset, keys;
  };
  // The price belongs to round plus offset: 0 + 5 gives 20 + 25 = 45, and 0 + 6 reaches the cap of
  // 50. A sum below zero does not give the first price but the cap, as the last case shows.
  for (const Case& c : std::vector<Case>{{0, 0, 20}, {1, 0, 25}, {5, 0, 45}, {6, 0, 50}, {40, 0, 50},
                                         {0, 5, 45}, {0, 6, 50}, {2, -1, 25}, {0, -1, 50}}) {
    box.Load(std::make_unique<SaveDict>(SaveDict{{"round", c.round}}).get());
    EXPECT_EQ(box.GetKeyRequirement(c.offset), c.keys) << c.round << " + " << c.offset;
  }
  EXPECT_THROW(box.Open(), std::logic_error);  // no table yet
}

// A prize that names itself.
struct Named : zolt::ILoot {
  explicit Named(std::string n) : name(std::move(n)) {}
  std::shared_ptr<const engine::Sprite> Thumbnail() const override { return nullptr; }
  std::string Description() const override { return name; }
  void Obtain() override {}
  std::string Type() const override { return name; }
  std::string Amount() const override { return "1"; }
  std::string name;
};

TEST(LootTableRules, GroupsAreClampedPresetsReplacedAndEmptyGroupsSkipped) {
  engine::Random random(1);
  // Without a lucky bonus table nothing is added to the draws, so the lists below can be compared
  // exactly.
  LootTable table(nullptr, random);
  // A group number outside 0 to 2 is moved to the nearest end: -1 goes to group 0 and 7 to group
  // 2.
  table.AddLoot(std::make_shared<Named>("low"), -1);
  table.AddLoot(std::make_shared<Named>("high"), 7);
  EXPECT_EQ(Descriptions(table.Group(0)), (std::vector<std::string>{"low"}));
  EXPECT_EQ(Descriptions(table.Group(2)), (std::vector<std::string>{"high"}));
  // Group 1 is empty: the draw passes over it.
  EXPECT_EQ(Descriptions(table.GetLoots(9)), (std::vector<std::string>{"low", "high"}));

  table.AddPreset(9, {std::make_shared<Named>("a")});
  // The same round given again replaces the earlier list. Were it added to, the result would be a,
  // b, c.
  table.AddPreset(9, {std::make_shared<Named>("b"), std::make_shared<Named>("c")});
  LootList first = table.GetLoots(9);
  first.clear();  // a copy: the preset stays
  EXPECT_EQ(Descriptions(table.GetLoots(9)), (std::vector<std::string>{"b", "c"}));
}

TEST(LuckyBonusRules, ChanceByRound) {
  zolt_test::TempDir dir;
  zolt_test::SaveFixture fixture{dir.path()};
  auto currencies = Korvi::Currency::CurrencyAssets::Load();
  const auto& coin = currencies->Get("coin");
  const auto& diamond = currencies->Get("s_coin");
  engine::Random random(7);
  // This box is never opened; its round is loaded directly, so the odds can be tested at round 300
  // without 300 openings.
  LootBox box("odds");
  zolt::LuckyBonusLootTable_Zolt lucky(box, nullptr, nullptr, {&coin, 1000, nullptr}, {&diamond, 60, nullptr},
                                       currencies->Manager(), random);
  struct Case {
    int round;
    double rate;
  };
  // The rounds sit on both sides of each step: the rate is 0.4 from 11 to 17, 0.3 from 18 to 24,
  // and 0.2 from 25 on.
  for (const Case& c : std::vector<Case>{{0, 0}, {2, 0}, {3, 1}, {4, 0}, {9, 1}, {10, 0}, {11, 0.4}, {17, 0.4},
                                         {18, 0.3}, {24, 0.3}, {25, 0.2}, {300, 0.2}}) {
    box.Load(std::make_unique<SaveDict>(SaveDict{{"round", c.round}}).get());
    EXPECT_TRUE(lucky.RoundIs(c.round));
    int hits = 0;
    const int n = 4000;
    for (int i = 0; i < n; ++i) hits += lucky.TestLuckyBonus() ? 1 : 0;
    // With 4000 tries the expected spread at a rate of 0.4 is about 0.008, so a margin of 0.03
    // tells neighbouring rates apart and still leaves room for chance.
    EXPECT_NEAR(static_cast<double>(hits) / n, c.rate, 0.03) << "round " << c.round;
  }
  std::map<std::string, int> prizes;
  for (int i = 0; i < 4000; ++i) prizes[lucky.GetLuckyBonusLoot()->Description()] += 1;
  // Has to come before the lookups below, because indexing the map with a missing name would add
  // it.
  ASSERT_EQ(prizes.size(), 2u);
  EXPECT_NEAR(prizes["1000 coins"] / 4000.0, 0.5, 0.03);
  EXPECT_NEAR(prizes["60 s_coins"] / 4000.0, 0.5, 0.03);
}

TEST(LootKinds, SkinPrizesGrantTheSkinForGoodOrForAWhile) {
  zolt_test::TempDir dir;
  zolt_test::SaveFixture fixture{dir.path()};
  // The clock is held still so that the end of the loan can be compared exactly with now plus 30
  // minutes.
  Korvi::DeviceClock::SetUtcNow(Korvi::DateTime(2026, 3, 1, 12, 0, 0, 0, Korvi::DateTimeKind::Utc));
  zolt::IntegratedSkin skin(3001, "skin_forest", zolt::SkinTier::Normal);
  Korvi::ItemSystem::ItemManager items;
  items.AddItem(skin);
  Korvi::ItemSystem::Inventory inventory;
  inventory.Initialize();
  zolt::TimeLimitItemManager limits;
  limits.Initialize(items);

  zolt::SkinItemLoot forGood("Forest", inventory, skin);
  // A skin given for good reports 0, while a lent one reports its time in hours: 30 minutes is
  // 0.5.
  EXPECT_EQ(forGood.Amount(), "0");
  forGood.Obtain();
  EXPECT_EQ(inventory.GetStock(skin), 1);

  zolt::TimeLimitLoot lent(limits, TimeSpan::FromMinutes(30), skin, zolt::TimeLimitLoot::SkinKind::Theme);
  EXPECT_EQ(lent.Description(), "Theme 30min");
  EXPECT_EQ(lent.Amount(), "0.5");
  lent.Obtain();
  EXPECT_EQ(limits.GetTimeLimit(skin), Korvi::DeviceClock::UtcNow() + TimeSpan::FromMinutes(30));
  // Lets the saving finish while the temporary folder still exists.
  Korvi::Save::SaveManager::WaitForPendingWrites();
  // The clock is set through a static call, so the fixed time would otherwise reach the tests that
  // follow.
  Korvi::DeviceClock::Reset();

  struct Case {
    double minutes;
    const char* text;
  };
  // Up to 60 minutes the text stays in minutes. Above that it is in hours, rounded: 61 minutes
  // gives 1, and 90 minutes (1.5 hours) gives 2.
  for (const Case& c : std::vector<Case>{{5, "05min"}, {60, "60min"}, {61, "01hr"}, {90, "02hr"}, {1440, "24hr"}})
    EXPECT_EQ(zolt::TimeLimitLoot::TimeText(TimeSpan::FromMinutes(c.minutes)), c.text) << c.minutes;
}

TEST(LootContent, BadTablesNameTheFileAndField) {
  auto currencies = Korvi::Currency::CurrencyAssets::Load();
  auto find = [&](const std::string& n) { return currencies->Find(n); };
  // The valid parts are shared, so each case below differs from a good table only where its
  // message points.
  const std::string head =
      R"("box": "b", "currencies": {"coin": "coin", "diamond": "s_coin"}, "luckyBonus": {"coin": 1, "diamond": 1})";
  const std::string groups =
      R"("groups": [[{"currency": "coin", "amount": 1}], [{"currency": "coin", "amount": 1}], [{"currency": "coin", "amount": 1}]])";
  struct Case {
    std::string json, message;
  };
  // Reading stops at the first fault. That is why the first case can leave out the groups, and why
  // a bad prize in group 0 is reported although groups 1 and 2 are empty.
  const std::vector<Case> cases = {
      {R"({"box": "b", "currencies": {"coin": "coin", "diamond": "gem"}})",
       "content/t.json: currencies.diamond: no currency named \"gem\""},
      {"{" + head + R"(, "groups": [[], []]})", "content/t.json: groups: expected 3 groups, got 2"},
      {"{" + head + R"(, "groups": [[{"currency": "coin", "amount": 1}], [], []]})",
       "content/t.json: groups[1]: a group needs at least one prize"},
      {"{" + head + R"(, "groups": [[{"currency": "gold", "amount": 1}], [], []]})",
       "content/t.json: groups[0][0].currency: expected \"coin\" or \"diamond\", got \"gold\""},
      {"{" + head + R"(, "groups": [[{"currency": "coin", "from": 9, "to": 3, "step": 1}], [], []]})",
       "content/t.json: groups[0][0].to: is below \"from\" (9)"},
      {"{" + head + R"(, "groups": [[{"currency": "coin", "from": 1, "to": 3, "step": 0}], [], []]})",
       "content/t.json: groups[0][0].step: must be 1 or more, got 0"},
      {"{" + head + "," + groups +
           R"(, "presets": [{"round": 0, "loots": [{"currency": "coin", "amount": 1}]},
                            {"round": 0, "loots": [{"currency": "coin", "amount": 2}]}]})",
       "content/t.json: presets[1].round: round 0 is listed twice"},
  };
  for (const Case& c : cases) {
    try {
      LootTableContent::FromContent(engine::ContentLoader::ParseJson(c.json, "content/t.json"), find);
      ADD_FAILURE() << "accepted: " << c.json;
    } catch (const engine::ContentError& e) {
      // The whole message is compared, since the path to the field, such as groups[0][0].to, is
      // what leads a content editor to the mistake.
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
}

}  // namespace
