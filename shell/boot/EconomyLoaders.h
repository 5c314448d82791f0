#pragma once
#include <functional>
#include <vector>

#include "shell_base/boot/loader/Loader.h"

namespace Korvi {
class AudioController;
}
namespace Korvi::Currency {
class CurrencyManager;
class CurrencyType;
}  // namespace Korvi::Currency
namespace Korvi::ItemSystem {
class IInventory;
}

namespace zolt {

class IDailyQuestManager;
class InGameConfig;
class IPlayerRankSource;
class ItemLockManager;
class RankManager;
class SkinInfoTable;

// The boot steps of the player's economy and switches: each calls the named
// initialisations in order and lets a failure stop the boot.

// The stored switches and the rank: audio ("muted"), rank, feature flags, daily
// quests (when the home side gave them) and vibration.
class SimpleInitializer : public Loader {
 public:
  RankManager* _rankManager = nullptr;
  Korvi::AudioController* _audioController = nullptr;
  IDailyQuestManager* _dailyQuestManager = nullptr;
  InGameConfig* _inGameConfig = nullptr;
  // The daily quests' own initialisation (they live on the home side).
  std::function<void()> _initializeDailyQuests;
  engine::Task<> LoadSelf() override;
};

// The balances, then whatever follows each currency (the analytics feeders).
class CurrencySystemLoader : public Loader {
 public:
  Korvi::Currency::CurrencyManager* _currencyManager = nullptr;
  const Korvi::Currency::CurrencyType* _coin = nullptr;
  const Korvi::Currency::CurrencyType* _sCoin = nullptr;
  // Called with each currency and its name ("coin", "s_coin") once the balances are in.
  std::function<void(const Korvi::Currency::CurrencyType&, const char* name)> _buildBroadcaster;
  engine::Task<> LoadSelf() override;
};

// Needs the rank and the stocks loaded first.
class ItemLockManagerLoader : public Loader {
 public:
  ItemLockManager* _itemLockManager = nullptr;
  Korvi::ItemSystem::IInventory* _inventory = nullptr;
  const SkinInfoTable* _skinInfoTable = nullptr;
  IPlayerRankSource* _rankManager = nullptr;
  // Locks lifted by hand in an earlier run that stay lifted (may be empty).
  std::function<bool(int skinId)> _liftedByHand;
  engine::Task<> LoadSelf() override;
};

// Builds the rating prompt's requester, which the rating side registers.
class RatingConditionLoader : public Loader {
 public:
  std::function<void()> _ratingSystem;
  engine::Task<> LoadSelf() override;
};

// In debug mode, opens the features that play would unlock. Needs the feature
// flags loaded first, or the unlocks are not kept.
class DebugSettingsLoader : public Loader {
 public:
  InGameConfig* _inGameConfig = nullptr;
  bool _enableDebugUnlock = true;
  engine::Task<> LoadSelf() override;
};

}  // namespace zolt
