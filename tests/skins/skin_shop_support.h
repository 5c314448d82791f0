/*
 * Gives tests a fixture in which currencies, an inventory and an item registry work over one
 * temporary save folder. Saving is initialized before the balances and stocks. Skins enter through
 * AddSkin, and Stock finds them by id in the registry, so an id has to be added first.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/economy/currency/CurrencyManager.h"
#include "framework/economy/currency/CurrencyType.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/items/ItemManager.h"
#include "framework/save/SaveManager.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skin_model/model/ItemPossession.h"
#include "tests/engine/TestSupport.h"

namespace skinshop {

// Balances, stocks and a registry of skins over a fresh data folder.
class ShopRig : public ::testing::Test {
 protected:
  ShopRig() {
    Korvi::Save::SaveManager::Initialize();
    money.Initialize();
    inventory.Initialize();
  }
  // Runs before the members are destroyed, so the folder still exists while pending writes finish.
  ~ShopRig() override { Korvi::Save::SaveManager::WaitForPendingWrites(); }

  zolt::IntegratedSkin& AddSkin(int id) {
    skins.push_back(std::make_shared<zolt::IntegratedSkin>(id, "skin" + std::to_string(id), zolt::SkinTier::Normal));
    // The registry receives the skin object itself; the vector holds shared pointers, so its
    // growth never moves a registered skin.
    items.AddItem(*skins.back());
    return *skins.back();
  }
  int Stock(int id) { return inventory.GetStock(*items.GetItemById(id)); }

  testsupport::TempDir dir;
  engine::HeadlessBackend backend{{dir.path(), 1}};
  Korvi::Currency::CurrencyType coin{"Coin", "coin"}, sCoin{"SkinCoin", "s_coin"}, gem{"Gem", "gem"};
  Korvi::Currency::CurrencyManager money{{&coin, &sCoin, &gem}};
  Korvi::ItemSystem::Inventory inventory;
  Korvi::ItemSystem::ItemManager items;
  zolt::StockPossessionChecker possession{inventory};
  std::vector<std::shared_ptr<zolt::IntegratedSkin>> skins;
};

}  // namespace skinshop
