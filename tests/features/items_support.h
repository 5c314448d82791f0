/*
 * Gives item tests a small world: a headless engine on a temporary folder, one currency, an
 * inventory and two scripted items in a group. A test calls MakeGroup first, then sets coins and
 * stock and uses the items through the raw pointers, which are null until then. The engine owns
 * the controllers, while the purse, inventory and items they point to belong to the fixture, so
 * TearDown destroys the engine first.
 */
#pragma once
// Item controllers over a headless engine with its own data folder, a coin purse
// and an inventory, without a game scene.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "features/items/ItemController.h"
#include "features/items/ItemControllerGroup.h"
#include "framework/economy/currency/CurrencyManager.h"
#include "framework/economy/currency/CurrencyType.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/items/SimpleItem.h"
#include "framework/save/SaveManager.h"

namespace itemstest {

// An item whose answers the test sets; it counts its effects.
class TestItem : public zolt::ItemController {
 public:
  TestItem(Wiring w, std::string name, int price) : ItemController(w), name_(std::move(name)), price_(price) {}
  std::string ItemName() const override { return name_; }
  int GetDefaultPrice() override { return price_; }
  int ActionId_Obtain() const override { return 10004; }
  int ActionId_Consume() const override { return 10003; }
  // Counts every question, so a test can show that an item was not asked at all.
  bool CanSaveGame() override {
    ++canSaveAsked;
    return canSave;
  }
  bool IsEffective() override { return effective; }
  void OnInitialize() override {}
  void Use() override { ++uses; }

  bool canSave = true;
  bool effective = true;
  int canSaveAsked = 0;
  int uses = 0;

 private:
  std::string name_;
  int price_;
};

class ItemsFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    static std::atomic<int> n{0};
    // The process id and a running number keep the folders of parallel processes and of tests in
    // one process apart.
    dir_ = std::filesystem::temp_directory_path() / ("zolt_items_" + std::to_string(::getpid()) + "_" + std::to_string(n++));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    backend_ = std::make_unique<engine::HeadlessBackend>(engine::EngineConfig{dir_.string(), 3, false});
    Korvi::Save::SaveManager::Initialize();
    coins_.Initialize();
  }
  void TearDown() override {
    // Pending writes have to finish before their folder is deleted.
    Korvi::Save::SaveManager::WaitForPendingWrites();
    // Members are destroyed in reverse order, so without this reset the purse and inventory would
    // go before the controllers that hold pointers to them.
    backend_.reset();
    std::error_code ec;
    // The error_code form reports a failed removal instead of throwing out of TearDown.
    std::filesystem::remove_all(dir_, ec);
  }

  // Stores the item's address, so pass a fixture member or something else that outlives the
  // controllers.
  zolt::ItemController::Wiring Wire(const Korvi::ItemSystem::SimpleItem& item) {
    return {&coins_, &coin_, &inventory_, &item};
  }
  // Reroll and rotation at 400 in one group, initialised and past their first frame.
  void MakeGroup(bool usedBefore) {
    // Written before the controllers exist. With false nothing is written, and the fresh folder
    // stands for a player who has used neither item.
    if (usedBefore) {
      engine::Settings::SetInt("have_used_reroll", 1);
      engine::Settings::SetInt("have_used_rotation", 1);
    }
    auto& go = backend_->engine().CreateObject("Items");
    reroll = &go.AddChild("reroll").AddComponent<TestItem>(Wire(rerollItem_), "reroll", 400);
    rotation = &go.AddChild("rotation").AddComponent<TestItem>(Wire(rotationItem_), "rotation", 400);
    group = &go.AddComponent<zolt::ItemControllerGroup>(std::vector<zolt::ItemController*>{reroll, rotation});
    group->Initialize();
    backend_->Step();
  }
  // Gains or spends the difference: from 600 to 800 gains 200, from 600 to 0 spends 600.
  void Coins(int amount) {
    const int have = coins_.GetAmount(coin_);
    if (amount > have) coins_.Gain(coin_, amount - have, -1, 0);
    if (amount < have) coins_.TryUse(coin_, have - amount, -1, 0);
  }
  int Balance() { return coins_.GetAmount(coin_); }
  int Stock(const Korvi::ItemSystem::SimpleItem& item) { return inventory_.GetStock(item); }

  std::filesystem::path dir_;
  std::unique_ptr<engine::HeadlessBackend> backend_;
  Korvi::Currency::CurrencyType coin_{"Coin", "coin"};
  // Built with a pointer to coin_, which is therefore declared above it.
  Korvi::Currency::CurrencyManager coins_{{&coin_}};
  Korvi::ItemSystem::Inventory inventory_;
  Korvi::ItemSystem::SimpleItem rerollItem_{101, "reroll"};
  Korvi::ItemSystem::SimpleItem rotationItem_{102, "rotation"};
  TestItem* reroll = nullptr;
  TestItem* rotation = nullptr;
  zolt::ItemControllerGroup* group = nullptr;
};

}  // namespace itemstest
