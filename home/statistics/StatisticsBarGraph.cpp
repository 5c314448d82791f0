/*
 * Spreads a list of daily bests over the bars, then marks the best day and the latest one.
 * FetchValues does the work in one pass over the days grouped by month, which also yields the
 * month label and the index where the month changes. LateUpdate uses that index to keep the
 * dividing line between the two bars it separates.
 */
#include "home/statistics/StatisticsBarGraph.h"

#include <algorithm>
#include <limits>

#include "engine/render/Utf8.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Text.h"
#include "home/statistics/StatisticsBar.h"

namespace zolt {

std::string StatisticsBarGraph::MonthIntToText(int month) {
  static const char* const kMonths[] = {"JANUARY", "FEBRUARY", "MARCH",     "APRIL",   "MAY",      "JUNE",
                                        "JULY",    "AUGUST",   "SEPTEMBER", "OCTOBER", "NOVEMBER", "DECEMBER"};
  if (month < 1 || month > 12) return "ERR";
  return kMonths[month - 1];
}

std::string StatisticsBarGraph::MonthName(int month) {
  const std::string key = "month_" + std::to_string(month);
  const engine::Localization* texts = engine::Localization::Current();
  return texts && texts->Has(key) ? texts->Get(key) : MonthIntToText(month);
}

namespace {
// The first `n` characters (not bytes: a Hangul syllable is three).
std::string FirstCharacters(const std::string& text, size_t n) {
  // A byte offset that DecodeUtf8 moves on by one character per call. The loop also stops at the
  // end of the text, so a shorter name comes back whole.
  size_t end = 0;
  for (size_t k = 0; k < n && end < text.size(); ++k) engine::DecodeUtf8(text, end);
  return text.substr(0, end);
}
}  // namespace

// The boundary is the index of a month's last bar, and the line needs a bar on its right: with
// seven bars, 0 to 5 pass. LateUpdate relies on this check before it reads the bar at boundary +
// 1.
bool StatisticsBarGraph::MonthLineShown() const {
  return _monthBoundary >= 0 && _monthBoundary < static_cast<int>(_parts.statisticsBars.size()) - 1;
}

void StatisticsBarGraph::FetchValues(const std::vector<BarData>& data, float min, float max) {
  _monthBoundary = -1;
  // Groups by calendar month, in order of first appearance.
  struct Group {
    int year, month;
    std::vector<const BarData*> entries;
  };
  // Entries point into data, so the groups are good only during this call.
  std::vector<Group> groups;
  for (const BarData& d : data) {
    Group* g = nullptr;
    for (Group& existing : groups)
      if (existing.year == d.date.Year() && existing.month == d.date.Month()) g = &existing;
    if (!g) g = &groups.emplace_back(Group{d.date.Year(), d.date.Month(), {}});
    g->entries.push_back(&d);
  }

  const int bars = static_cast<int>(_parts.statisticsBars.size());
  const float span = max - min;
  int i = 0;
  int bestIndex = -1;
  float best = std::numeric_limits<float>::lowest();
  for (const Group& g : groups) {
    for (const BarData* d : g.entries) {
      if (i < bars) {
        StatisticsBar* bar = _parts.statisticsBars[static_cast<size_t>(i)];
        // With min 100 and max 500, a value of 300 gives 0.5. A span of zero or less gives 0
        // instead of a division.
        bar->SetFillRate(span > 0 ? (d->value - min) / span : 0.0f);
        bar->SetTag(std::to_string(d->date.Day()));
        bar->SetState(StatisticsBar::State::DEFAULT);
      }
      // A tie goes to the later day.
      if (d->value >= best) {
        best = d->value;
        bestIndex = i;
      }
      ++i;
    }
    // Three days of May and four of June on seven bars: after May i is 3 and the boundary becomes
    // 2; after June i is 7, so it stays 2.
    if (i < bars) _monthBoundary = i - 1;
  }
  if (_parts.monthLine) _parts.monthLine->SetActive(MonthLineShown());

  _monthLabel.clear();
  for (size_t k = 0; k < groups.size(); ++k) {
    std::string name = MonthName(groups[k].month);
    // Two or more months are cut to three characters each, as in "MAY / JUN" with the English
    // names.
    if (groups.size() >= 2) name = FirstCharacters(name, 3);
    if (k) _monthLabel += " / ";
    _monthLabel += name;
  }
  if (_parts.monthText) _parts.monthText->SetText(_monthLabel);

  // The last bar filled stands for today. When it is also the best, the TODAY state is skipped and
  // BEST is what it gets.
  const int last = std::min(i, bars) - 1;
  if (last < 0 || bestIndex < 0 || bestIndex >= bars) return;
  if (bestIndex != last) _parts.statisticsBars[static_cast<size_t>(last)]->SetState(StatisticsBar::State::TODAY);
  _parts.statisticsBars[static_cast<size_t>(bestIndex)]->SetState(StatisticsBar::State::BEST);
}

void StatisticsBarGraph::LateUpdate() {
  if (!MonthLineShown() || !_parts.monthLine) return;
  const engine::Vec3 a = _parts.statisticsBars[static_cast<size_t>(_monthBoundary)]->transform().position();
  const engine::Vec3 b = _parts.statisticsBars[static_cast<size_t>(_monthBoundary) + 1]->transform().position();
  engine::Transform& line = _parts.monthLine->transform();
  const engine::Vec3 p = line.position();
  // Only x changes: bars at 100 and 230 put the line at 165.
  line.SetPosition({(a.x + b.x) / 2, p.y, p.z});
}

}  // namespace zolt
