#pragma once
// A Normal game with coin blocks, opened through the app's road on the headless
// backend, with helpers to lay out the board, set coin blocks and place dots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/board/BlockCell.h"
#include "core/board/BlockObject.h"
#include "core/board/CellSaveData.h"
#include "core/environment/GameEnvironment.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/ScoreEvents.h"
#include "core/scene/NormalGameServices.h"
#include "features/coinblocks/CoinBlockDestroyTimer.h"
#include "features/coinblocks/CoinBlockManager.h"
#include "features/coinblocks/CoinBlockSceneExtension.h"
#include "features/items/ItemSceneExtension.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "tests/core/gameflow_support.h"

namespace coinstest {

class CoinGame : public gameflowtest::GameFixture {
 protected:
  static constexpr int kDot = 1;  // the one-block shape of the catalogue

  // withItems: the items' part of the scene too, with the coin counter.
  void BootCoins(uint32_t seed = 11, bool withItems = false) {
    Boot(seed);
    auto& extensions = zolt::NormalGameServices::Boot().sceneExtensions;
    if (withItems) extensions.push_back(std::make_unique<zolt::ItemSceneExtension>());
    extensions.push_back(std::make_unique<zolt::CoinBlockSceneExtension>());
  }
  void OpenCoins(bool isNew = true, uint32_t seed = 11, bool withItems = false) {
    BootCoins(seed, withItems);
    Open(isNew);
    ASSERT_TRUE(RunUntilWaiting());
  }

  zolt::CoinBlockManager& Manager() { return p.environment->Get<zolt::CoinBlockManager>(); }
  zolt::CoinBlockDestroyTimer& Timer() { return p.environment->Get<zolt::CoinBlockDestroyTimer>(); }
  Korvi::Currency::CurrencyAssets& Currencies() { return *zolt::NormalGameServices::Current()->currencies; }
  int Coins() { return Currencies().Manager().GetAmount(Currencies().Get("coin")); }

  zolt::BlockObject* BlockAt(int x, int y) {
    return dynamic_cast<zolt::BlockObject*>(p.board->GetBlockCellObject(x, y)->Block());
  }
  // Coin blocks at the cells, with their countdowns (0: a fresh one), as a
  // continued game restores them.
  void SetCoins(const std::vector<std::pair<engine::Vec2Int, int>>& coins) {
    Korvi::Save::SaveList coords(Korvi::Save::TypeRef::GameStruct("SerializableVec2Int"));
    Korvi::Save::SaveMap timers(Korvi::Save::TypeRef::GameStruct("SerializableVec2Int"),
                                Korvi::Save::TypeRef::Of(Korvi::Save::Nrbf::PrimitiveType::Int32));
    for (auto [at, left] : coins) {
      coords.Add(zolt::SerializableVec2Int(at).ToRecord());
      if (left > 0) timers.Add(zolt::SerializableVec2Int(at).ToRecord(), int32_t{left});
    }
    Korvi::Save::SaveDict m;
    m.Set("coords", std::move(coords));
    Korvi::Save::SaveDict t;
    t.Set("timers", std::move(timers));
    Timer().Load(&t);
    Manager().Load(&m);
  }
  // Drops a one-block shape on the cell and waits for the next turn.
  void PlaceDot(engine::Vec2Int cell) {
    ASSERT_TRUE(RunUntilWaiting());
    p.tray->LoadShapes(kDot, kDot, kDot);
    Frames(2);
    zolt::ShapeObject* dot = p.tray->ShapeObjectsLoaded()[0];
    ASSERT_NE(dot, nullptr);
    driver::DragAndDrop(*backend_, p, driver::Move{dot, cell}, [&] { Step(); });
    ASSERT_TRUE(RunUntilWaiting());
  }
  void LevelUp(int level) { zolt::EventBroadcaster::Broadcast(zolt::LevelUpEffectDone(level)); }
};

}  // namespace coinstest
