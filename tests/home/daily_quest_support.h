/*
 * Gives quest tests a controlled world: a settable clock, a currency ledger, item locks and a
 * config that a quest manager acts on through pointers. Boot builds a manager on these members, so
 * the world must outlive it. Games and day changes reach the manager as broadcast events rather
 * than direct calls, and tests then read its state or the recorded grants.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "framework/economy/currency/CurrencyType.h"
#include "framework/economy/currency/ICurrencyManager.h"
#include "framework/economy/items/SimpleItem.h"
#include "framework/save/SaveManager.h"
#include "framework/time/DeviceClock.h"
#include "framework/time/KorviDateTime.h"
#include "home/dailyquest/DailyQuestManager.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skin_model/model/ItemLockManager.h"
#include "tests/support/FakeInGameConfig.h"

namespace questtest {

struct Grant {
  std::string currency;
  int amount;
  int actionId;
  bool operator==(const Grant&) const = default;
};

// Balances that record every grant.
class RecordingCurrencies : public Korvi::Currency::ICurrencyManager {
 public:
  std::vector<Grant> grants;
  // Balances stay at zero even after a grant; only the ledger shows what was paid.
  int GetAmount(const Korvi::Currency::ICurrencyType&) override { return 0; }
  bool HaveGreaterOrEqual(const Korvi::Currency::ICurrencyType&, int) override { return false; }
  bool TryUse(const Korvi::Currency::ICurrencyType&, int, int, int) override { return false; }
  void Gain(const Korvi::Currency::ICurrencyType& c, int amount, int actionId, int) override {
    grants.push_back({c.CurrencyName(), amount, actionId});
  }
};

// What a quest manager pays with and unlocks, and the local clock it runs on (UTC,
// so the day is the UTC date).
struct QuestWorld {
  QuestWorld() {
    Korvi::DeviceClock::SetUtcOffset(Korvi::TimeSpan());
    SetNow(Korvi::DateTime(2026, 3, 14, 12, 0, 0));
    // Locked before a manager boots, so that finishing the Special quest has a lock to lift.
    locks.Lock({wood, 5});
  }
  // The clock and date override are static state, which would otherwise leak into the next test.
  ~QuestWorld() {
    Korvi::KorviDateTime::ClearOverrideForTests();
    Korvi::DeviceClock::Reset();
  }
  static void SetNow(const Korvi::DateTime& local) {
    // Relabels local time as UTC without shifting it, which holds only with the zero offset set in
    // the constructor.
    Korvi::DeviceClock::SetUtcNow(local.WithKind(Korvi::DateTimeKind::Utc));
  }
  zolt::DailyQuestManager::Parts Parts() {
    return {&currencies, &sCoin, &locks, wood, &config, &unlockItem};
  }
  std::unique_ptr<zolt::DailyQuestManager> Boot() {
    auto m = std::make_unique<zolt::DailyQuestManager>(Parts());
    m->Initialize();
    return m;
  }
  // What the next run loads.
  std::unique_ptr<zolt::DailyQuestManager> Reboot(std::unique_ptr<zolt::DailyQuestManager>& old) {
    Korvi::Save::SaveManager::WaitForPendingWrites();
    // The old manager goes before the new one boots, so the two never coexist.
    old.reset();
    return Boot();
  }

  static void Game(zolt::GameMode mode = zolt::GameMode::Normal,
                   zolt::GameOverType type = zolt::GameOverType::NORMAL) {
    zolt::GameCompletePayload p;
    p.gameMode = mode;
    p.type = type;
    zolt::EventBroadcaster::Broadcast(zolt::GameOverEvent::Build(p));
  }
  // From a fresh save, Games(5) spends two on Beginner, two on Special and leaves Normal at 1/2.
  static void Games(int n) {
    for (int i = 0; i < n; ++i) Game();
  }
  // Does not move the clock: call SetNow first.
  static void DayPassed() {
    zolt::DayPassedEvent e;
    zolt::EventBroadcaster::Broadcast(e);
  }

  RecordingCurrencies currencies;
  Korvi::Currency::CurrencyType sCoin{"SkinCoin", "s_coin"};
  testsupport::FakeInGameConfig config;
  zolt::ItemLockManager locks;
  std::shared_ptr<zolt::IntegratedSkin> wood =
      std::make_shared<zolt::IntegratedSkin>(1001, "Wood", zolt::SkinTier::Normal);
  Korvi::ItemSystem::SimpleItem unlockItem{106, "daily_challenge_unlock"};
};

}  // namespace questtest
