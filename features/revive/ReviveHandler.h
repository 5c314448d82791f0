#pragma once
#include <string>

#include "core/environment/IResetWithEnvironment.h"
#include "core/gameflow/GameOverInterrupter.h"
#include "core/gameflow/GameResultSources.h"
#include "engine/async/CompletionSource.h"
#include "engine/ui/ComponentRef.h"
#include "framework/save/ISaveable.h"
#include "framework/ui/frame/UIProperties.h"

class UIFrame;
class UIPopup;

namespace zolt {

class GameBoardObject;
class GameEnvironment;
class HighScoreManager;
class ItemControllerGroup;
class RandomMissionController;
class ScoreController;

// The rescue by rewarded ad: once per game, when the player is close to their best
// (or bought an item with coins this game), the popup "revive" offers to clear the
// whole board for an ad. Saved with the game as "revival_counter".
class ReviveHandler : public GameOverInterrupter,
                      public Korvi::Save::ISaveable,
                      public IResetWithEnvironment,
                      public IReviveStateSource {
 public:
  enum class BestType { Daily = 0, Weekly = 1, Best = 2 };

  static constexpr const char* kKey = "revival_counter";
  static constexpr const char* kCounter = "counter";
  // The remote value that turns the offer on; only exactly 1 does.
  static constexpr const char* kRemoteKey = "revive";

  // Scene data; the item group may be null (no item bought counts as none).
  void SetSceneParts(ItemControllerGroup* itemControllerGroup, UIFrame* uiFrame);

  // Registers the handler with the game and keeps the references (the mission is
  // kept for the game's record and not read here).
  void Initialize(GameBoardObject& gameBoardObject, ScoreController& scoreController,
                  RandomMissionController* randomMissionController, HighScoreManager* highScoreManager);

  bool ShouldInterrupt() override;
  engine::Task<bool> Interrupt() override;

  bool Revived() const override { return _reviveCounter > 0; }
  int ReviveCounter() const { return _reviveCounter; }

  std::string Key() const override { return kKey; }
  Korvi::Save::SaveDict GetSaveData() override;
  void Load(const Korvi::Save::SaveDict* saveData) override;
  void OnEnvironmentReset() override { _reviveCounter = 0; }

  // The popup of the offer in progress, or null.
  UIPopup* ShownPopup() const;

  // The popup's input for the current game (a bag from the pool).
  UIPropertiesPtr BuildPopupProperties() const;

 protected:
  void Awake() override;

 private:
  void Revive();

  ItemControllerGroup* _itemControllerGroup = nullptr;
  engine::ComponentRef<UIFrame> _uiFrame;
  bool _revive = false;
  int _reviveCounter = 0;
  GameEnvironment* _environment = nullptr;
  GameBoardObject* _gameBoardObject = nullptr;
  ScoreController* _scoreController = nullptr;
  HighScoreManager* _highScoreManager = nullptr;
  RandomMissionController* _randomMissionController = nullptr;
  engine::CompletionSource<bool> _waitingPopup;
  engine::ComponentRef<UIPopup> _revivePopup;
};

}  // namespace zolt
