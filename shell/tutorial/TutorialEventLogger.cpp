/*
 * Turns the play pipeline's snippet and completion signals into broadcast TutorialEvents, each
 * with a numeric id and the name looked up from it.
 */
#include "shell/tutorial/TutorialEventLogger.h"

#include "core/events/EventBroadcaster.h"
#include "core/events/TutorialEvents.h"
#include "features/tutorial/TutorialPlayPipeline.h"

namespace zolt {

void TutorialEventLogger::Awake() {
  _snippetDone = _tutorialPlayPipeline->OnTutorialSnippetDone().Subscribe(
      [this](int tutorialId, int index) { LogTutorial(tutorialId, index); });
  _done = _tutorialPlayPipeline->OnTutorialDone().Subscribe([this] { LogTutorial(kCompleteId, 0); });
}

void TutorialEventLogger::LogTutorial(int tutorialId, int subId) {
  // Step 3 with index 2 stays 3, while step 6 with index 2 becomes 8, "shape_block5". The
  // completion id 9 has no case of its own and takes the default name.
  const int id = GetTutorialId(tutorialId, subId);
  EventBroadcaster::Broadcast(TutorialEvent(id, GetTutorialName(id)));
}

std::string TutorialEventLogger::GetTutorialName(int id) {
  switch (id) {
    case 1: return "start_stage1";
    case 2: return "shape_block1";
    case 3: return "start_stage2";
    case 4: return "shape_block2";
    case 5: return "start_stage3";
    case 6: return "shape_block3";
    case 7: return "shape_block4";
    case 8: return "shape_block5";
    default: return "complete_tutorial";
  }
}

}  // namespace zolt
