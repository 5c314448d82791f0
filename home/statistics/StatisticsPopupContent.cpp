/*
 * Fills the popup's texts and graph from one reading of the week, run from Start.
 */
#include "home/statistics/StatisticsPopupContent.h"

#include <string>

#include "engine/ui/Text.h"
#include "framework/time/KorviDateTime.h"

namespace zolt {

void StatisticsPopupContent::Fill() {
  if (!_parts.dailyBest) return;
  const SevenDayBests week = SevenDayBests::Read(_parts.dailyBest, Korvi::KorviDateTime::Today());
  if (_parts.weeklyBestText) {
    _parts.weeklyBestText->SetRichText(true);
    // The format is only a prefix with open colour and bold tags, hence the rich text switch
    // before it.
    _parts.weeklyBestText->SetText(kWeeklyBestFormat + std::to_string(static_cast<int>(week.weeklyBest)));
  }
  if (_parts.dailyBestText) _parts.dailyBestText->SetText(std::to_string(static_cast<int>(week.TodayBest())));
  // Today is the last entry, so it must beat all six earlier days. Equalling an earlier best
  // leaves the index on that day and the plain colour in use.
  const bool todayIsBest = week.earliestBestIndex == static_cast<int>(week.data.size()) - 1;
  const engine::Color color = todayIsBest ? _parts.globalBestColor : _parts.dailyBestColor;
  if (_parts.dailyBestText) _parts.dailyBestText->SetColor(color);
  if (_parts.dailyBestText2) _parts.dailyBestText2->SetColor(color);
  if (_parts.statisticsBarGraph) week.FetchInto(*_parts.statisticsBarGraph);
}

}  // namespace zolt
