#include "shell/leaderboard/LeaderBoardButton.h"

#include <memory>

#include "core/records/HighScoreManager.h"
#include "core/records/RankManager.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Engine.h"
#include "framework/ui/frame/UIFrame.h"
#include "platform/device/DeviceInfo.h"
#include "shell/leaderboard/LeaderBoardController.h"

namespace zolt {

void LeaderBoardButton::Start() {
  failMessage = platform::DeviceInfo::Platform() == platform::RuntimePlatform::Android ? failMessage_Android
                                                                                        : failMessage_iOS;
  if (engine::Button* b = button.get()) listener_ = b->onClick.AddListener([this] { Open().Forget(); });
}

void LeaderBoardButton::OnDestroy() {
  if (engine::Button* b = button.get(); b && listener_ >= 0) b->onClick.RemoveListener(listener_);
  DestroyOverlay();
}

void LeaderBoardButton::DestroyOverlay() {
  engine::RectTransform* overlay = overlay_.get();
  overlay_.Reset();
  if (!overlay) return;
  if (engine::Engine* e = engine::Engine::Current()) e->Destroy(overlay->gameObject());
}

void LeaderBoardButton::NoticeCheckGameCenter() {
  ++noticesShown_;
  if (!uiFrame) return;
  UIPropertiesPtr bag = UIProperties::Get();
  bag->Set("title", failTitle);
  bag->Set("message", failMessage);
  uiFrame->ShowPopup("message", bag);
}

engine::Task<> LeaderBoardButton::FailureTimer() {
  co_await engine::BindTo(LifetimeToken());
  for (int i = 0; i <= kFailureFrames; ++i) co_await engine::NextFrame();
  if (!waiting) co_return;
  waiting = false;
  DestroyOverlay();
  NoticeCheckGameCenter();
}

engine::Task<> LeaderBoardButton::Open() {
  co_await engine::BindTo(LifetimeToken());
  if (LeaderBoardController::Authenticated()) {
    LeaderBoardController::OpenLeaderBoard();
    co_return;
  }
  waiting = true;
  engine::Engine* e = engine::Engine::Current();
  if (e && waitingUiPrefab.Valid() && !overlay_) overlay_.Reset(&engine::RectTransform::Ensure(e->Instantiate(waitingUiPrefab)));
  co_await engine::DelayFrames(kStartDelayFrames);
  FailureTimer().Forget();
  // The callback may come after this button is gone.
  auto alive = std::weak_ptr<bool>(alive_);
  LeaderBoardController::Authenticate([this, alive](bool success) {
    if (alive.expired()) return;
    // The time-out may have told the player already; a late failure says it once.
    const bool stillWaiting = waiting;
    waiting = false;
    DestroyOverlay();
    if (!success) {
      if (stillWaiting) NoticeCheckGameCenter();
      return;
    }
    LeaderBoardController::ReportHighscore(highScoreManager ? highScoreManager->GlobalHighScore().Value()
                                                            : HighScoreManager::DEFAULT_HIGHSCORE);
    LeaderBoardController::ReportRank(rankManager ? rankManager->Rank() : 1);
    LeaderBoardController::OpenLeaderBoard();
  });
}

}  // namespace zolt
