#pragma once
#include <deque>
#include <memory>

namespace zolt {

class GameEnvironment;
class IMission;

// What a game's result reads from the in-game features (items, revive, missions,
// coin blocks), which sit above the core. A feature registers its implementation in
// the game's registry under the interface's own type, for example
//   environment.Register<IItemUseCountSource>(itemControllerGroup);
// A game without one reads zero, false or nothing.

// Times the reroll and the rotation were bought in this game.
class IItemUseCountSource {
 public:
  virtual ~IItemUseCountSource() = default;
  virtual int RerollCountUsedThisGame() const = 0;
  virtual int RotationCountUsedThisGame() const = 0;
};

// Whether the board was revived in this game.
class IReviveStateSource {
 public:
  virtual ~IReviveStateSource() = default;
  virtual bool Revived() const = 0;
};

// The missions this game completed, in the order they were completed; asked once
// per Normal game over.
class IMissionCompletionSource {
 public:
  virtual ~IMissionCompletionSource() = default;
  virtual std::deque<std::shared_ptr<IMission>> CheckAndGetCompletedMissions() = 0;
};

// The coin blocks of this game.
class ICoinBlockCountSource {
 public:
  virtual ~ICoinBlockCountSource() = default;
  virtual int CoinBlockGenerated() const = 0;
  virtual int CoinBlockRemoved() const = 0;
  virtual int CoinBlockJustRemoved() const = 0;
};

// Reads the sources registered in a game's registry (null: none registered).
struct GameResultSources {
  static const IItemUseCountSource* Items(const GameEnvironment* environment);
  static const IReviveStateSource* Revive(const GameEnvironment* environment);
  static IMissionCompletionSource* Missions(const GameEnvironment* environment);
  static const ICoinBlockCountSource* CoinBlocks(const GameEnvironment* environment);
};

}  // namespace zolt
