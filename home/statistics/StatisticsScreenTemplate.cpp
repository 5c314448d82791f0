#include "home/statistics/StatisticsScreenTemplate.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/ui/UiParts.h"
#include "home/rank/RankGraph.h"
#include "home/statistics/DailyBestGraph.h"
#include "home/statistics/StatisticsBar.h"
#include "home/statistics/StatisticsBarGraph.h"
#include "home/statistics/StatisticsPopupContent.h"
#include "home/statistics/StatisticsUIScreen.h"
#include "features/ui/Palette.h"

namespace zolt {

namespace {
constexpr engine::Color kBackdrop{0.10f, 0.12f, 0.22f, 1};
using palette::kPanel;
using palette::kInk;
constexpr engine::Color kDim{0.62f, 0.66f, 0.80f, 1};
constexpr engine::Color kBest{1.0f, 0.71f, 0.0f, 1};
constexpr engine::Color kToday{0.35f, 0.80f, 0.95f, 1};
constexpr engine::Color kBar{0.40f, 0.46f, 0.68f, 1};
constexpr float kGraphWidth = 910;
constexpr float kGraphHeight = 620;
constexpr float kColumn = kGraphWidth / 7;

engine::Image& Fill(engine::GameObject& go, engine::Color c) {
  auto& image = go.AddComponent<engine::Image>();
  image.SetColor(c);
  image.SetRaycastTarget(false);
  return image;
}

// A bar's colour stands for its sprite: the picture is drawn by the engine.
std::shared_ptr<engine::Sprite> NoSprite() { return nullptr; }

StatisticsBar& Bar(engine::GameObject& area, int i) {
  const float x = (static_cast<float>(i) - 3.0f) * kColumn;
  engine::GameObject& column = ui::Box(area, "bar", {kColumn - 36, kGraphHeight}, {x, 0});
  engine::GameObject& fillGo = column.AddChild("fill");
  engine::RectTransform& fill = engine::RectTransform::Ensure(fillGo);
  fill.StretchToParent();
  fill.SetAnchors({0, 0}, {1, 0});
  Fill(fillGo, kBar);
  StatisticsBar::Parts p;
  p.bar = &fill;
  p.barImage = fillGo.GetComponent<engine::Image>();
  p.tag = &ui::Label(column, "tag", {kColumn, 60}, {0, -kGraphHeight / 2 - 45}, 40, kDim);
  p.crown = &ui::Box(column, "crown", {44, 26}, {0, -kGraphHeight / 2 - 95});
  Fill(*p.crown, kBest);
  p.todayText = &ui::Label(column, "today", {kColumn + 20, 40}, {0, -kGraphHeight / 2 - 95}, 28, kToday,
                           "statistics_today").gameObject();
  p.crown->SetActive(false);
  p.todayText->SetActive(false);
  p.bestColor = kBest;
  p.todayColor = kToday;
  p.defaultColor = kDim;
  p.defaultBarSprite = p.bestBarSprite = p.todayBarSprite = NoSprite();
  p.bestBarColor = kBest;
  p.todayBarColor = kToday;
  p.defaultBarColor = kBar;
  auto& bar = column.AddComponent<StatisticsBar>(p);
  return bar;
}
// The rank number, the blocks toward the next rank and the gauge, under the graph.
RankGraph& BuildRankGauge(engine::GameObject& root, RankManager& rankManager) {
  engine::GameObject& panel = ui::Box(root, "rank", {kGraphWidth + 80, 150}, {0, -670});
  Fill(panel, kPanel);
  engine::Text& rank = ui::Label(panel, "rank_text", {160, 120}, {-400, 0}, 72, kBest);
  engine::GameObject& gauge = ui::Box(panel, "gauge", {700, 44}, {80, 25});
  Fill(gauge, kBackdrop);
  engine::GameObject& fillGo = ui::Box(gauge, "filled", {688, 32}, {0, 0});
  engine::Image& filled = Fill(fillGo, kBest);
  filled.SetFillMethod(engine::FillMethod::Horizontal);
  engine::Text& left = ui::Label(panel, "left_text", {700, 50}, {80, -35}, 36, kInk);
  return panel.AddComponent<RankGraph>(&rankManager, &rank, &left, &filled);
}

}  // namespace

StatisticsBarGraph& BuildStatisticsGraph(engine::GameObject& parent, engine::Vec2 pos) {
  engine::GameObject& panel = ui::Box(parent, "graph_panel", {kGraphWidth + 80, kGraphHeight + 330}, pos);
  Fill(panel, kPanel);
  StatisticsBarGraph::Parts g;
  g.monthText = &ui::Label(panel, "month", {900, 70}, {0, kGraphHeight / 2 + 100}, 44, kInk);
  engine::GameObject& area = ui::Box(panel, "bars", {kGraphWidth, kGraphHeight}, {0, 20});
  for (int i = 0; i < 7; ++i) g.statisticsBars.push_back(&Bar(area, i));
  g.monthLine = &ui::Box(area, "month_line", {6, kGraphHeight + 40}, {0, 0});
  Fill(*g.monthLine, kDim);
  g.monthLine->SetActive(false);
  return area.AddComponent<StatisticsBarGraph>(g);
}

void BuildStatisticsPopup(engine::GameObject& go, SevenDayBests::DailyBest dailyBest) {
  engine::RectTransform::Ensure(go).SetSizeDelta({1040, 1400});
  Fill(go, kBackdrop).SetRaycastTarget(true);
  StatisticsPopupContent::Parts p;
  p.dailyBest = std::move(dailyBest);
  p.weeklyBestText = &ui::Label(go, "weekly_best", {900, 80}, {0, 600}, 52, kInk);
  p.dailyBestText2 = &ui::Label(go, "daily_best_title", {900, 60}, {0, 510}, 40, kInk, "hud_best");
  p.dailyBestText = &ui::Label(go, "daily_best", {900, 90}, {0, 440}, 72, kInk);
  p.dailyBestColor = kInk;
  p.globalBestColor = kBest;
  p.statisticsBarGraph = &BuildStatisticsGraph(go, {0, -160});
  go.AddComponent<StatisticsPopupContent>(std::move(p));
}

StatisticsUIScreen& BuildStatisticsScreen(engine::GameObject& screens, SevenDayBests::DailyBest dailyBest,
                                          RankManager* rankManager) {
  engine::GameObject& root = screens.AddChild(StatisticsUIScreen::kScreenId);
  engine::RectTransform::Ensure(root).StretchToParent();
  Fill(root, kBackdrop);
  // Below the home header, which stays over every screen.
  ui::Label(root, "title", {900, 100}, {0, 665}, 72, kInk, "statistics_title");

  engine::GameObject& texts = ui::Box(root, "best_texts", {900, 160}, {0, 530});
  engine::Text& weekly = ui::Label(texts, "weekly_best", {900, 70}, {0, 40}, 48, kBest);
  engine::Text& daily = ui::Label(texts, "daily_best", {900, 60}, {0, -40}, 40, kInk);
  auto& weeklyText = weekly.gameObject().AddComponent<engine::LocalizedText>();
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
  RankGraph* rankGraph = rankManager ? &BuildRankGauge(root, *rankManager) : nullptr;
  auto& screen = root.AddComponent<StatisticsUIScreen>(&dailyGraph, rankGraph);
  screen.SetId(StatisticsUIScreen::kScreenId);
  return screen;
}

}  // namespace zolt
