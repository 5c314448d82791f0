/*
 * Runs the base opening first, then the rank fetch and the graph update, skipping whichever
 * reference is empty.
 */
#include "home/statistics/StatisticsUIScreen.h"

#include "home/statistics/DailyBestGraph.h"

namespace zolt {

void StatisticsUIScreen::OpenImpl(const UIPropertiesPtr& properties) {
  UIScreen::OpenImpl(properties);
  if (RankGraph* rank = _rankGraph.get()) rank->FetchRank();
  if (DailyBestGraph* graph = _dailyBestGraph.get()) graph->UpdateGraph();
}

}  // namespace zolt
