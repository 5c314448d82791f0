#pragma once
#include <string>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace zolt {

class TutorialPlayPipeline;

// Names the first-game tutorial's steps and broadcasts each as a TutorialEvent:
// a map laid out or a forced placement as it is reported, and 9 at the end.
class TutorialEventLogger : public engine::Component {
 public:
  static constexpr int kCompleteId = 9;

  explicit TutorialEventLogger(TutorialPlayPipeline& pipeline) : _tutorialPlayPipeline(&pipeline) {}

  void LogTutorial(int tutorialId, int subId);
  // Below 6 the index inside the step is ignored; from 6 on it is added.
  static int GetTutorialId(int id, int subId) { return id < 6 ? id : id + subId; }
  static std::string GetTutorialName(int id);

 protected:
  void Awake() override;

 private:
  TutorialPlayPipeline* _tutorialPlayPipeline;
  engine::Subscription _snippetDone;
  engine::Subscription _done;
};

}  // namespace zolt
