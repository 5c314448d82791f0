#pragma once
#include "home/statistics/SevenDayBests.h"

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace zolt {

class RankManager;
class StatisticsBarGraph;
class StatisticsUIScreen;

// The seven bars with their day tags, month names and month line, on a panel at pos.
StatisticsBarGraph& BuildStatisticsGraph(engine::GameObject& parent, engine::Vec2 pos);
// Builds the once-a-day popup's content on go (which carries the popup).
void BuildStatisticsPopup(engine::GameObject& go, SevenDayBests::DailyBest dailyBest);

// Builds the screen "statistics" under a screen layer's object: a title, the week's
// and today's best, the seven bars with their day tags and month names, and with a
// rank manager the rank gauge below them.
StatisticsUIScreen& BuildStatisticsScreen(engine::GameObject& screens, SevenDayBests::DailyBest dailyBest,
                                          RankManager* rankManager = nullptr);

}  // namespace zolt
