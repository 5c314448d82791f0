#pragma once
#include "engine/ui/ComponentRef.h"
#include "framework/ui/frame/UIScreen.h"
#include "home/rank/RankGraph.h"
#include "home/statistics/DailyBestGraph.h"

namespace zolt {

// The screen "statistics": the rank gauge beside the graph of the week's daily bests,
// both refilled on every opening.
class StatisticsUIScreen : public UIScreen {
 public:
  static constexpr const char* kScreenId = "statistics";

  // rankGraph may be null (no rank gauge).
  StatisticsUIScreen(DailyBestGraph* dailyBestGraph, RankGraph* rankGraph)
      : _dailyBestGraph(dailyBestGraph), _rankGraph(rankGraph) {}

 protected:
  void OpenImpl(const UIPropertiesPtr& properties) override;

 private:
  engine::ComponentRef<DailyBestGraph> _dailyBestGraph;
  engine::ComponentRef<RankGraph> _rankGraph;
};

}  // namespace zolt
