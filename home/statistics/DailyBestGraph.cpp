/*
 * Refreshes the statistics screen from a single reading of the week, so the two labels and the
 * bars show the same numbers. Without a dailyBest source nothing is touched, and each display part
 * may be null.
 */
#include "home/statistics/DailyBestGraph.h"

#include "engine/scene/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "framework/time/KorviDateTime.h"

namespace zolt {

void DailyBestGraph::UpdateGraph() {
  if (!_parts.dailyBest) return;
  const SevenDayBests week = SevenDayBests::Read(_parts.dailyBest, Korvi::KorviDateTime::Today());
  if (_parts.localizedWeeklyBest) {
    _parts.localizedWeeklyBest->SetArguments(engine::MakeTextArgs(static_cast<int>(week.weeklyBest)));
    _parts.localizedWeeklyBest->Refresh();
  }
  if (_parts.localizedDailyBest) {
    _parts.localizedDailyBest->SetArguments(engine::MakeTextArgs(static_cast<int>(week.TodayBest())));
    _parts.localizedDailyBest->Refresh();
  }
  // Comes after both labels have their new text, so the rebuilt layout fits the new numbers.
  if (_parts.bestTextsParent)
    if (auto* rect = _parts.bestTextsParent->GetComponent<engine::RectTransform>())
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  if (_parts.statisticsBarGraph) week.FetchInto(*_parts.statisticsBarGraph);
}

}  // namespace zolt
