/*
 * Plays two runs of the program on one data folder and checks that balances and stock carry over.
 * ProgramRun brings up the engine, the content and the managers; the first run changes coins and
 * items and waits for the writes, and the second reads the results back from a fresh set of
 * objects. The content root must be set before a ProgramRun is built, because its members load
 * content while they are constructed.
 */
#include <gtest/gtest.h>

#include "engine/assets/ContentLoader.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/items/ItemManager.h"
#include "framework/economy/items/SimpleItemAssets.h"
#include "framework/save/SaveManager.h"
#include "save_test_support.h"

using namespace Korvi;

namespace {

// One run of the program: a fresh engine on the data folder, the content loaded and
// the managers initialised as the boot does.
struct ProgramRun {
  // Items are registered and saving is initialised before the inventory loads its stocks.
  explicit ProgramRun(const std::filesystem::path& dir) : backend(engine::EngineConfig{dir.string(), 9}) {
    Save::SaveManager::Initialize();
    currencies->Manager().Initialize();
    for (auto& item : items->Items()) registry.AddItem(*item);
    inventory.Initialize();
  }
  Currency::CurrencyManager& money() { return currencies->Manager(); }
  const Currency::CurrencyType& coin() { return currencies->Get("coin"); }
  const Currency::CurrencyType& sCoin() { return currencies->Get("s_coin"); }
  // The name must be registered: the lookup result is dereferenced unchecked.
  ItemSystem::IItem& item(const char* name) { return *registry.GetItemByName(name); }

  // Declared first, so the engine exists before the content loads and is destroyed after
  // everything else here.
  engine::HeadlessBackend backend;
  std::unique_ptr<Currency::CurrencyAssets> currencies = Currency::CurrencyAssets::Load();
  std::unique_ptr<ItemSystem::SimpleItemAssets> items = ItemSystem::SimpleItemAssets::Load();
  ItemSystem::ItemManager registry;
  ItemSystem::Inventory inventory;
};

TEST(CurrencyInventoryRestart, CoinsAndStockSurviveARestartOfTheProgram) {
  engine::ContentLoader::SetRoot("");
  // Outlives both runs, so the second finds the first one's files.
  zolt_test::TempDir dir;
  {
    ProgramRun run(dir.path());
    run.money().Gain(run.coin(), 500, 10007, 0);
    EXPECT_TRUE(run.money().TryUse(run.coin(), 120, 10004, 0));
    run.money().Gain(run.sCoin(), 3, 20012, 0);
    run.inventory.Obtain(run.item("reroll"), 2, 10004);
    run.inventory.Obtain(run.item("rotation"), 1, 10006);
    EXPECT_TRUE(run.inventory.Consume(run.item("rotation"), 1, 10005));
    run.backend.RunFrames(3);
    // Saves are written in the background; the second run must not start reading before they are
    // on disk.
    Save::SaveManager::WaitForPendingWrites();
  }  // the engine is destroyed here

  ProgramRun next(dir.path());
  // 500 gained minus 120 used.
  EXPECT_EQ(next.money().GetAmount(next.coin()), 380);
  EXPECT_EQ(next.money().GetAmount(next.sCoin()), 3);
  EXPECT_EQ(next.inventory.GetStock(next.item("reroll")), 2);
  // Obtained and consumed again, so it ends at zero like "splash", which the first run never
  // touched.
  EXPECT_EQ(next.inventory.GetStock(next.item("rotation")), 0);
  EXPECT_EQ(next.inventory.GetStock(next.item("splash")), 0);
  Save::SaveManager::WaitForPendingWrites();
}

}  // namespace
