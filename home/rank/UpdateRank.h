/*
 * Declares the home step that waits between a game's end and the rank popup's close.
 * ShouldInterrupt reports the flag that a matching game over sets, and Interrupt clears it when
 * done. Unlocked skins gather independently of that flag, so they can wait over several games
 * until a showing.
 */
#pragma once
#include <deque>
#include <memory>
#include <optional>

#include "core/events/GameCompletePayload.h"
#include "core/events/GameMode.h"
#include "engine/async/CompletionSource.h"
#include "engine/reactive/Subscription.h"
#include "home/rank/UpdateRankPopup.h"
#include "home/screen/UIScreenInterrupter.h"

class UIFrame;

namespace zolt {

class GameOverEvent;
class InGameConfig;
class ItemLockManager;

// The home step that shows "update_rank" after a game of its mode moved the rank
// gauge, with every skin whose lock lifted since the last showing.
class UpdateRank : public UIScreenInterrupter {
 public:
  static constexpr const char* kFooterId = "footer";
  static constexpr int kHidePanelDelayMs = 900;

  struct Parts {
    UIFrame* uiFrame = nullptr;
    GameMode targetGameMode = GameMode::Normal;
    ItemLockManager* itemLockManager = nullptr;
    InGameConfig* inGameConfig = nullptr;
    bool hidePanelAfterInterrupt = false;
  };
  explicit UpdateRank(Parts parts);

  // Going from 40 blocks at rank 3 to 40 blocks at rank 4 still counts, because the rank is
  // compared too.
  static bool RankStateModified(const RemovedBlocksSumResult& r) {
    return r.prevBlock != r.currBlock || r.prevRank != r.currRank;
  }

  void EnqueueUnlocked(const LockInfo& lockInfo) { _unlockedSkins->push_back(lockInfo); }
  bool ShouldInterrupt() override { return _rankUpdated; }
  engine::Task<> Interrupt() override;
  void SetResult();

  const RemovedBlocksSumResult& Result() const { return _result; }
  const std::deque<LockInfo>& UnlockedSkins() const { return *_unlockedSkins; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void OnGameOver(const GameOverEvent& e);

  Parts _p;
  bool _rankUpdated = false;
  // Empty until the first Interrupt, so an earlier SetResult does nothing.
  std::optional<engine::CompletionSource<bool>> _complete;
  RemovedBlocksSumResult _result{};
  // Shared with the popup, which pops from this same deque; clear it rather than replace it while
  // a popup is open.
  UnlockedSkinQueue _unlockedSkins = std::make_shared<std::deque<LockInfo>>();
  engine::Subscription _unlocked;
  bool _subscribed = false;
};

}  // namespace zolt
