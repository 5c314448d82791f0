/*
 * Carries the turning points of a game over the event bus, from its start through player actions
 * to its end, along with app moments such as a passed day. The bus selects handlers by exact
 * class, so the empty events say everything through their type.
 */
#pragma once
#include <string>

#include "core/events/GameCompletePayload.h"
#include "core/events/GameMode.h"
#include "core/events/TesselEvent.h"

namespace zolt {

class GameStartEvent : public TesselEvent {
 public:
  enum class StartType { NEW = 0, CONTINUE = 1, RESTART_PAUSE = 2, RESTART_GAMEOVER = 3 };
  GameStartEvent(zolt::GameMode mode, int templateIdx, StartType startType, int playCounter)
      : GameMode(mode), TemplateIdx(templateIdx), Type(startType), PlayCounter(playCounter) {}
  // The member has the same name as the enum, so inside this class the type must be written with
  // its namespace.
  zolt::GameMode GameMode;
  int TemplateIdx;
  StartType Type;
  int PlayCounter;
  // True for both restart kinds, from the pause menu and after a game over; a new or continued
  // game gives false.
  bool IsRestart() const { return Type == StartType::RESTART_PAUSE || Type == StartType::RESTART_GAMEOVER; }
};

class GameCloseEvent : public TesselEvent {
 public:
  zolt::GameMode gameMode = zolt::GameMode::Normal;
};

class GameOverEvent : public TesselEvent {
 public:
  // A copy of the builder's record: later changes to it do not reach handlers.
  static GameOverEvent Build(const GameCompletePayload& payload) { return GameOverEvent(payload); }
  GameCompletePayload Payload;

 private:
  // Private, so outside code creates the event from a payload through Build.
  explicit GameOverEvent(const GameCompletePayload& p) : Payload(p) {}
};

class LoadingDoneEvent : public TesselEvent {};
class DayPassedEvent : public TesselEvent {};
class ReturnToHomeEvent : public TesselEvent {};
class ReviveEvent : public TesselEvent {};

class PlayerActInGame : public TesselEvent {
 public:
  enum class Type { PlaceShape = 0, UseItem = 1 };
  // Without an argument the action counts as placing a shape.
  explicit PlayerActInGame(Type t = Type::PlaceShape) : type(t) {}
  Type type;
};

class GameQuitEvent : public TesselEvent {
 public:
  zolt::GameMode gameMode = zolt::GameMode::Normal;
  int step = 0;
  float time = 0;  // seconds
};

class GameContinueEvent : public TesselEvent {
 public:
  zolt::GameMode gameMode = zolt::GameMode::Normal;
  int stepCounter = 0;
};

class RankUpEvent : public TesselEvent {
 public:
  explicit RankUpEvent(int newRank = 0) : rank(newRank) {}
  int rank;
};

}  // namespace zolt
