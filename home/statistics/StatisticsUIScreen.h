#pragma once
#include <functional>

#include "engine/ui/ComponentRef.h"
#include "framework/ui/frame/UIScreen.h"
#include "home/statistics/DailyBestGraph.h"

namespace zolt {

// The screen "statistics": the rank gauge beside the graph of the week's daily bests,
// both refilled on every opening.
class StatisticsUIScreen : public UIScreen {
 public:
  static constexpr const char* kScreenId = "statistics";

  // fetchRank fills the rank gauge; may be empty.
  StatisticsUIScreen(DailyBestGraph* dailyBestGraph, std::function<void()> fetchRank)
      : _dailyBestGraph(dailyBestGraph), _fetchRank(std::move(fetchRank)) {}

 protected:
  void OpenImpl(const UIPropertiesPtr& properties) override;

 private:
  engine::ComponentRef<DailyBestGraph> _dailyBestGraph;
  std::function<void()> _fetchRank;
};

}  // namespace zolt
