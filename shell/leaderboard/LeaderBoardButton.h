#pragma once
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

class UIFrame;

namespace zolt {

class HighScoreManager;
class RankManager;

// Signs the player in when needed (with a waiting overlay and a time-out), reports
// both numbers and opens the service's board.
class LeaderBoardButton : public engine::Component {
 public:
  static constexpr int kStartDelayFrames = 10;
  static constexpr int kFailureFrames = 300;

  void SetParts(engine::Button* b, const HighScoreManager* highScores, const RankManager* rank, UIFrame* frame) {
    button.Reset(b);
    highScoreManager = highScores;
    rankManager = rank;
    uiFrame = frame;
  }
  void SetWaitingUiPrefab(engine::Prefab prefab) { waitingUiPrefab = std::move(prefab); }
  void SetTexts(std::string title, std::string messageIos, std::string messageAndroid) {
    failTitle = std::move(title);
    failMessage_iOS = std::move(messageIos);
    failMessage_Android = std::move(messageAndroid);
  }

  engine::Task<> Open();
  void NoticeCheckGameCenter();
  bool Waiting() const { return waiting; }
  int NoticesShown() const { return noticesShown_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Task<> FailureTimer();
  void DestroyOverlay();

  engine::ComponentRef<engine::Button> button;
  const HighScoreManager* highScoreManager = nullptr;
  const RankManager* rankManager = nullptr;
  engine::Prefab waitingUiPrefab;
  UIFrame* uiFrame = nullptr;
  std::string failTitle, failMessage_iOS, failMessage_Android, failMessage;
  bool waiting = false;
  // The overlay may go with its scene before this button does.
  engine::ComponentRef<engine::RectTransform> overlay_;
  int listener_ = -1;
  int noticesShown_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace zolt
