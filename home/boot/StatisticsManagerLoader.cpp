#include "home/boot/StatisticsManagerLoader.h"

#include <stdexcept>

#include "home/statistics/StatisticsManager.h"
#include "home/statistics/StatisticsRecorder.h"

namespace zolt {

engine::Task<> StatisticsManagerLoader::LoadSelf() {
  if (!_statisticsManager || !_recorder) throw std::logic_error("StatisticsManagerLoader :: the statistics are not set");
  // The recorder loads the save and follows the game overs.
  *_recorder = std::make_unique<StatisticsRecorder>(*_statisticsManager);
  co_return;
}

}  // namespace zolt
