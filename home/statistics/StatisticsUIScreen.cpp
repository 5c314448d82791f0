#include "home/statistics/StatisticsUIScreen.h"

#include "home/statistics/DailyBestGraph.h"

namespace zolt {

void StatisticsUIScreen::OpenImpl(const UIPropertiesPtr& properties) {
  UIScreen::OpenImpl(properties);
  if (_fetchRank) _fetchRank();
  if (DailyBestGraph* graph = _dailyBestGraph.get()) graph->UpdateGraph();
}

}  // namespace zolt
