/*
 * Brings up audio, rank, currencies, skin locks and feature switches as separate boot steps around
 * managers set from outside. Required pointers go through Need, which throws on null.
 * SimpleInitializer initialises the rank and the game config that the lock and debug steps use
 * later, and nothing here enforces that order, so whoever arranges the steps must keep it.
 */
#include "shell/boot/EconomyLoaders.h"

#include <stdexcept>
#include <string>

#include "core/records/DebugModeSettings.h"
#include "core/records/InGameConfig.h"
#include "core/records/RankManager.h"
#include "core/records/Vibration.h"
#include "framework/audio/AudioController.h"
#include "framework/economy/currency/CurrencyManager.h"
#include "framework/economy/items/Inventory.h"
#include "skin_model/model/ItemLockManager.h"
#include "skin_model/model/SkinInfoTable.h"

namespace zolt {

namespace {
template <typename T>
T& Need(T* p, const char* what) {
  if (!p) throw std::logic_error(std::string(what) + " is not set");
  return *p;
}
}  // namespace

engine::Task<> SimpleInitializer::LoadSelf() {
  Need(_audioController, "SimpleInitializer :: the audio controller").Initialize();
  Need(_rankManager, "SimpleInitializer :: the rank").Initialize();
  Need(_inGameConfig, "SimpleInitializer :: the game config").Initialize();
  // Optional, unlike the three managers above: an empty function skips the daily quests and the
  // step goes on.
  if (_initializeDailyQuests) _initializeDailyQuests();
  Vibration::Init();
  co_return;
}

engine::Task<> CurrencySystemLoader::LoadSelf() {
  Need(_currencyManager, "CurrencySystemLoader :: the currency manager").Initialize();
  // Runs after Initialize so that the broadcasters start from loaded balances. The two currencies
  // are checked only in here, so they may stay null when no builder is set.
  if (_buildBroadcaster) {
    _buildBroadcaster(Need(_coin, "CurrencySystemLoader :: the coin"), "coin");
    _buildBroadcaster(Need(_sCoin, "CurrencySystemLoader :: the skin currency"), "s_coin");
  }
  co_return;
}

engine::Task<> ItemLockManagerLoader::LoadSelf() {
  Need(_itemLockManager, "ItemLockManagerLoader :: the lock manager")
      .Initialize(Need(_skinInfoTable, "ItemLockManagerLoader :: the skin table").skinInfos,
                  Need(_rankManager, "ItemLockManagerLoader :: the rank"),
                  Need(_inventory, "ItemLockManagerLoader :: the inventory"), _liftedByHand);
  co_return;
}

engine::Task<> RatingConditionLoader::LoadSelf() {
  if (_ratingSystem) _ratingSystem();
  co_return;
}

engine::Task<> DebugSettingsLoader::LoadSelf() {
  // The config is checked inside the branch: outside debug mode, or with the unlock switched off,
  // a null one does not stop the boot.
  if (DebugModeSettings::IsDebugMode() && _enableDebugUnlock) {
    InGameConfig& config = Need(_inGameConfig, "DebugSettingsLoader :: the game config");
    config.UnlockDailyChallenge();
    config.UnlockDailyPlant();
    config.UnlockFooterPanel();
  }
  co_return;
}

}  // namespace zolt
