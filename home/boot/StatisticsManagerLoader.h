#pragma once
#include <memory>

#include "shell_base/boot/loader/Loader.h"

namespace zolt {

class StatisticsManager;
class StatisticsRecorder;

// Loads the statistics and keeps them fed with every Normal-mode game over for the
// rest of the run (the listener goes to the holder the app gives).
class StatisticsManagerLoader : public Loader {
 public:
  StatisticsManager* _statisticsManager = nullptr;
  std::unique_ptr<StatisticsRecorder>* _recorder = nullptr;

  engine::Task<> LoadSelf() override;
};

}  // namespace zolt
