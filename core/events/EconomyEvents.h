/*
 * Carries records of ads, currency, items, the rating popup and quests over the event bus. Events
 * with a constructor demand their main values up front, while the others start from defaults that
 * the raiser overwrites. Nothing here computes or checks a value; handlers get what the raiser put
 * in.
 */
#pragma once
#include <string>

#include "core/events/GameMode.h"
#include "core/events/TesselEvent.h"
#include "framework/time/DateTime.h"

namespace zolt {

class AdEvent : public TesselEvent {
 public:
  enum class Type { rv = 0, is = 1, ba = 2 };
  enum class State { imps = 0, imps_fail = 1, view = 2 };
  AdEvent(Type t, State s, int placement, std::string name)
      : type(t), state(s), placementId(placement), placementName(std::move(name)) {}
  Type type;
  State state;
  int placementId;
  std::string placementName;
  // Neither count is a constructor argument, so both stay 0 unless the raiser sets them after
  // construction.
  int count = 0;
  int count_imps = 0;
};

class AssetEvent : public TesselEvent {
 public:
  enum class State { in = 0, out = 1 };
  // The balances before and after are both passed in, and the direction is given apart from the
  // amount. None is derived from the others, so the caller must keep them consistent.
  AssetEvent(int assetId, std::string name, State inOut, int amount, int preBalance, int balance, int actionId,
             int itemId)
      : AssetId(assetId), Name(std::move(name)), InOutState(inOut), Amount(amount), PreBalance(preBalance),
        Balance(balance), ActionId(actionId), ItemId(itemId) {}
  int AssetId;
  std::string Name;
  State InOutState;
  int Amount;
  int PreBalance;
  int Balance;
  int ActionId;
  int ItemId;
};

class ItemEvent : public TesselEvent {
 public:
  // As with AssetEvent, both stock values come from the caller and are not calculated from the
  // amount.
  ItemEvent(int itemId, int amount, int preStock, int stock, int actionId)
      : ItemId(itemId), Amount(amount), PreStock(preStock), Stock(stock), ActionId(actionId) {}
  int ItemId;
  int Amount;
  int PreStock;
  int Stock;
  int ActionId;
};

class RatingPopupEvent : public TesselEvent {
 public:
  // Numbering starts at 1, so a zero matches none of the answers.
  enum class Result { yes = 1, no = 2, exit = 3 };
  RatingPopupEvent(int count, Result result) : Count(count), PopupResult(result) {}
  int Count;
  Result PopupResult;
};

class GetItemFromSourceEvent : public TesselEvent {
 public:
  int itemId = 0;
  std::string itemName;
  int amount = 0;
  std::string scene;
  std::string source;
};

class UseItemInGameEvent : public TesselEvent {
 public:
  enum class Type { Coin = 0, Stock = 1 };
  std::string itemName;
  Type type = Type::Coin;
  float timeSpent = 0;
  int step = 0;
};

class UseItemEvent : public TesselEvent {
 public:
  std::string itemName;
  int count = 0;
  int score = 0;
  int defaultScore = 0;
  int highScore = 0;
  int setCount = 0;
  zolt::GameMode gameMode = zolt::GameMode::Normal;
  int templateIdx = 0;
};

class QuestCompleteEvent : public TesselEvent {
 public:
  // The daily quest kinds.
  enum class QuestType { Beginner = 0, Special = 1, Normal = 2, Bonus = 3 };
  QuestType type = QuestType::Beginner;
  Korvi::DateTime date;
};

}  // namespace zolt
