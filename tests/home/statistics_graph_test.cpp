// The graph of the week's daily bests: which days it shows, their month names and
// line, which bar is best and today, and how high the bars grow.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/RectTransform.h"
#include "home/statistics/SevenDayBests.h"
#include "home/statistics/StatisticsBar.h"
#include "home/statistics/StatisticsBarGraph.h"
#include "home/statistics/StatisticsPopupContent.h"
#include "engine/ui/Text.h"
#include "framework/time/KorviDateTime.h"

namespace {

using Korvi::DateTime;
using zolt::SevenDayBests;
using zolt::StatisticsBar;
using zolt::StatisticsBarGraph;
using State = StatisticsBar::State;

// The fixture builds a graph of seven bars by hand, each with its own fill, crown and today mark,
// and keeps pointers to the bars so the tests can read tags, states and heights straight from
// them.
class StatisticsGraph : public ::testing::Test {
 protected:
  StatisticsGraph() {
    auto& root = backend.engine().CreateObject("Graph");
    StatisticsBarGraph::Parts parts;
    for (int i = 0; i < 7; ++i) {
      auto& go = root.AddChild("Bar");
      StatisticsBar::Parts bar;
      bar.bar = &engine::RectTransform::Ensure(go.AddChild("Fill"));
      bar.crown = &go.AddChild("Crown");
      bar.todayText = &go.AddChild("Today");
      bars.push_back(&go.AddComponent<StatisticsBar>(bar));
      // The push order is the day order: index 0 is six days ago and index 6 is today, so a day's
      // index is 6 minus its days ago.
      parts.statisticsBars.push_back(bars.back());
    }
    parts.monthLine = &root.AddChild("MonthLine");
    line = parts.monthLine;
    graph = &root.AddComponent<StatisticsBarGraph>(parts);
  }
  // Fills the graph for today with these bests by date (others read 100).
  SevenDayBests Fill(const DateTime& today, std::map<int, int> bestByDaysAgo = {}) {
    // Read asks for each day's best by date. The lambda turns that date back into whole days
    // before today, so a test can write {3, 400} for "400 three days ago".
    const SevenDayBests week = SevenDayBests::Read(
        [&](const DateTime& d) {
          const int ago = static_cast<int>((today.Date() - d).TotalDays());
          return bestByDaysAgo.count(ago) ? bestByDaysAgo[ago] : 100;
        },
        today);
    week.FetchInto(*graph);
    // The heights are read only after these sixty frames, so they are the grown heights and not
    // those of a bar still on its way.
    backend.RunFrames(60);
    return week;
  }
  std::vector<std::string> Tags() const {
    std::vector<std::string> t;
    for (const StatisticsBar* b : bars) t.push_back(b->Tag());
    return t;
  }
  // The top anchor of the fill, as a share of its parent's height: 1 is a full bar. The bar object
  // is given no RectTransform here and Fill is its first child, so the search through the children
  // lands on the fill.
  float Height(int i) const { return bars[static_cast<size_t>(i)]->gameObject().GetComponentInChildren<engine::RectTransform>()->anchorMax().y; }

  // The engine inside the backend owns the objects; the members below only point into it and are
  // filled by the constructor's body.
  engine::HeadlessBackend backend{{"", 1, false}};
  std::vector<StatisticsBar*> bars;
  engine::GameObject* line = nullptr;
  StatisticsBarGraph* graph = nullptr;
};

// Seven days ending today can touch two months at most. Two are named by three letters each around
// a slash, a single one by its full name.
TEST_F(StatisticsGraph, TheWeekEndsTodayWithItsMonthsNamedAndSplitByTheLine) {
  struct Row {
    DateTime today;
    std::vector<std::string> tags;
    const char* months;
    // The index of the last bar of the earlier month, or -1 when the week lies in one month. For 3
    // March 2025 the 28 is bar 3; for 1 January 2026 the 31 is bar 5.
    int boundary;
  };
  const std::vector<Row> table = {
      {DateTime(2025, 3, 3), {"25", "26", "27", "28", "1", "2", "3"}, "FEB / MAR", 3},
      {DateTime(2024, 3, 3), {"26", "27", "28", "29", "1", "2", "3"}, "FEB / MAR", 3},  // a leap year
      {DateTime(2026, 1, 1), {"26", "27", "28", "29", "30", "31", "1"}, "DEC / JAN", 5},
      {DateTime(2026, 3, 7), {"1", "2", "3", "4", "5", "6", "7"}, "MARCH", -1},
  };
  // The rows run on one graph, and the single-month week comes last, after weeks that showed the
  // line, so it also proves that refilling clears the old state.
  for (const Row& r : table) {
    SCOPED_TRACE(r.today.ToString("yyyy'-'MM'-'dd"));
    Fill(r.today);
    EXPECT_EQ(Tags(), r.tags);
    EXPECT_EQ(graph->MonthLabel(), r.months);
    EXPECT_EQ(graph->MonthBoundary(), r.boundary);
    EXPECT_EQ(line->activeSelf(), r.boundary >= 0);  // a later week in one month removes the line
  }
  // In Korean the names come from the locale's table, cut by characters.
  auto& texts = backend.engine().Extension<engine::Localization>();
  texts.Load();
  texts.SelectLocale("ko");
  // "12월" is three characters but five bytes in UTF-8, so a cut after three bytes would break the
  // last character.
  for (const auto& [today, months] : std::vector<std::pair<DateTime, std::string>>{
           {DateTime(2025, 3, 3), "2월 / 3월"}, {DateTime(2026, 1, 1), "12월 / 1월"}, {DateTime(2026, 12, 20), "12월"}}) {
    Fill(today);
    EXPECT_EQ(graph->MonthLabel(), months);
  }
  // MonthIntToText keeps to the English names even with Korean selected; numbers outside 1 to 12
  // give "ERR".
  EXPECT_EQ(StatisticsBarGraph::MonthIntToText(12), "DECEMBER");
  EXPECT_EQ(StatisticsBarGraph::MonthIntToText(0), "ERR");
  EXPECT_EQ(StatisticsBarGraph::MonthIntToText(13), "ERR");
}

// With 100 on every day the scale runs up to 200 instead of the week's best, so the bars stay at
// the floor of a tenth instead of filling up.
TEST_F(StatisticsGraph, AWeekWithoutScoresDrawsTenthsAndTodayWinsTheTie) {
  const SevenDayBests week = Fill(DateTime(2026, 3, 7));
  EXPECT_FLOAT_EQ(week.weeklyBest, 100);
  EXPECT_FLOAT_EQ(week.GraphMaximum(), 200);
  EXPECT_EQ(week.earliestBestIndex, 0);  // the popup's colour test takes the earliest day
  for (int i = 0; i < 7; ++i) EXPECT_NEAR(Height(i), 0.1f, 1e-4f) << i;
  // A bar has one state, and BEST goes before TODAY when both fit. Ties go to the latest day here,
  // while earliestBestIndex takes the first.
  EXPECT_EQ(bars[6]->CurrentState(), State::BEST);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(bars[static_cast<size_t>(i)]->CurrentState(), State::DEFAULT);
}

// The days map to bars 3, 5 and 6. The two 400s separate the tie rules: the index names bar 3, the
// crown goes to bar 5.
TEST_F(StatisticsGraph, TheBestDayIsCrownedAndTodayMarkedWhenTheyDiffer) {
  // 400 three days ago and again yesterday, 250 today.
  const SevenDayBests week = Fill(DateTime(2026, 3, 7), {{3, 400}, {1, 400}, {0, 250}});
  EXPECT_FLOAT_EQ(week.weeklyBest, 400);
  EXPECT_EQ(week.earliestBestIndex, 3);
  EXPECT_EQ(bars[5]->CurrentState(), State::BEST);  // the later of the tied days
  EXPECT_EQ(bars[3]->CurrentState(), State::DEFAULT);
  EXPECT_EQ(bars[6]->CurrentState(), State::TODAY);
  EXPECT_NEAR(Height(5), 1.0f, 1e-4f);
  // The scale runs from 100 to 400, so 250 lies at (250 - 100) / 300 = 0.5. That share fills the
  // upper nine tenths above the floor: 0.45 + 0.1 = 0.55.
  EXPECT_NEAR(Height(6), 0.5f * 0.9f + 0.1f, 1e-4f);
  EXPECT_NEAR(Height(0), 0.1f, 1e-4f);
}

TEST_F(StatisticsGraph, ThePopupColoursTodaysBestOnlyWhenTodayIsTheWeeksFirstBest) {
  const DateTime today(2026, 3, 7);
  // The popup is given no date, so today is pinned for it. The override is global and must be
  // cleared at the end; the checks are EXPECTs, which do not leave the test early.
  Korvi::KorviDateTime::OverrideToday(today);
  const engine::Color daily{0.5f, 0.5f, 0.5f, 1}, global{1, 0.7f, 0, 1};
  // Daily bests by days ago; today is a record only when no earlier day of the week reached it.
  struct Row {
    std::map<int, int> bests;
  };
  // In order: all days tie at 100, so the first day holds the best; today alone has 300; today
  // ties with two days ago, which came first; only two days ago has 300. Only the second row is a
  // record.
  for (const Row& r : std::vector<Row>{{{}}, {{{0, 300}}}, {{{0, 300}, {2, 300}}}, {{{2, 300}}}}) {
    auto& go = backend.engine().CreateObject("Popup");
    zolt::StatisticsPopupContent::Parts p;
    p.dailyBest = [&](const DateTime& d) {
      const int ago = static_cast<int>((today - d).TotalDays());
      return r.bests.count(ago) ? r.bests.at(ago) : 100;
    };
    p.statisticsBarGraph = graph;
    p.weeklyBestText = &go.AddChild("Weekly").AddComponent<engine::Text>();
    p.dailyBestText = &go.AddChild("Daily").AddComponent<engine::Text>();
    p.dailyBestColor = daily;
    p.globalBestColor = global;
    auto& content = go.AddComponent<zolt::StatisticsPopupContent>(p);
    content.Fill();
    const bool record = r.bests.size() == 1 && r.bests.count(0);
    // The red channel is enough to tell the colours apart: 1 for the global best, 0.5 for the
    // daily one.
    EXPECT_EQ(p.dailyBestText->color().r, record ? global.r : daily.r);
    EXPECT_EQ(p.weeklyBestText->text(),
              std::string("<color=#ff7e00>Weekly Best : <color=#ffb400><b>") + (r.bests.empty() ? "100" : "300"));
    EXPECT_EQ(p.dailyBestText->text(), r.bests.count(0) ? "300" : "100");
    backend.engine().Destroy(go);
  }
  Korvi::KorviDateTime::ClearOverrideForTests();
}

}  // namespace
