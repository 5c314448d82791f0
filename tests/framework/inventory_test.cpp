/*
 * Covers item stock, the registry that finds items, and the item definitions read from content.
 * The Inventories fixture records each stock event together with whether the save file existed by
 * then, so limits, reported amounts and saving can be checked side by side. It initialises the
 * inventory before subscribing, which puts the inventory's own saving ahead of the test's handler.
 * The remaining tests need no saves and work on local registries or parsed JSON.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentLoader.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/items/ItemManager.h"
#include "framework/economy/items/SimpleItem.h"
#include "framework/economy/items/SimpleItemAssets.h"
#include "save_test_support.h"

using namespace Korvi::ItemSystem;
using Korvi::Save::SaveDict;
using Korvi::Save::SaveManager;
using zolt_test::SaveFixture;
using zolt_test::TempDir;

namespace {

// An item that is not a SimpleItem, needed to make a typed lookup fail on the type.
struct Skin : IItem {
  int Id() const override { return 500; }
  int Max() const override { return 1; }
  const std::string& Name() const override { return name; }
  std::shared_ptr<const engine::Sprite> Thumbnail() const override { return {}; }
  std::string name = "wood";
};

class Inventories : public ::testing::Test {
 protected:
  TempDir dir;
  SaveFixture fixture{dir.path()};
  SimpleItem reroll{101, "reroll"};
  // The last argument is the limit: at most 3 can be held.
  SimpleItem capped{7, "capped", {}, 3};
  Inventory inventory;
  std::vector<InventoryUpdatedPayload> events;
  std::vector<bool> savedAtEvent;
  engine::Subscription sub;

  void SetUp() override {
    inventory.Initialize();
    sub = inventory.OnStockUpdated().Subscribe([this](const InventoryUpdatedPayload& p) {
      events.push_back(p);
      savedAtEvent.push_back(SaveManager::HaveSaveFile("inventory_stocks"));
    });
  }
};

// Each call raises an event, even when the stock does not move. With a limit of 3, asking for 5 on
// top of 2 gives stock 3 but reports amount 5, and -10 from 3 stops at 0 and reports -10.
TEST_F(Inventories, ObtainClampsToTheRangeAndReportsTheAskedAmount) {
  struct Step {
    int amount, pre, stock;
  } steps[] = {{2, 0, 2}, {5, 2, 3}, {4, 3, 3}, {0, 3, 3}, {-10, 3, 0}};
  for (const auto& s : steps) inventory.Obtain(capped, s.amount, 42);
  ASSERT_EQ(events.size(), 5u);
  for (size_t i = 0; i < events.size(); ++i) {
    EXPECT_EQ(events[i].itemName, "capped");
    EXPECT_EQ(events[i].itemId, 7);
    EXPECT_EQ(events[i].preStock, steps[i].pre) << i;
    EXPECT_EQ(events[i].amount, steps[i].amount) << i;
    EXPECT_EQ(events[i].stock, steps[i].stock) << i;
    EXPECT_EQ(events[i].actionId, 42);
  }
  EXPECT_TRUE(savedAtEvent.front());  // the inventory's own save ran first
  // This item has no limit of its own, so the second call would overflow int without the clamp.
  inventory.Obtain(reroll, INT_MAX, -1);
  inventory.Obtain(reroll, INT_MAX, -1);  // no wrap at the top
  EXPECT_EQ(inventory.GetStock(reroll), INT_MAX);
}

TEST_F(Inventories, ConsumeTakesWhatIsThereAndRefusesShortOrNegativeAmounts) {
  inventory.Obtain(reroll, 2, -1);
  events.clear();
  EXPECT_FALSE(inventory.Consume(reroll, 3, 10003));
  EXPECT_FALSE(inventory.Consume(reroll, -5, 10003));  // would add past Max
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(inventory.GetStock(reroll), 2);
  EXPECT_TRUE(inventory.Consume(reroll, 2, 10003));
  ASSERT_EQ(events.size(), 1u);
  // Consuming is reported as a negative amount, so a listener can tell it from obtaining by the
  // sign.
  EXPECT_EQ(events[0].amount, -2);
  EXPECT_EQ(events[0].preStock, 2);
  EXPECT_EQ(events[0].stock, 0);
}

TEST_F(Inventories, SaveDataHasEveryTouchedIdAsTextZerosIncluded) {
  // Asking for the stock is enough to create an entry for the item, which is why "101" is saved
  // with 0.
  EXPECT_EQ(inventory.GetStock(reroll), 0);
  inventory.Obtain(capped, 2, -1);
  EXPECT_EQ(inventory.GetSaveData(), (SaveDict{{"101", std::int32_t{0}}, {"7", std::int32_t{2}}}));

  SaveDict stored{{"3", std::int32_t{2}}, {"12", std::int16_t{5}}};
  // The entries for 101 and 7 are gone afterwards. The 16-bit value is accepted and written back
  // as 32-bit.
  inventory.Load(&stored);  // replaces the whole table
  EXPECT_EQ(inventory.GetSaveData(), (SaveDict{{"3", std::int32_t{2}}, {"12", std::int32_t{5}}}));

  // Keys have to be numeric ids; text such as "x1" is refused with an exception and not skipped.
  SaveDict bad{{"x1", std::int32_t{2}}};
  EXPECT_THROW(inventory.Load(&bad), Korvi::Save::InvalidCastException);
}

TEST(ItemRegistry, FindsTheFirstMatchByIdOrExactName) {
  ItemManager items;
  SimpleItem reroll{101, "reroll"};
  SimpleItem twin{101, "twin"};
  Skin wood;
  items.AddItem(reroll);
  // Adding the same object again is ignored, but twin is kept although it shares id 101, hence
  // three items. A lookup by 101 returns the one added first.
  items.AddItem(reroll);
  items.AddItem(twin);
  items.AddItem(wood);
  EXPECT_EQ(items.Items().size(), 3u);
  EXPECT_EQ(items.GetItemById(101), &reroll);
  EXPECT_EQ(items.GetItemById(999), nullptr);
  EXPECT_EQ(items.GetItemByName("twin"), &twin);
  EXPECT_EQ(items.GetItemByName("Reroll"), nullptr);
  EXPECT_EQ(items.GetItemById<SimpleItem>(101), &reroll);
  // A typed lookup tells two failures apart: nothing found gives null, while an item of another
  // type, such as the Skin with id 500, throws.
  EXPECT_EQ(items.GetItemByName<SimpleItem>("nothing"), nullptr);
  EXPECT_THROW(items.GetItemById<SimpleItem>(500), std::bad_cast);
  EXPECT_EQ(SimpleItem(1, "a").Max(), 2147483647);
}

TEST(ItemContent, TheGameDefinesItsFourInGameItemsWithoutALimitAndOneNoAdsItem) {
  engine::ContentLoader::SetRoot("");
  auto assets = SimpleItemAssets::Load();
  std::vector<std::string> names;
  for (auto& item : assets->Items()) {
    names.push_back(item->Name());
    // Owning the no-ads item once is all there is to it.
    EXPECT_EQ(item->Max(), item->Name() == "noads" ? 1 : 2147483647) << item->Name();
  }
  // The order matters too: items come back as the content lists them.
  EXPECT_EQ(names, (std::vector<std::string>{"reroll", "rotation", "splash", "push", "noads"}));
}

// The limit may be 0 but not negative, a name may not be empty, and a repeated id is reported at
// the later entry.
TEST(ItemContent, ErrorsNameTheFileAndTheField) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {R"({"items": [{"name": "reroll"}]})", "content/items.json: items[0].id: missing"},
      {R"({"items": [{"id": 1, "name": "a"}, {"id": 1, "name": "b"}]})",
       "content/items.json: items[1].id: duplicate item id 1"},
      {R"({"items": [{"id": 1, "name": "a", "max": -1}]})", "content/items.json: items[0].max: expected 0 or more"},
      {R"({"items": [{"id": 1, "name": ""}]})", "content/items.json: items[0].name: expected a non-empty name"},
  };
  for (const auto& c : cases) {
    try {
      SimpleItemAssets::FromContent(engine::ContentLoader::ParseJson(c.text, "content/items.json"));
      ADD_FAILURE() << c.text;
    } catch (const engine::ContentError& e) {
      // Compares the start of the message, so further detail after it is allowed.
      EXPECT_EQ(std::string(e.what()).rfind(c.message, 0), 0u) << e.what();
    }
  }
}

}  // namespace
