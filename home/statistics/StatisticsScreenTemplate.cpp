/*
 * Builds the objects of the statistics screen and of the statistics popup, which share the same
 * seven-bar graph panel. Each builder lays out its labels, gathers pointers to them in a Parts
 * struct and adds the component that fills them. The popup's component fills itself on Start,
 * while the screen's DailyBestGraph is handed to StatisticsUIScreen and shows no data until its
 * UpdateGraph is called. The pointers in Parts are plain ones to objects under the same root.
 */
#include "home/statistics/StatisticsScreenTemplate.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/render/ProceduralSprites.h"
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/UiKit.h"
#include "home/rank/RankGraph.h"
#include "home/statistics/DailyBestGraph.h"
#include "home/statistics/StatisticsBar.h"
#include "home/statistics/StatisticsBarGraph.h"
#include "home/statistics/StatisticsPopupContent.h"
#include "home/statistics/StatisticsUIScreen.h"

namespace zolt {

namespace {
using style::Box;
using style::Font;
namespace color = style::color;

// Today's bar: the style's blue block.
constexpr engine::Color kTodayBar = color::kBlocks[2];
constexpr float kGraphWidth = 910;
constexpr float kGraphHeight = 620;
// 910 / 7 gives columns 130 wide.
constexpr float kColumn = kGraphWidth / 7;

// A radius above 0 goes to the kit's rounded fill. The plain image made otherwise ignores touches,
// so a caller that wants them must switch them back on.
engine::Image& Fill(engine::GameObject& go, engine::Color c, int radius = 0) {
  if (radius > 0) return style::RoundedFill(go, c, radius);
  auto& image = go.AddComponent<engine::Image>();
  image.SetColor(c);
  image.SetRaycastTarget(false);
  return image;
}

// A bar's colour stands for its sprite: every bar is the same rounded shape.
std::shared_ptr<engine::Sprite> BarSprite() {
  return std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::RoundedRect(style::radius::kSmall));
}

// Column 3 is the centre: i = 0 lands at x -390 and i = 6 at 390. Each bar is 130 - 36 = 94 wide,
// which leaves a gap of 36 to the next.
StatisticsBar& Bar(engine::GameObject& area, int i) {
  const float x = (static_cast<float>(i) - 3.0f) * kColumn;
  engine::GameObject& column = Box(area, "bar", {x, 0}, {kColumn - 36, kGraphHeight});
  engine::GameObject& fillGo = column.AddChild("fill");
  engine::RectTransform& fill = engine::RectTransform::Ensure(fillGo);
  fill.StretchToParent();
  // Replaces the full stretch with anchors across the bottom edge: full width, no height.
  // StatisticsBar then raises only the top anchor.
  fill.SetAnchors({0, 0}, {1, 0});
  Fill(fillGo, color::kSecondary, style::radius::kSmall);
  StatisticsBar::Parts p;
  p.bar = &fill;
  p.barImage = fillGo.GetComponent<engine::Image>();
  p.tag = &style::Label(column, "tag", {0, -kGraphHeight / 2 - 45}, {kColumn, 60}, Font::Body, color::kMutedText);
  // Shares its place below the day number, y -405, with the today text. Both start hidden, and
  // SetState shows one of them at most.
  p.crown = &Box(column, "crown", {0, -kGraphHeight / 2 - 95}, {44, 44});
  style::Icon(*p.crown, "star", {0, 0}, 44, style::icon::kStar, color::kAccent);
  p.todayText = &style::Label(column, "today", {0, -kGraphHeight / 2 - 95}, {kColumn + 10, 44}, Font::Caption,
                              color::kText, "statistics_today")
                     .gameObject();
  p.crown->SetActive(false);
  p.todayText->SetActive(false);
  p.bestColor = color::kAccent;
  p.todayColor = color::kText;
  p.defaultColor = color::kMutedText;
  // All states use one sprite, so the tints below are what tells the bars apart. They must be set,
  // as the defaults in Parts are white.
  p.defaultBarSprite = p.bestBarSprite = p.todayBarSprite = BarSprite();
  p.bestBarColor = color::kAccent;
  p.todayBarColor = kTodayBar;
  p.defaultBarColor = color::kSecondary;
  auto& bar = column.AddComponent<StatisticsBar>(p);
  return bar;
}
// The rank number, the blocks toward the next rank and the gauge, under the graph.
RankGraph& BuildRankGauge(engine::GameObject& root, RankManager& rankManager) {
  engine::GameObject& panel = style::MakePanel(root, "rank", {0, -670}, {kGraphWidth + 80, 150}).object();
  engine::Text& rank = style::Label(panel, "rank_text", {-400, 0}, {140, 120}, Font::Title, color::kAccent);
  engine::GameObject& gauge = Box(panel, "gauge", {80, 25}, {700, 44});
  Fill(gauge, color::kRaised, style::radius::kSmall);
  // 688 by 32 inside 700 by 44 leaves a rim of 6 on every side.
  engine::GameObject& fillGo = Box(gauge, "filled", {0, 0}, {688, 32});
  engine::Image& filled = Fill(fillGo, color::kAccent);
  // A horizontal fill lets the image be drawn part of the way across without resizing its box.
  filled.SetFillMethod(engine::FillMethod::Horizontal);
  engine::Text& left = style::Label(panel, "left_text", {80, -35}, {700, 50}, Font::Caption, color::kMutedText);
  return panel.AddComponent<RankGraph>(&rankManager, &rank, &left, &filled);
}

}  // namespace

// The panel is 990 by 950: 80 wider than the bars for side margins, and 330 taller to hold the
// month name above them and the tags and badges below.
StatisticsBarGraph& BuildStatisticsGraph(engine::GameObject& parent, engine::Vec2 pos) {
  engine::GameObject& panel =
      style::MakePanel(parent, "graph_panel", pos, {kGraphWidth + 80, kGraphHeight + 330}).object();
  StatisticsBarGraph::Parts g;
  g.monthText = &style::Label(panel, "month", {0, kGraphHeight / 2 + 100}, {900, 70}, Font::Body, color::kText);
  engine::GameObject& area = Box(panel, "bars", {0, 20}, {kGraphWidth, kGraphHeight});
  // Added from left to right, because FetchValues gives the first entry to the first bar and its
  // data comes oldest first.
  for (int i = 0; i < 7; ++i) g.statisticsBars.push_back(&Bar(area, i));
  g.monthLine = &Box(area, "month_line", {0, 0}, {6, kGraphHeight + 40});
  Fill(*g.monthLine, color::kMutedText);
  // Hidden until FetchValues finds a change of month among the bars.
  g.monthLine->SetActive(false);
  return area.AddComponent<StatisticsBarGraph>(g);
}

// Takes the callback by value and moves it on into the component, which calls it when it fills the
// popup.
void BuildStatisticsPopup(engine::GameObject& go, SevenDayBests::DailyBest dailyBest) {
  style::PopupFrame(go, {1040, 1400});
  StatisticsPopupContent::Parts p;
  p.dailyBest = std::move(dailyBest);
  p.weeklyBestText = &style::Label(go, "weekly_best", {0, 600}, {900, 80}, Font::Heading, color::kText);
  // This is the caption above the number. It goes into Parts so that Fill can colour both alike.
  p.dailyBestText2 = &style::Label(go, "daily_best_title", {0, 510}, {900, 60}, Font::Body, color::kMutedText, "hud_best");
  p.dailyBestText = &style::Label(go, "daily_best", {0, 440}, {900, 90}, Font::Title, color::kText);
  p.dailyBestColor = color::kText;
  p.globalBestColor = color::kAccent;
  p.statisticsBarGraph = &BuildStatisticsGraph(go, {0, -160});
  go.AddComponent<StatisticsPopupContent>(std::move(p));
}

StatisticsUIScreen& BuildStatisticsScreen(engine::GameObject& screens, SevenDayBests::DailyBest dailyBest,
                                          RankManager* rankManager) {
  engine::GameObject& root = screens.AddChild(StatisticsUIScreen::kScreenId);
  engine::RectTransform::Ensure(root).StretchToParent();
  // Fill turns touches off for a plain image; the full-screen background takes them again.
  Fill(root, color::kBackground).SetRaycastTarget(true);
  // Below the home header, which stays over every screen; clear of the back button
  // at its left.
  style::Label(root, "title", {60, 665}, {560, 100}, Font::Title, color::kText, "statistics_title");

  engine::GameObject& texts = Box(root, "best_texts", {0, 530}, {900, 160});
  engine::Text& weekly = style::Label(texts, "weekly_best", {0, 40}, {900, 70}, Font::Heading, color::kAccent);
  engine::Text& daily = style::Label(texts, "daily_best", {0, -40}, {900, 60}, Font::Body, color::kMutedText);
  auto& weeklyText = weekly.gameObject().AddComponent<engine::LocalizedText>();
  // The 0 is a first argument for the text; UpdateGraph later puts in the week's best.
  weeklyText.Set("statistics_weekly_best", 0);
  auto& dailyText = daily.gameObject().AddComponent<engine::LocalizedText>();
  dailyText.Set("statistics_daily_best", 0);

  StatisticsBarGraph& graph = BuildStatisticsGraph(root, {0, -90});

  DailyBestGraph::Parts d;
  d.dailyBest = std::move(dailyBest);
  d.statisticsBarGraph = &graph;
  d.bestTextsParent = &texts;
  d.localizedWeeklyBest = &weeklyText;
  d.localizedDailyBest = &dailyText;
  auto& dailyGraph = root.AddComponent<DailyBestGraph>(std::move(d));
  // Without a rank manager the gauge is not built, and the screen receives a null rankGraph.
  RankGraph* rankGraph = rankManager ? &BuildRankGauge(root, *rankManager) : nullptr;
  auto& screen = root.AddComponent<StatisticsUIScreen>(&dailyGraph, rankGraph);
  screen.SetId(StatisticsUIScreen::kScreenId);
  return screen;
}

}  // namespace zolt
