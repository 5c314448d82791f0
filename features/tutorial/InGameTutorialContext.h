#pragma once
#include <memory>

#include "framework/records/RecordIntProperty.h"

namespace zolt {

// A stored tutorial-progress number ("ingame_tutorial_progress", 0 by default). No
// step of the tutorial reads or writes it yet.
class InGameTutorialContext {
 public:
  static constexpr const char* kKey = "ingame_tutorial_progress";

  int TutorialProgress() { return Progress().Value(); }
  void SetTutorialProgress(int value) { Progress().SetValue(value); }
  bool ShouldSave() {
    const int p = TutorialProgress();
    return p == 2 || p == 3;
  }

 private:
  Korvi::RecordIntProperty& Progress() {
    if (!_tutorialProgress) _tutorialProgress = std::make_unique<Korvi::RecordIntProperty>(kKey, 0);
    return *_tutorialProgress;
  }
  std::unique_ptr<Korvi::RecordIntProperty> _tutorialProgress;
};

}  // namespace zolt
