#pragma once
#include <functional>
#include <vector>

#include "framework/time/DateTime.h"
#include "home/statistics/StatisticsBarGraph.h"

namespace zolt {

// The daily bests of today and the six days before it, oldest first.
struct SevenDayBests {
  using DailyBest = std::function<int(const Korvi::DateTime&)>;
  static constexpr float kDefaultBest = 100;

  std::vector<StatisticsBarGraph::BarData> data;
  float weeklyBest = 0;
  // The earliest day with the week's best.
  int earliestBestIndex = 0;

  // dailyBest answers a day's best (100 for a day without one).
  static SevenDayBests Read(const DailyBest& dailyBest, const Korvi::DateTime& today);

  float TodayBest() const { return data.empty() ? kDefaultBest : data.back().value; }
  // The graph's top: a week without anything above 100 is drawn against 200.
  float GraphMaximum() const { return weeklyBest == kDefaultBest ? 200.0f : weeklyBest; }
  void FetchInto(StatisticsBarGraph& graph) const { graph.FetchValues(data, kDefaultBest, GraphMaximum()); }
};

}  // namespace zolt
